// Draws the three pictures of the titration set-up, each also at twice the
// resolution, and writes volsh.dat, the rows of the flask's inside. Glass and
// rows come from one outline function, so the liquid that the program paints
// row by row fills exactly the drawn flask at either resolution.
//
// Usage: acidora-drawsetup OUTDIR

#include "common/geometry.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

using namespace geometry;
using namespace Qt::StringLiterals;

// --- Flask -------------------------------------------------------------------

// The flask stands on the axis of the falling drop: its pixel column is the
// drop's middle column, and every row is symmetric about it.
constexpr int kAxis = kDropLeft + kDropSize / 2;
constexpr double kAxisX = kAxis + 0.5; // the same axis in painter coordinates

// Inner half-widths in pixels beside the axis column. The neck leaves the drop
// a few pixels of room on either side.
constexpr double kNeckHalf = 19.0;
constexpr double kBaseHalf = 100.0;
// Height above the bottom at which the straight conical side would meet the neck.
constexpr double kConeTop = 215.0;
// Width of the band in which the side bends into the neck.
constexpr double kShoulderBlend = 10.0;
// Radius of the rounded edge between the bottom and the side.
constexpr double kCornerRadius = 12.0;

constexpr int kWall = 3;       // glass thickness around the inside
constexpr int kRimHeight = 4;  // glass of the neck above the top row
constexpr int kLipHeight = 5;  // the rolled lip at the mouth
constexpr int kLipFlare = 2;   // how far the lip stands out from the neck glass
constexpr int kSubsamples = 4; // per axis, for the outer edge of the glass

constexpr int kFlaskTopY = kFlaskBaseLine - kFlaskLastRow;
constexpr int kRimTopY = kFlaskTopY - kRimHeight;

struct TRow
{
    int left;
    int width;
    int right() const { return left + width - 1; }
};

// Smooth maximum that equals the plain maximum outside the blend band.
double SmoothMax(double a, double b, double blend)
{
    const double h = std::clamp(0.5 + 0.5 * (a - b) / blend, 0.0, 1.0);
    return b + (a - b) * h + blend * h * (1.0 - h);
}

// Inner half-width of the flask at height y above the inside of its bottom.
double InnerHalfWidth(double y)
{
    const double cone = kBaseHalf - (kBaseHalf - kNeckHalf) * y / kConeTop;
    double half = SmoothMax(cone, kNeckHalf, kShoulderBlend);
    if (y < kCornerRadius) {
        const double dy = kCornerRadius - y;
        half -= kCornerRadius - std::sqrt(kCornerRadius * kCornerRadius - dy * dy);
    }
    return half;
}

// The one outline: the inside of the flask on the pixel line of a row.
TRow FlaskRow(int row)
{
    const int half = static_cast<int>(std::floor(InnerHalfWidth(row + 0.5) + 0.5));
    return {kAxis - half, 2 * half + 1};
}

std::array<TRow, kFlaskRowCount> FlaskRows()
{
    std::array<TRow, kFlaskRowCount> rows{};
    for (int i = 0; i < kFlaskRowCount; ++i)
        rows[i] = FlaskRow(i);
    return rows;
}

// The inside on pixel line y of the window: the rows, and above them the open
// mouth of the neck, which keeps the width of the top row.
std::optional<TRow> InsideAt(const std::array<TRow, kFlaskRowCount> &rows, int y)
{
    if (y > kFlaskBaseLine || y < kRimTopY)
        return std::nullopt;
    if (y < kFlaskTopY)
        return rows[kFlaskLastRow];
    return rows[kFlaskBaseLine - y];
}

// Whether the point (x, y), in window coordinates, lies in the glass. The glass
// is everything within kWall of the inside, cut flat at the rim, plus the lip.
bool IsGlass(const std::array<TRow, kFlaskRowCount> &rows, double x, double y)
{
    if (y < kRimTopY)
        return false;
    // Points of the mouth itself never get here: the caller paints inside pixels first.
    if (y < kRimTopY + kLipHeight) {
        const TRow neck = rows[kFlaskLastRow];
        const double reach = kWall + kLipFlare;
        if (x >= neck.left - reach && x < neck.right() + 1 + reach)
            return true;
    }
    const int near = kWall + 1;
    const int yi = static_cast<int>(std::floor(y));
    for (int line = yi - near; line <= yi + near; ++line) {
        const std::optional<TRow> inside = InsideAt(rows, line);
        if (!inside || inside->width <= 0)
            continue;
        const double dx = std::max({inside->left - x, 0.0, x - (inside->right() + 1)});
        const double dy = std::max({line - y, 0.0, y - (line + 1)});
        if (dx * dx + dy * dy <= kWall * kWall)
            return true;
    }
    return false;
}

