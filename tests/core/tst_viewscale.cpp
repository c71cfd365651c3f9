// The scale of the view: the --scale option, the fit to a window or a
// screen, the zoom steps, and the dense copy of a canvas that a view above
// scale 1 shows.

#include "common/colour.h"
#include "common/viewscale.h"
#include "coresupport.h"
#include "curve/canvas.h"
#include "curve/plot.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;
using namespace viewscale;

// Qt Test stores and fetches table values through Qt's meta-type system, which this makes known
// the optional type used as a column. The macro specialises a Qt template and has to stand outside
// any namespace.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

const QSize kClient(1700, 735);
// The openbox frame under Xvfb, with the 25-pixel menu bar on top.
const QMargins kFrame(1, 20 + 25, 1, 5);
// Where the outer corner of the window goes if it fits there. The frame adds 2 to the width and 50
// to the height, so at scale 1 the window takes 1702 x 785 and needs a screen area of at least
// 1775 x 795 to stay at this place.
const QPoint kDesigned(73, 10);

} // namespace

// The first tests cover plain numbers: reading a scale from text, limiting it to a screen, fitting
// it to a window and stepping it. The later ones, from denseCopyCoversTheSamePixels on, draw the
// plot of Plotted and compare the copies that a canvas makes for display with each other and with
// the design bitmap.
class TestViewScale : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseScale_data();
    void parseScale();
    void scaleOption_data();
    void scaleOption();
    void regionalScale_data();
    void regionalScale();
    void limitToScreen_data();
    void limitToScreen();
    void fitScale_data();
    void fitScale();
    void scaledSizeHoldsTheArea_data();
    void scaledSizeHoldsTheArea();
    void placeOnScreen_data();
    void placeOnScreen();
    void zoom_data();
    void zoom();
    void denseCopyCoversTheSamePixels_data();
    void denseCopyCoversTheSamePixels();
    void denseCopyMadeLateIsTheSame();
    void reducedCopyKeepsEveryLine_data();
    void reducedCopyKeepsEveryLine();
    void keptCopyTakesEveryDrawing_data();
    void keptCopyTakesEveryDrawing();
};

void TestViewScale::parseScale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::newRow("lowest, included") << u"0.5"_s << std::optional<double>(0.5);
    QTest::newRow("just below the lowest") << u"0.49999"_s << std::optional<double>();
    QTest::newRow("highest, included") << u"3"_s << std::optional<double>(3.0);
    QTest::newRow("just above the highest") << u"3.00001"_s << std::optional<double>();
    QTest::newRow("inside, blanks around") << u" 1.5 "_s << std::optional<double>(1.5);
    QTest::newRow("exponent") << u"2e0"_s << std::optional<double>(2.0);
    QTest::newRow("decimal comma") << u"1,5"_s << std::optional<double>();
    QTest::newRow("word") << u"big"_s << std::optional<double>();
    QTest::newRow("empty") << QString() << std::optional<double>();
    // Qt's own text conversion reads nan and inf as doubles, so asking whether the text is a
    // number would not be enough to refuse these two rows.
    QTest::newRow("not a number") << u"nan"_s << std::optional<double>();
    QTest::newRow("infinity") << u"inf"_s << std::optional<double>();
    QTest::newRow("negative") << u"-1"_s << std::optional<double>();
}

void TestViewScale::parseScale()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(ParseScale(text), expected);
}

