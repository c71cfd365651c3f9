#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QTransform>

// Draws an image with its top-left pixel on a device pixel, one image pixel
// on one device pixel, whatever the painter's scale: a copy, not a scaled
// drawing. Back to the painter's own transform afterwards.
inline void DrawOnDevicePixels(QPainter &painter, const QPoint &devicePixel, const QImage &pixels,
                               QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver)
{
    const QTransform world = painter.worldTransform();
    const QPainter::CompositionMode before = painter.compositionMode();
    painter.setWorldTransform(QTransform::fromTranslate(devicePixel.x(), devicePixel.y()) *
                              painter.deviceTransform().inverted() * world);
    painter.setCompositionMode(mode);
    painter.drawImage(QPoint(0, 0), pixels);
    painter.setCompositionMode(before);
    painter.setWorldTransform(world);
}