// --- Colours -----------------------------------------------------------------

const QColor kPaper(252, 252, 250);
const QColor kGlassInside(238, 245, 251);
const QColor kGlassLine(44, 64, 86);
const QColor kGlassTint(228, 238, 246);
const QColor kMetal(128, 134, 142);
const QColor kMetalDark(72, 78, 86);
const QColor kMetalLight(176, 182, 190);
const QColor kBaseInBurette(140, 172, 232);
const QColor kAcidInBurette(236, 128, 128);

QColor Mix(const QColor &under, const QColor &over, double cover)
{
    const auto channel = [cover](int a, int b) { return static_cast<int>(std::floor(a + (b - a) * cover + 0.5)); };
    return QColor(channel(under.red(), over.red()), channel(under.green(), over.green()),
                  channel(under.blue(), over.blue()));
}

// --- Stand, clamp and burette (window coordinates) ---------------------------

constexpr int kRodLeft = 294;
constexpr int kRodWidth = 8;
constexpr int kRodTop = 66;
constexpr int kPlateLeft = 22;
constexpr int kPlateRight = 332;
constexpr int kPlateTop = kFlaskBaseLine + kWall + 1;
constexpr int kPictureBottom = kPictureTop + kPictureHeight;

constexpr int kBuretteTop = 72;
constexpr int kBuretteTubeBottom = 270;
constexpr double kBuretteHalf = 10.0; // outer half-width of the tube
constexpr double kBuretteGlass = 2.0; // wall of the tube
constexpr int kScaleTop = 100;        // the zero mark, where the liquid starts
constexpr int kScaleStep = 4;         // one millilitre
constexpr int kScaleMarks = 41;       // 0 to 40 ml
constexpr int kScaleMajorEvery = 5;

constexpr int kClampY = 142; // middle of the clamp arm
constexpr int kTapTop = 278;
constexpr int kTapBottom = 294;
constexpr double kTapHalf = 9.0;
constexpr double kHandleReach = 32.0; // from the axis to the end of the tap handle
constexpr int kTipGap = 3;            // free pixels between the tip and the first drop
constexpr int kTipEnd = kDropFirstTop - kTipGap;
constexpr double kTipTopHalf = 4.5;
constexpr double kTipEndHalf = 2.0;

void DrawStand(QPainter &p)
{
    // Foot plate, the flask stands on it.
    QPainterPath plate;
    plate.addRoundedRect(QRectF(kPlateLeft, kPlateTop, kPlateRight - kPlateLeft, kPictureBottom - kPlateTop + 4), 3, 3);
    p.setPen(QPen(kMetalDark, 1.0));
    p.setBrush(kMetal);
    p.drawPath(plate);
    p.setPen(QPen(kMetalLight, 1.0));
    p.drawLine(QPointF(kPlateLeft + 3, kPlateTop + 1.5), QPointF(kPlateRight - 3, kPlateTop + 1.5));

    // Rod with a rounded top.
    QPainterPath rod;
    rod.addRoundedRect(QRectF(kRodLeft, kRodTop, kRodWidth, kPlateTop - kRodTop + 1), 3, 3);
    p.setPen(QPen(kMetalDark, 1.0));
    p.setBrush(kMetal);
    p.drawPath(rod);
    p.setPen(QPen(kMetalLight, 1.5));
    p.drawLine(QPointF(kRodLeft + 2.5, kRodTop + 4), QPointF(kRodLeft + 2.5, kPlateTop - 1));
}

void DrawClampArm(QPainter &p)
{
    // Arm from the boss on the rod to the jaws at the burette.
    const double armLeft = kAxisX + kBuretteHalf + 4;
    p.setPen(QPen(kMetalDark, 1.0));
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(armLeft, kClampY - 3, kRodLeft - armLeft, 6), 2, 2);

    // Boss head gripping the rod, with its screw.
    p.drawRoundedRect(QRectF(kRodLeft - 6, kClampY - 11, kRodWidth + 12, 22), 3, 3);
    p.drawRoundedRect(QRectF(kRodLeft + kRodWidth + 6, kClampY - 3, 8, 6), 1.5, 1.5);
    p.setBrush(kMetalDark);
    p.drawEllipse(QRectF(kRodLeft + kRodWidth + 13, kClampY - 6, 8, 12));

    // Wing screw of the jaws.
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(armLeft + 14, kClampY - 9, 6, 18), 2, 2);
}