void TestViewScale::scaleOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<double>>("scale");
    QTest::addColumn<QString>("refused");
    const QString program = u"acidora"_s;
    // The last column is the text that the message must quote. A null QString stands for a row in
    // which nothing is refused.
    QTest::newRow("none") << QStringList{program} << std::optional<double>() << QString();
    QTest::newRow("value after") << QStringList{program, u"--scale"_s, u"2"_s} << std::optional<double>(2.0)
                                 << QString();
    QTest::newRow("value joined") << QStringList{program, u"--scale=0.8"_s} << std::optional<double>(0.8) << QString();
    QTest::newRow("value missing") << QStringList{program, u"--scale"_s} << std::optional<double>() << u""_s;
    QTest::newRow("value out of range") << QStringList{program, u"--scale"_s, u"4"_s} << std::optional<double>()
                                        << u"4"_s;
    QTest::newRow("the program's own name is no option")
        << QStringList{u"--scale=2"_s} << std::optional<double>() << QString();
    QTest::newRow("other arguments left alone")
        << QStringList{program, u"-style"_s, u"fusion"_s, u"--scale"_s, u"1.5"_s} << std::optional<double>(1.5)
        << QString();
}

void TestViewScale::scaleOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<double>, scale);
    QFETCH(QString, refused);
    const TScaleOption option = ReadScaleOption(arguments);
    QCOMPARE(option.Scale, scale);
    // Tested with isNull and not isEmpty, since an option given without a value is refused as well
    // and must bring a message.
    if (refused.isNull()) {
        QVERIFY(option.Message.isEmpty());
    } else {
        QCOMPARE(option.Message, ScaleOptionMessage(refused));
        // One line that names the accepted range.
        QVERIFY(!option.Message.contains(u'\n'));
        QVERIFY(option.Message.contains(u"from 0.5 to 3"_s));
        // The refused text is quoted, so the user sees which argument was meant.
        QVERIFY(option.Message.contains(u'"' + refused + u'"'));
    }
}

void TestViewScale::regionalScale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::newRow("comma in a comma region") << u"1,5"_s << QChar(u',') << std::optional<double>(1.5);
    // The region's separator is accepted beside the dot, not instead of it, so a command line
    // written with a dot works in each region. The reverse does not hold: the dot region below
    // refuses a comma.
    QTest::newRow("dot in a comma region as well") << u"1.5"_s << QChar(u',') << std::optional<double>(1.5);
    QTest::newRow("lowest, in the comma form") << u"0,5"_s << QChar(u',') << std::optional<double>(0.5);
    QTest::newRow("just below, in the comma form") << u"0,49"_s << QChar(u',') << std::optional<double>();
    QTest::newRow("comma in a dot region") << u"1,5"_s << QChar(u'.') << std::optional<double>();
    QTest::newRow("two separators") << u"1,5.0"_s << QChar(u',') << std::optional<double>();
    QTest::newRow("grouping is no number") << u"1 5"_s << QChar(u',') << std::optional<double>();
    QTest::newRow("tab around") << u"\t2,0\t"_s << QChar(u',') << std::optional<double>(2.0);
    QTest::newRow("comma and exponent") << u"0,25e1"_s << QChar(u',') << std::optional<double>(2.5);
    QTest::newRow("exponent without digits") << u"2e"_s << QChar(u'.') << std::optional<double>();
    QTest::newRow("separator alone") << u","_s << QChar(u',') << std::optional<double>();
    QTest::newRow("digits on one side") << u"2,"_s << QChar(u',') << std::optional<double>(2.0);
    QTest::newRow("hexadecimal") << u"0x2"_s << QChar(u'.') << std::optional<double>();
    QTest::newRow("a line break is no blank") << u"2\n"_s << QChar(u'.') << std::optional<double>();
}

void TestViewScale::regionalScale()
{
    QFETCH(QString, text);
    QFETCH(QChar, decimal);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(ParseScale(text, decimal), expected);
    // The same text goes through the whole option, so that the separator is seen to reach the
    // parser and the message from there too.
    const TScaleOption option = ReadScaleOption({u"acidora"_s, u"--scale"_s, text}, decimal);
    QCOMPARE(option.Scale, expected);
    // The refusal writes the range as the region does.
    QCOMPARE(option.Message.isEmpty(), bool(expected));
    if (!expected)
        QVERIFY2(option.Message.contains(decimal == u',' ? u"from 0,5 to 3"_s : u"from 0.5 to 3"_s),
                 qPrintable(option.Message));
}

