#include "app/image.h"

#include "app/devicepixels.h"
#include "app/platform.h"
#include "common/datafile.h"
#include "common/texts.h"

#include <QFileInfo>
#include <QGraphicsItem>
#include <QImageReader>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// "dir/name.ext" gives "dir/name@2x.ext"; a dot in a folder name is no suffix.
QString DoubleDensityName(const QString &fileName)
{
    const qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
    qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < nameStart)
        dot = fileName.size();
    return QString(fileName).insert(dot, QStringLiteral("@2x"));
}

// Qt's image readers report a damaged file ("Corrupt JPEG data: premature
// end of data segment") only as a warning, and still return a picture, its
// missing part grey. While one of these lives, such warnings are counted;
// every message still reaches the handler that was there before.
class TReaderWarnings
{
public:
    TReaderWarnings()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&Handle);
    }
    ~TReaderWarnings() { qInstallMessageHandler(s_previous); }
    TReaderWarnings(const TReaderWarnings &) = delete;
    TReaderWarnings &operator=(const TReaderWarnings &) = delete;

    bool Any() const { return s_count > 0; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if ((type == QtWarningMsg || type == QtCriticalMsg) && context.category &&
            std::strncmp(context.category, "qt.gui.imageio", 14) == 0)
            ++s_count;
        if (s_previous)
            s_previous(type, context, text);
    }

    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

// Reads a picture from a regular file only; `opened` tells why nothing was
// read. A picture that is not of the size given (if one is) is not decoded,
// so a header that claims a huge size costs no memory; one that the reader
// reports as damaged is no picture either.
QImage ReadPicture(const QString &fileName, const QSize &size, datafile::TOpened &opened, QString &message)
{
    QFile file;
    opened = datafile::Open(file, fileName, message);
    if (opened != datafile::TOpened::Yes)
        return {};
    QImageReader reader(&file, QFileInfo(fileName).suffix().toLatin1());
    if (size.isValid() && reader.size().isValid() && reader.size() != size)
        return {};
    QImage image;
    {
        const TReaderWarnings warnings;
        image = reader.read();
        if (warnings.Any())
            return {};
    }
    if (size.isValid() && image.size() != size)
        return {};
    return image;
}

// Only a picture of exactly twice the size lines up with the one it stands in
// for. A missing one is no fault; one that is not a regular file, is damaged
// or is of another size is.
QImage ReadDoubleDensity(const QString &fileName, const QSize &single, QString &fault)
{
    datafile::TOpened opened;
    QString message;
    QImage image = ReadPicture(fileName, single * 2, opened, message);
    if (opened == datafile::TOpened::NotRegular)
        fault = message;
    else if (opened == datafile::TOpened::Yes && image.isNull())
        fault = TImage::tr("Cannot load the picture %1").arg(fileName);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(2.0);
    return image;
}

// A whole density at least the one shown, up to three: a larger one would
// cost more memory than it shows.
int DrawingDensity(qreal shown)
{
    return std::clamp(static_cast<int>(std::ceil(shown - 1e-6)), 1, 3);
}

// The density of the copy shown just above scale 1, made ready ahead.
constexpr int kKeptDensity = 2;

// Draws a picture whose pixels fall one on one onto whole device pixels
// untransformed, as a copy: the scaled path gives the same pixels, but
// interpolates each and spreads even the few rows of a tick over threads.
// False, and nothing drawn, where they do not fall so.
bool DrawPixelForPixel(QPainter &painter, const QPoint &at, const QImage &picture)
{
    const QTransform device = painter.deviceTransform();
    const qreal ratio = picture.devicePixelRatio();
    if (device.type() != QTransform::TxScale || device.m11() != ratio || device.m22() != ratio)
        return false;
    const QPointF origin = device.map(QPointF(at));
    const QPoint whole(static_cast<int>(std::round(origin.x())), static_cast<int>(std::round(origin.y())));
    if (origin != QPointF(whole))
        return false;
    // The same pixels at ratio 1, shared, not copied.
    const QImage pixels(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                        picture.format());
    DrawOnDevicePixels(painter, whole, pixels);
    return true;
}

} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TImage::SetPicture(const QImage &image)
{
    m_canvas.SetImage(image);
    Changed();
}