void DrawClampJaws(QPainter &p)
{
    // Two padded jaws hold the tube from either side.
    const double outer = kBuretteHalf + 5;
    p.setPen(QPen(kMetalDark, 1.0));
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(kAxisX - outer, kClampY - 10, 5, 20), 2, 2);
    p.drawRoundedRect(QRectF(kAxisX + kBuretteHalf, kClampY - 10, 5, 20), 2, 2);
}

// The burette's glass, from the open top down to the end of the tip, as one outline.
QPainterPath BuretteOutline()
{
    const double tube = kBuretteHalf;
    const double stem = 3.5; // where the tube narrows into the tap
    QPainterPath path;
    path.moveTo(kAxisX - tube - 1.5, kBuretteTop);
    path.lineTo(kAxisX + tube + 1.5, kBuretteTop);
    path.lineTo(kAxisX + tube, kBuretteTop + 3);
    path.lineTo(kAxisX + tube, kBuretteTubeBottom);
    path.quadTo(kAxisX + tube, kTapTop - 2, kAxisX + stem, kTapTop);
    path.lineTo(kAxisX + stem, kTapBottom);
    path.lineTo(kAxisX + kTipTopHalf, kTapBottom);
    path.lineTo(kAxisX + kTipEndHalf, kTipEnd);
    path.lineTo(kAxisX - kTipEndHalf, kTipEnd);
    path.lineTo(kAxisX - kTipTopHalf, kTapBottom);
    path.lineTo(kAxisX - stem, kTapBottom);
    path.lineTo(kAxisX - stem, kTapTop);
    path.quadTo(kAxisX - tube, kTapTop - 2, kAxisX - tube, kBuretteTubeBottom);
    path.lineTo(kAxisX - tube, kBuretteTop + 3);
    path.closeSubpath();
    return path;
}

// The titrant: the column in the tube with its meniscus, and the thread in the tip.
QPainterPath BuretteLiquid()
{
    const double inner = kBuretteHalf - kBuretteGlass;
    const double meniscus = 3.0;
    QPainterPath path;
    path.moveTo(kAxisX - inner, kScaleTop - meniscus);
    path.quadTo(kAxisX, kScaleTop + meniscus, kAxisX + inner, kScaleTop - meniscus);
    path.lineTo(kAxisX + inner, kBuretteTubeBottom);
    path.quadTo(kAxisX + inner, kTapTop - 3, kAxisX + 1.5, kTapTop + 1);
    path.lineTo(kAxisX + 1.5, kTapBottom);
    path.lineTo(kAxisX + 0.8, kTipEnd - 1);
    path.lineTo(kAxisX - 0.8, kTipEnd - 1);
    path.lineTo(kAxisX - 1.5, kTapBottom);
    path.lineTo(kAxisX - 1.5, kTapTop + 1);
    path.quadTo(kAxisX - inner, kTapTop - 3, kAxisX - inner, kBuretteTubeBottom);
    path.closeSubpath();
    return path;
}