void TestViewScale::limitToScreen_data()
{
    QTest::addColumn<double>("requested");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("said");
    // 1920 x 1080 with openbox's frame and the menu bar: the width allows 1918 / 1700.
    const double largest = ScreenScale(QRect(0, 0, 1920, 1080), kFrame, kClient);
    // The frame takes 2 of the 1920 columns and 50 of the 1080 rows. The width allows 1918 / 1700,
    // about 1.128, and the height 1030 / 735, about 1.401, so the smaller one counts.
    QCOMPARE(largest, 1918.0 / 1700);
    QTest::newRow("fits: as asked") << 1.0 << QChar(u'.') << 1.0 << QString();
    QTest::newRow("exactly the largest that fits") << largest << QChar(u'.') << largest << QString();
    // The message cuts 1.128 to 1.12 where rounding would give 1.13. A user who types the number
    // shown therefore asks for a scale that fits.
    QTest::newRow("0.01 above it") << largest + 0.01 << QChar(u'.') << largest << u"at scale 1.12"_s;
    QTest::newRow("1.5, as for a projector") << 1.5 << QChar(u'.') << largest << u"--scale 1.5 "_s;
    QTest::newRow("2, in a comma region") << 2.0 << QChar(u',') << largest << u"1,12"_s;
}

void TestViewScale::limitToScreen()
{
    QFETCH(double, requested);
    QFETCH(QChar, decimal);
    QFETCH(double, scale);
    QFETCH(QString, said);
    const double largest = ScreenScale(QRect(0, 0, 1920, 1080), kFrame, kClient);
    const TLimitedScale limited = LimitToScreen(requested, largest, decimal);
    QCOMPARE(limited.Scale, scale);
    QCOMPARE(limited.Message.isEmpty(), said.isEmpty());
    if (!said.isEmpty()) {
        QVERIFY2(limited.Message.contains(said), qPrintable(limited.Message));
        QVERIFY(!limited.Message.contains(u'\n'));
        // The window then lies on the screen.
        QVERIFY(ScaledSize(kClient, limited.Scale).grownBy(kFrame).width() <= 1920);
    }
}

void TestViewScale::fitScale_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("expected");
    QTest::newRow("designed size") << kClient << 1.0;
    QTest::newRow("twice") << kClient * 2 << 2.0;
    // The smaller of the two ratios is taken, so that the whole area stays visible: 3400 / 1700 is
    // 2, but 735 / 735 is 1.
    QTest::newRow("wider: the height decides") << QSize(3400, 735) << 1.0;
    QTest::newRow("taller: the width decides") << QSize(850, 1470) << 0.5;
    // 800 / 1700 and 300 / 735 both lie below 0.5, so the result is the limit and the area no
    // longer fits the window.
    QTest::newRow("below half: half") << QSize(800, 300) << kMinScale;
    QTest::newRow("above three: three") << QSize(7000, 3000) << kMaxScale;
    QTest::newRow("exactly three") << kClient * 3 << 3.0;
}

void TestViewScale::fitScale()
{
    QFETCH(QSize, available);
    QFETCH(double, expected);
    // Exact, as the usual QCOMPARE would let a scale pass that misses 1 or a limit by a rounding
    // error.
    QCOMPARE_EXACT(FitScale(available, kClient), expected);
}

void TestViewScale::scaledSizeHoldsTheArea_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("half: 367.5 rows need 368") << 0.5 << QSize(850, 368);
    // In doubles 1700 * 1.1 comes out a trace above 1870, and simply rounding up would add a
    // column. The height is a real fraction, 808.5, and does go up to 809.
    QTest::newRow("1.1: 1870 is not 1871") << 1.1 << QSize(1870, 809);
    QTest::newRow("one") << 1.0 << kClient;
    QTest::newRow("three") << 3.0 << QSize(5100, 2205);
}

