#include "app/imagebox.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

// Only a picture of exactly twice the size lines up with the one it stands in for.
QImage ReadDoubleDensity(const QString &fileName, const QSize &single)
{
    if (!QFileInfo::exists(fileName))
        return {};
    QImage image = QImageReader(fileName).read();
    if (image.size() != single * 2)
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

} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TImage::SetPicture(const QImage &image)
{
    m_canvas.SetImage(image);
    m_display = QImage();
    m_displayFile.clear();
    update();
}

bool TImage::LoadFromFile(const QString &fileName)
{
    QImageReader reader(fileName);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    SetPicture(image);
    m_fileName = fileName;
    m_displayFile = DoubleDensityName(fileName);
    return true;
}

const QImage &TImage::DisplayPicture() const
{
    if (!m_displayFile.isEmpty()) {
        m_display = ReadDoubleDensity(m_displayFile, m_canvas.Image().size());
        m_displayFile.clear();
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
    // The display picture does not show what was drawn on the canvas.
    m_display = QImage();
    m_displayFile.clear();
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    const QImage &picture = m_canvas.Image();
    if (picture.isNull())
        return;
    QPainter painter(this);
    // Device pixels per pixel of this control: the screen's ratio, times the
    // view's scale when the window is zoomed.
    const qreal density = painter.deviceTransform().m11();
    // On a scaled screen a smooth scale looks better than doubled pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, density != 1.0);
    QPoint at(0, 0);
    if (m_centred)
        at = QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2);
    // What was drawn on the canvas is drawn again, sharp, at the density shown.
    m_canvas.SetDisplayDensity(m_canvas.HasDrawing() && density > 1.0 ? DrawingDensity(density) : 1);
    if (m_canvas.DisplayDensity() > 1) {
        painter.drawImage(at, m_canvas.DisplayImage());
        return;
    }
    // The display picture has the canvas picture's size in logical pixels.
    painter.drawImage(at, ShownPicture(density));
}
