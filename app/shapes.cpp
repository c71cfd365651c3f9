/*
 * Draws rectangles and circles on an overlay widget above the window's controls. A shape's setter
 * stores the new value and passes the affected client rectangle to the layer, which schedules a
 * repaint; the drawing happens later in paintEvent. Shapes are kept in client coordinates, and the
 * layer uses its own position to convert to and from widget coordinates. A circle painted straight
 * into an image is remembered together with the pixels beneath it, so that an identical repaint
 * can copy it.
 */
#include "app/shapes.h"

#include "app/devicepixels.h"
#include "common/colour.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

TShape::TShape(TShapeLayer *layer, const QString &name) : QObject(layer), m_layer(layer)
{
    setObjectName(name);
}

void TShape::Changed(const QRect &area)
{
    if (m_visible)
        m_layer->Invalidate(area);
}

void TShape::SetKind(TKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    Changed(m_bounds);
}

void TShape::SetBounds(int left, int top, int width, int height)
{
    const QRect bounds(left, top, width, height);
    if (bounds == m_bounds)
        return;
    const QRect old = m_bounds;
    m_bounds = bounds;
    // Both places need repainting: a shape 5 high moved from top 10 to top 20 marks rows 10 to 24,
    // which erases the old picture and draws the new one.
    Changed(old.united(bounds));
}

void TShape::SetPenColour(std::int32_t bgr)
{
    if (bgr == m_penColour)
        return;
    m_penColour = bgr;
    Changed(m_bounds);
}

void TShape::SetBrushColour(std::int32_t bgr)
{
    if (bgr == m_brushColour)
        return;
    m_brushColour = bgr;
    Changed(m_bounds);
}

void TShape::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    // Goes past Changed, which would skip the repaint when hiding because m_visible is already
    // false.
    m_layer->Invalidate(m_bounds);
}

TShapeLayer::TShapeLayer(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

TShape *TShapeLayer::AddShape(const QString &name)
{
    // The layer is the QObject parent and deletes the shape. m_shapes keeps a plain pointer to it,
    // so a shape must not be deleted before its layer.
    auto *shape = new TShape(this, name);
    m_shapes.push_back(shape);
    return shape;
}

void TShapeLayer::Invalidate(const QRect &clientArea)
{
    // A pen of width 1 may reach one pixel beyond the bounds.
    update(clientArea.translated(-pos()).adjusted(-1, -1, 1, 1));
}

void TShapeLayer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // From here on the painter takes client coordinates: with the layer at (40, 30), client point
    // (50, 35) lands on widget point (10, 5).
    painter.translate(-pos());
    const QRect exposed = event->rect().translated(pos());
    for (const TShape *shape : m_shapes) {
        if (!shape->Visible() || shape->Width() <= 0 || shape->Height() <= 0 ||
            !shape->Bounds().intersects(exposed.adjusted(-1, -1, 1, 1)))
            continue;
        const QRect r = shape->Bounds();
        if (shape->Kind() == TShape::TKind::Rectangle) {
            // A one-pixel-high row is just its fill; the outline has the same colour.
            painter.fillRect(r, colour::ToColor(shape->BrushColour()));
            if (shape->PenColour() != shape->BrushColour()) {
                painter.setPen(colour::ToColor(shape->PenColour()));
                painter.setBrush(Qt::NoBrush);
                // A one-pixel pen covers one column and one row more than the rectangle given, so
                // a 10 by 5 shape is passed as 9 by 4 to keep the outline inside the fill.
                painter.drawRect(r.adjusted(0, 0, -1, -1));
            }
        } else {
            DrawCircle(painter, *shape);
        }
    }
}

void TShapeLayer::DrawCircle(QPainter &painter, const TShape &shape)
{
    const auto draw = [&painter, &shape] {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(colour::ToColor(shape.PenColour()));
        painter.setBrush(colour::ToColor(shape.BrushColour()));
        // The pen is centred on the path, so the inset of half a pixel keeps a one-pixel outline
        // within the bounds.
        painter.drawEllipse(QRectF(shape.Bounds()).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setRenderHint(QPainter::Antialiasing, false);
    };
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    const QTransform transform = painter.deviceTransform();
    // Copying pixels equals drawing only on an image, without rotation or shear, at full opacity
    // and in the normal mode. Anything else is drawn directly and not remembered.
    if (!device || device->devType() != QInternal::Image || transform.type() > QTransform::TxScale ||
        painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        draw();
        return;
    }
    auto &target = *static_cast<QImage *>(device);
    // Every device pixel that the pen's antialiased edge may touch.
    const QRect pixels =
        transform.mapRect(QRectF(shape.Bounds()).adjusted(-1, -1, 1, 1)).toAlignedRect() & target.rect();
    if (pixels.isEmpty())
        return;
    // The fraction matters to antialiasing: at scale 1.25 with no offset, a left edge at 10 maps
    // to 12.5 and the block starts at 11, giving 1.5; a left edge at 12 gives 2.
    const QPointF origin = transform.map(QPointF(shape.Bounds().topLeft())) - QPointF(pixels.topLeft());
    const QTransform scale = QTransform::fromScale(transform.m11(), transform.m22());
    // Device pixels, whatever the ratio of the screen's buffer.
    const auto devicePixels = [&target, &pixels] {
        QImage copy = target.copy(pixels);
        copy.setDevicePixelRatio(1.0);
        return copy;
    };
    const QImage beneath = devicePixels();
    for (const TDrawnCircle &drawn : m_drawnCircles) {
        // The image comparison stands last because it is the costly one.
        if (drawn.device == pixels && drawn.origin == origin && drawn.scale == scale &&
            drawn.pen == shape.PenColour() && drawn.brush == shape.BrushColour() && drawn.beneath == beneath) {
            // Within the painter's clip, like the drawing.
            DrawOnDevicePixels(painter, pixels.topLeft(), drawn.drawn, QPainter::CompositionMode_Source);
            return;
        }
    }
    draw();
    // Kept only when every pixel of it was drawn, none left out by the clip.
    QRegion clip = engine->systemClip();
    // An empty system clip means that nothing is clipped.
    if (clip.isEmpty())
        clip = target.rect();
    if (painter.hasClipping())
        clip &= transform.map(painter.clipRegion());
    // A circle cut by the clip would be replayed later with bare background in the missing part.
    if (!QRegion(pixels).subtracted(clip).isEmpty())
        return;
    // The drop's few places, in its colours at one scale.
    constexpr std::size_t kKept = 32;
    // The oldest entry goes first; a hit does not renew an entry's place.
    if (m_drawnCircles.size() >= kKept)
        m_drawnCircles.erase(m_drawnCircles.begin());
    m_drawnCircles.push_back({pixels, origin, scale, shape.PenColour(), shape.BrushColour(), beneath, devicePixels()});
}