void TestViewScale::scaledSizeHoldsTheArea()
{
    QFETCH(double, scale);
    QFETCH(QSize, expected);
    const QSize size = ScaledSize(kClient, scale);
    // This is why fractions go up: 808 rows would allow only 808 / 735, about 1.099, and the
    // window made for 1.1 would show less than 1.1.
    QCOMPARE(size, expected);
    // The window made for a scale shows it again.
    QVERIFY(FitScale(size, kClient) >= scale);
}

void TestViewScale::placeOnScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("topLeft");
    // The frame keeps its size at each scale, so it is added to the designed size here and never
    // multiplied.
    const int outerWidth = 1700 + kFrame.left() + kFrame.right();
    const int outerHeight = 735 + kFrame.top() + kFrame.bottom();
    QTest::newRow("1920 x 1080: as designed") << QRect(0, 0, 1920, 1080) << 1.0 << kDesigned;
    QTest::newRow("exactly wide and high enough at the designed place")
        << QRect(0, 0, 73 + outerWidth, 10 + outerHeight) << 1.0 << kDesigned;
    // Moving comes before shrinking: the window is as large as the screen, so it keeps scale 1 and
    // gives up its designed place.
    QTest::newRow("fits, but not at the designed place: moved")
        << QRect(0, 0, outerWidth, outerHeight) << 1.0 << QPoint(0, 0);
    // Each axis is moved on its own. The scaled window fills the width, so x goes to 0, while the
    // height leaves room and y stays at 10.
    QTest::newRow("one pixel too narrow: scaled")
        << QRect(0, 0, outerWidth - 1, 1080) << (1700.0 - 1) / 1700 << QPoint(0, 10);
    QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << 1364.0 / 1700 << QPoint(0, 10);
    // The designed y of 10 would lie under the panel, so the window starts at the top of the
    // available area, 30. Its height of 553 + 50 then ends at 633, well above 720.
    QTest::newRow("1280 x 720 under a 30-pixel panel") << QRect(0, 30, 1280, 690) << 1278.0 / 1700 << QPoint(0, 30);
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << 1022.0 / 1700 << QPoint(0, 10);
    // At half scale the window is still 852 wide on 640 columns. It has to overhang, and does so
    // at the right and bottom, so that the title and menu bar remain in reach.
    QTest::newRow("too small even at half: half, at the left and top")
        << QRect(100, 50, 640, 300) << kMinScale << QPoint(100, 50);
}

void TestViewScale::placeOnScreen()
{
    QFETCH(QRect, available);
    QFETCH(double, scale);
    QFETCH(QPoint, topLeft);
    const TPlacement placement = PlaceOnScreen(available, kFrame, kClient, kDesigned);
    QCOMPARE(placement.Scale, scale);
    QCOMPARE(placement.TopLeft, topLeft);
    // At the lowest scale the window may be larger than the screen, so lying inside it can only be
    // demanded above that.
    if (scale > kMinScale) {
        // TopLeft is the corner of the frame, not of the client area, so the size is grown by the
        // frame before the two are put together.
        const QRect outer(placement.TopLeft, ScaledSize(kClient, placement.Scale).grownBy(kFrame));
        QVERIFY2(available.contains(outer), "the whole window lies on the screen");
    }
}

void TestViewScale::zoom_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    // One step is a factor of 1.1, so zooming in and out again returns to the same scale unless a
    // stop lies between.
    QTest::newRow("one") << 1.0 << 1.1 << 1.0 / 1.1;
    // 0.95 * 1.1 would be 1.045 and jump over 1. Stopping there lets the user get back to the
    // designed size from any odd scale, such as one fitted to a window.
    QTest::newRow("a step below one stops at one") << 0.95 << 1.0 << 0.95 / 1.1;
    QTest::newRow("a step above one stops at one") << 1.05 << 1.05 * 1.1 << 1.0;
    // 2.9 * 1.1 is 3.19 and is cut to the highest scale, just as 0.52 / 1.1, about 0.473, is
    // raised to 0.5 further down.
    QTest::newRow("near the top: three") << 2.9 << 3.0 << 2.9 / 1.1;
    QTest::newRow("at the top") << 3.0 << 3.0 << 3.0 / 1.1;
    QTest::newRow("near the bottom: half") << 0.52 << 0.52 * 1.1 << 0.5;
    QTest::newRow("at the bottom") << 0.5 << 0.55 << 0.5;
}

