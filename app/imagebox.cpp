#include "app/imagebox.h"

#include <QImageReader>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TImage::SetPicture(const QImage &image)
{
    m_canvas.SetImage(image);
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
    return true;
}

void TImage::paintEvent(QPaintEvent *)
{
    const QImage &image = m_canvas.Image();
    if (image.isNull())
        return;
    QPainter painter(this);
    // On a scaled screen a smooth scale looks better than doubled pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != 1.0);
    QPoint at(0, 0);
    if (m_centred)
        at = QPoint((width() - image.width()) / 2, (height() - image.height()) / 2);
    painter.drawImage(at, image);
}