void DrawBurette(QPainter &p, const std::optional<QColor> &titrant)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGlassTint);
    p.drawPath(BuretteOutline());
    if (titrant) {
        p.setBrush(*titrant);
        p.drawPath(BuretteLiquid());
    }

    // Graduation: a mark for every millilitre, longer ones every five.
    p.setBrush(Qt::NoBrush);
    for (int mark = 0; mark < kScaleMarks; ++mark) {
        const double y = kScaleTop + mark * kScaleStep + 0.5;
        const bool major = mark % kScaleMajorEvery == 0;
        const double length = major ? 2 * (kBuretteHalf - kBuretteGlass) - 4 : 6;
        p.setPen(QPen(kGlassLine, major ? 1.2 : 0.9));
        const double left = kAxisX - (kBuretteHalf - kBuretteGlass);
        p.drawLine(QPointF(left, y), QPointF(left + length, y));
    }

    p.setPen(QPen(kGlassLine, kBuretteGlass, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(BuretteOutline());

    // Stopcock: the glass barrel, the plug through it and its handle.
    p.setPen(QPen(kGlassLine, 1.5));
    p.setBrush(kGlassTint);
    p.drawRoundedRect(QRectF(kAxisX - kTapHalf, kTapTop + 1, 2 * kTapHalf, kTapBottom - kTapTop - 2), 4, 4);
    p.setPen(QPen(kMetalDark, 1.0));
    p.setBrush(QColor(92, 98, 108));
    p.drawRoundedRect(QRectF(kAxisX - kTapHalf + 3, kTapTop + 4, 2 * kTapHalf - 6, kTapBottom - kTapTop - 8), 2, 2);
    p.drawRoundedRect(
        QRectF(kAxisX - kHandleReach, kTapTop + 5, kHandleReach - kTapHalf + 1, kTapBottom - kTapTop - 10), 3, 3);
    p.drawRoundedRect(QRectF(kAxisX - kHandleReach - 2, kTapTop + 2, 6, kTapBottom - kTapTop - 4), 2, 2);
    if (titrant) {
        p.setPen(Qt::NoPen);
        p.setBrush(*titrant);
        p.drawRect(QRectF(kAxisX - 1.5, kTapTop + 4, 3, kTapBottom - kTapTop - 8));
    }
}

// Paints the flask pixel by pixel from the outline, at `scale` image pixels per
// window pixel; the glass is anti-aliased on its outer edge only, so the inner
// edge meets the rows without a gap at every scale.
void DrawFlask(QImage &image, int scale)
{
    const auto rows = FlaskRows();
    const int reach = kWall + kLipFlare + 1;
    const int xFrom = kAxis - static_cast<int>(kBaseHalf) - reach;
    const int xTo = kAxis + static_cast<int>(kBaseHalf) + reach;
    const double step = 1.0 / (kSubsamples * scale);
    constexpr int samples = kSubsamples * kSubsamples;
    for (int py = (kRimTopY - kPictureTop) * scale; py < (kFlaskBaseLine + reach + 1 - kPictureTop) * scale; ++py) {
        // Window coordinates of the pixel's top left corner; exact in a double.
        const double y = kPictureTop + double(py) / scale;
        const std::optional<TRow> inside = InsideAt(rows, static_cast<int>(std::floor(y)));
        for (int px = (xFrom - kPictureLeft) * scale; px < (xTo + 1 - kPictureLeft) * scale; ++px) {
            if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
                continue;
            const double x = kPictureLeft + double(px) / scale;
            const int column = static_cast<int>(std::floor(x));
            if (inside && column >= inside->left && column <= inside->right()) {
                image.setPixel(px, py, kGlassInside.rgb());
                continue;
            }
            int hits = 0;
            for (int sy = 0; sy < kSubsamples; ++sy)
                for (int sx = 0; sx < kSubsamples; ++sx)
                    hits += IsGlass(rows, x + (sx + 0.5) * step, y + (sy + 0.5) * step) ? 1 : 0;
            if (hits > 0)
                image.setPixel(px, py, Mix(QColor(image.pixel(px, py)), kGlassLine, double(hits) / samples).rgb());
        }
    }
}

// The picture at `scale` image pixels per window pixel: the same drawing, so a
// larger one lines up exactly with the smaller one and with the rows.
QImage DrawPicture(const std::optional<QColor> &titrant, int scale)
{
    QImage image(kPictureWidth * scale, kPictureHeight * scale, QImage::Format_RGB32);
    image.fill(kPaper);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-kPictureLeft, -kPictureTop);
        DrawStand(p);
        DrawClampArm(p);
        DrawBurette(p, titrant);
        DrawClampJaws(p);
    }
    DrawFlask(image, scale);
    return image;
}

// --- Output ------------------------------------------------------------------

// A fixed quality keeps the output byte for byte the same from run to run.
constexpr int kJpegQuality = 95;

bool WriteRows(const QString &fileName)
{
    QByteArray text;
    for (const TRow &row : FlaskRows())
        text += QString::asprintf("%3d %3d\n", row.left, row.width).toLatin1();
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

bool WritePicture(const QImage &image, const QString &fileName)
{
    QImageWriter writer(fileName, "jpeg");
    writer.setQuality(kJpegQuality);
    return writer.write(image);
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing is shown; the pictures hold no text, so no fonts are needed either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: acidora-drawsetup OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(u"."_s)) {
        err << "cannot create " << out.path() << "\n";
        return 1;
    }

    struct TPicture
    {
        QString name;
        std::optional<QColor> titrant;
    };
    const TPicture pictures[] = {
        {u"titration"_s, std::nullopt}, {u"titration_ab"_s, kBaseInBurette}, {u"titration_ba"_s, kAcidInBurette}};

    bool ok = WriteRows(out.filePath(u"volsh.dat"_s));
    for (const TPicture &picture : pictures) {
        ok = WritePicture(DrawPicture(picture.titrant, 1), out.filePath(picture.name + u".jpg"_s)) && ok;
        // The same picture for screens of twice the density, found by its "@2x" name.
        ok = WritePicture(DrawPicture(picture.titrant, 2), out.filePath(picture.name + u"@2x.jpg"_s)) && ok;
    }
    if (!ok) {
        err << "cannot write into " << out.path() << "\n";
        return 1;
    }
    return 0;
}