void TestViewScale::zoom()
{
    QFETCH(double, scale);
    QFETCH(double, in);
    QFETCH(double, out);
    QCOMPARE(ZoomIn(scale), in);
    QCOMPARE(ZoomOut(scale), out);
}

namespace {

// The reference drawing, made at density 1 on a white bitmap. denseCopyMadeLateIsTheSame and
// keptCopyTakesEveryDrawing repeat these calls step by step and compare their bitmaps with this
// one, so a change here has to be made there as well.
curve::TCanvas Plotted()
{
    curve::TCanvas canvas;
    QImage blank(620, 397, QImage::Format_RGB32);
    blank.fill(Qt::white);
    canvas.SetImage(blank);
    curve::DrawAxes(canvas, 40, 560, 40, 357, u"NaOH [ml]"_s, u"pH"_s);
    canvas.SetPenColour(colour::kGreen);
    canvas.Line(40, 300, 300, 100);
    // A level line away from the slanted one and the axes. The tests look at row 250 near column
    // 400 and at the rows around it, which must stay free of other drawing.
    canvas.Line(320, 250, 500, 250);
    canvas.SetPixel(100, 200, colour::kRed);
    return canvas;
}

} // namespace

void TestViewScale::denseCopyCoversTheSamePixels_data()
{
    QTest::addColumn<int>("density");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

void TestViewScale::denseCopyCoversTheSamePixels()
{
    QFETCH(int, density);
    curve::TCanvas canvas = Plotted();
    canvas.SetDisplayDensity(density);
    const QImage &dense = canvas.DisplayImage();
    QCOMPARE(dense.size(), QSize(620, 397) * density);
    QCOMPARE(dense.devicePixelRatio(), density);
    // The frame, a guide dot and the inside, each over its whole design pixel.
    auto covers = [&](int x, int y, QRgb expected) {
        // Design pixel x covers the device columns x * density to x * density + density - 1: at
        // density 3, column 100 is 300 to 302.
        for (int dy = 0; dy < density; ++dy)
            for (int dx = 0; dx < density; ++dx)
                if (dense.pixel(x * density + dx, y * density + dy) != expected)
                    return false;
        return true;
    };
    QVERIFY(covers(0, 0, qRgb(0, 0, 0)));
    QVERIFY(covers(619, 396, qRgb(0, 0, 0)));
    QVERIFY(covers(1, 1, qRgb(255, 255, 255)));
    QVERIFY(covers(100, 200, colour::ToRgb(colour::kRed)));
    // Sharp: a level line covers its design row in the pen's green, and the
    // rows beside it stay white, not a blend of the two.
    QCOMPARE(canvas.Pixel(400, 250), colour::kGreen);
    QVERIFY(covers(400, 250, colour::ToRgb(colour::kGreen)));
    QVERIFY(covers(400, 249, qRgb(255, 255, 255)));
    QVERIFY(covers(400, 251, qRgb(255, 255, 255)));
    // Pixels are still read from the design bitmap.
    QCOMPARE(canvas.Image().size(), QSize(620, 397));
    // At density 1 the design bitmap is shown itself, so there is no copy and the image is null.
    canvas.SetDisplayDensity(1);
    QVERIFY(canvas.DisplayImage().isNull());
}

void TestViewScale::denseCopyMadeLateIsTheSame()
{
    // Zooming in during a simulation: the copy drawn now from what was drawn
    // before equals one that was kept all along.
    curve::TCanvas early;
    QImage blank(620, 397, QImage::Format_RGB32);
    blank.fill(Qt::white);
    early.SetImage(blank);
    // Set before the first drawing, so that each call below draws into the dense copy at once. The
    // late canvas gets its density after all drawing and has to rebuild the copy from what it
    // recorded.
    early.SetDisplayDensity(2);
    curve::DrawAxes(early, 40, 560, 40, 357, u"NaOH [ml]"_s, u"pH"_s);
    early.SetPenColour(colour::kGreen);
    early.Line(40, 300, 300, 100);
    early.Line(320, 250, 500, 250);
    early.SetPixel(100, 200, colour::kRed);
    curve::TCanvas late = Plotted();
    late.SetDisplayDensity(2);
    QCOMPARE(late.DisplayImage(), early.DisplayImage());
    QCOMPARE(late.Image(), early.Image());
}

void TestViewScale::reducedCopyKeepsEveryLine_data()
{
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QSize>("size");
    // A size with a fraction goes up, so that no design row is lost: 397 * 0.5 is 198.5 and gives
    // 199, 397 * 0.25 is 99.25 and gives 100.
    QTest::newRow("0.5") << 0.5 << 0.5 << QSize(310, 199);
    QTest::newRow("0.8") << 0.8 << 0.8 << QSize(496, 318);
    QTest::newRow("0.999") << 0.999 << 0.999 << QSize(620, 397);
    QTest::newRow("0.25, the least") << 0.25 << 0.25 << QSize(155, 100);
    // Densities below 0.25 are raised to it, and DisplayDensity then reports the value in use and
    // not the one asked for.
    QTest::newRow("0.2, as the least") << 0.2 << 0.25 << QSize(155, 100);
}

void TestViewScale::reducedCopyKeepsEveryLine()
{
    QFETCH(double, density);
    QFETCH(double, shown);
    QFETCH(QSize, size);
    curve::TCanvas canvas = Plotted();
    canvas.SetDisplayDensity(density);
    QCOMPARE(canvas.DisplayDensity(), shown);
    const QImage &reduced = canvas.DisplayImage();
    QCOMPARE(reduced.size(), size);
    QCOMPARE(reduced.devicePixelRatio(), shown);
    // The frame's one-pixel outline is whole black device pixels on all four
    // sides: smoothly reduced it would fade into the white inside.
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    for (int x = 0; x <= right; ++x) {
        QCOMPARE(reduced.pixel(x, 0), qRgb(0, 0, 0));
        QCOMPARE(reduced.pixel(x, bottom), qRgb(0, 0, 0));
    }
    for (int y = 0; y <= bottom; ++y) {
        QCOMPARE(reduced.pixel(0, y), qRgb(0, 0, 0));
        QCOMPARE(reduced.pixel(right, y), qRgb(0, 0, 0));
    }
    QCOMPARE(reduced.pixel(1, 1), qRgb(255, 255, 255));
    // The dot stays a whole device pixel in its colour.
    QCOMPARE(reduced.pixel(static_cast<int>(100.5 * shown), static_cast<int>(200.5 * shown)),
             colour::ToRgb(colour::kRed));
    // The level line at least one device pixel strong, white away from it.
    const int x = static_cast<int>(400.5 * shown);
    // The added half aims at the middle of the design pixel before scaling: 250.5 * 0.8 is 200.4,
    // so device row 200.
    const int row = static_cast<int>(250.5 * shown);
    const QRgb green = colour::ToRgb(colour::kGreen);
    // Distance from the pen's green, measured in the red channel alone. This tells a strong line
    // from a faded one only as long as white lies 100 or more away.
    auto closeness = [&](int y) { return std::abs(qRed(reduced.pixel(x, y)) - qRed(green)); };
    // The line may be rounded to the row above or below the calculated one, so the best of the
    // three counts.
    QVERIFY2(std::min({closeness(row - 1), closeness(row), closeness(row + 1)}) < 100, "the level line faded");
    // Six design rows above the line and, in the next check, six below. At density 0.25 these are
    // device rows 61 and 64 around the line's 62, so the line may not spread to them.
    QCOMPARE(reduced.pixel(x, static_cast<int>(244.5 * shown)), qRgb(255, 255, 255));
    QCOMPARE(reduced.pixel(x, static_cast<int>(256.5 * shown)), qRgb(255, 255, 255));
    // The design bitmap is what it was.
    QCOMPARE(canvas.Image(), Plotted().Image());
}

void TestViewScale::keptCopyTakesEveryDrawing_data()
{
    QTest::addColumn<double>("shown");
    QTest::newRow("shown reduced") << 0.8;
    QTest::newRow("shown at 1, with no copy of its own") << 1.0;
    QTest::newRow("shown at the density kept: one copy for both") << 2.0;
    QTest::newRow("shown denser") << 3.0;
}

void TestViewScale::keptCopyTakesEveryDrawing()
{
    // The copy kept beside the one shown takes every drawing, through resize
    // steps between them, and is then what one drawn from all at once is.
    QFETCH(double, shown);
    // Gives the copy that a canvas would make now from its recorded drawing alone. It works on a
    // copy of the canvas, so the one under test keeps its state.
    const auto replayed = [](const curve::TCanvas &canvas, double density) {
        curve::TCanvas fresh = canvas;
        // Both densities go to 1 first to throw away the copies taken over with the canvas.
        // Otherwise the image returned could be the very one to be checked.
        fresh.KeepDisplayDensity(1);
        fresh.SetDisplayDensity(1);
        fresh.SetDisplayDensity(density);
        return fresh.DisplayImage();
    };
    QImage blank(620, 397, QImage::Format_RGB32);
    blank.fill(Qt::white);
    curve::TCanvas canvas;
    canvas.SetImage(blank);
    canvas.SetDisplayDensity(shown);
    canvas.KeepDisplayDensity(2);
    // The kept copy is ready at once, before anything is drawn, also when density 2 is the one
    // shown and a single copy serves both.
    QVERIFY(canvas.KeptReady());
    curve::DrawAxes(canvas, 40, 560, 40, 357, u"NaOH [ml]"_s, u"pH"_s);
    canvas.SetPenColour(colour::kGreen);
    canvas.Line(40, 300, 300, 100);
    // The shown density changes between the drawings, as it does while a window is resized. The
    // kept copy must neither be lost nor miss the line that follows.
    canvas.SetDisplayDensity(0.9);
    canvas.Line(320, 250, 500, 250);
    // At density 1 there is no shown copy, so the pixel below goes to the design bitmap and the
    // kept copy only.
    canvas.SetDisplayDensity(1);
    canvas.SetPixel(100, 200, colour::kRed);
    canvas.SetDisplayDensity(shown);
    QCOMPARE(canvas.KeptDensity(), 2);
    QVERIFY(!canvas.DisplayImage(2).isNull());
    QCOMPARE(canvas.DisplayImage(2), replayed(canvas, 2));
    QCOMPARE(canvas.DisplayImage(), replayed(canvas, shown));
    QCOMPARE(canvas.Image(), Plotted().Image());

    // A new bitmap drops the kept copy, and none of the old drawing stays in
    // the one made again.
    canvas.SetImage(blank);
    // Only the copy being shown is made again for a new bitmap. With 2 as the shown density that
    // copy is also the kept one, so it is ready; in the other rows it has to be asked for again.
    QCOMPARE(canvas.KeptReady(), shown == 2.0);
    canvas.KeepDisplayDensity(2);
    canvas.Line(40, 300, 300, 100);
    QCOMPARE(canvas.DisplayImage(2), replayed(canvas, 2));
    // Kept no more, it goes unless shown.
    canvas.KeepDisplayDensity(1);
    // A kept density of 1 means that none is kept. The image at density 2 then remains only in the
    // row that shows it.
    QCOMPARE(canvas.DisplayImage(2).isNull(), shown != 2.0);
}

// Unlike the APPLESS form, this creates an application object, which Qt needs before fonts can be
// used.
QTEST_MAIN(TestViewScale)
#include "tst_viewscale.moc"