bool TImage::LoadFromFile(const QString &fileName, QString *error)
{
    datafile::TOpened opened;
    QString message;
    const QImage image = ReadPicture(fileName, m_pictureSize, opened, message);
    if (image.isNull()) {
        if (error)
            *error = opened == datafile::TOpened::NotRegular ? message : tr("Cannot load the picture %1").arg(fileName);
        return false;
    }
    SetPicture(image);
    m_fileName = fileName;
    m_displayFile = DoubleDensityName(fileName);
    return true;
}

void TImage::ReadDisplayFile() const
{
    if (m_displayFile.isEmpty())
        return;
    m_display = ReadDoubleDensity(m_displayFile, m_canvas.Image().size(), m_displayFault);
    m_displayFile.clear();
}

const QImage &TImage::DisplayPicture() const
{
    ReadDisplayFile();
    // Asked for while painting: the box opens once the paint is over, and
    // the single picture stands in meanwhile.
    if (!m_displayFault.isEmpty()) {
        QTimer::singleShot(0, const_cast<TImage *>(this), [this, fault = m_displayFault] {
            Platform().MessageBox(window(), texts::kAppName, fault, TMsgIcon::Error);
        });
        m_displayFault.clear();
    }
    return m_display;
}

const QImage &TImage::ShownPicture(qreal devicePixelRatio) const
{
    // On a plain screen the single picture is exact; a denser one would be scaled down.
    if (devicePixelRatio > 1.0 && !DisplayPicture().isNull())
        return m_display;
    return m_canvas.Image();
}

void TImage::Changed()
{
    Changed(rect());
}

void TImage::Changed(const QRect &area)
{
    // The display picture does not show what was drawn on the canvas.
    m_display = QImage();
    m_displayFile.clear();
    m_displayFault.clear();
    QueueDenseCopies();
    if (m_shownThrough)
        m_shownThrough->update(area);
    else
        update(area);
}

void TImage::QueueDenseCopies()
{
    // A picture with nothing drawn on it is shown from the bitmap or its twin.
    const bool curveReady = !m_canvas.HasDrawing() || (m_canvas.KeptDensity() == kKeptDensity && m_canvas.KeptReady());
    if (!m_keepDense || m_denseQueued || (curveReady && m_displayFile.isEmpty()))
        return;
    m_denseQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_denseQueued = false;
        MakeDenseCopies();
    });
}

void TImage::MakeDenseCopies()
{
    if (m_canvas.HasDrawing())
        m_canvas.KeepDisplayDensity(kKeptDensity);
    ReadDisplayFile();
}

void TImage::ShowThrough(QGraphicsItem *item)
{
    m_shownThrough = item;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_shownThrough)
        return;
    QPainter painter(this);
    Paint(painter);
}

void TImage::Paint(QPainter &painter)
{
    const QImage &picture = m_canvas.Image();
    if (picture.isNull())
        return;
    // Device pixels per pixel of this control: the screen's ratio, times the
    // view's scale when the window is zoomed.
    const qreal density = painter.deviceTransform().m11();
    // On a scaled screen a smooth scale looks better than doubled pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, density != 1.0);
    QPoint at(0, 0);
    if (m_centred)
        at = QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2);
    // What was drawn on the canvas is drawn again, sharp, at the density shown.
    m_canvas.SetDisplayDensity(!m_canvas.HasDrawing() ? 1.0 : density > 1.0 ? DrawingDensity(density) : density);
    if (density != 1.0 && !m_keepDense) {
        m_keepDense = true;
        QueueDenseCopies();
    }
    if (m_canvas.DisplayDensity() > 1.0) {
        if (!DrawPixelForPixel(painter, at, m_canvas.DisplayImage()))
            painter.drawImage(at, m_canvas.DisplayImage());
        return;
    }
    if (m_canvas.DisplayDensity() < 1.0) {
        // Pixel for pixel on whole device pixels, or its one-pixel lines would blur.
        const QPointF device = painter.deviceTransform().map(QPointF(at));
        const QTransform onDevice = QTransform::fromTranslate(std::round(device.x()), std::round(device.y()));
        painter.setWorldTransform(onDevice * painter.deviceTransform().inverted() * painter.worldTransform());
        const QImage &reduced = m_canvas.DisplayImage();
        painter.drawImage(QRectF(reduced.rect()), reduced, QRectF(reduced.rect()));
        return;
    }
    // The display picture has the canvas picture's size in logical pixels.
    const QImage &shown = ShownPicture(density);
    if (!DrawPixelForPixel(painter, at, shown))
        painter.drawImage(at, shown);
}
