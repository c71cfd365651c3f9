#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QTransform>
#include <QWidget>

#include <cstdint>
#include <vector>

class TShapeLayer;

// A light shape (rectangle or circle) drawn by its layer above the controls.
// Positions are in the window's client coordinates. A change repaints only
// what it touches, so hiding and showing the 301 flask rows on every
// simulation tick stays cheap.
class TShape : public QObject
{
    Q_OBJECT
public:
    enum class TKind { Rectangle, Circle };

    TShape(TShapeLayer *layer, const QString &name);

    TKind Kind() const { return m_kind; }
    void SetKind(TKind kind);
    QRect Bounds() const { return m_bounds; }
    int Left() const { return m_bounds.left(); }
    int Top() const { return m_bounds.top(); }
    int Width() const { return m_bounds.width(); }
    int Height() const { return m_bounds.height(); }
    void SetBounds(int left, int top, int width, int height);
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    std::int32_t PenColour() const { return m_penColour; }
    void SetPenColour(std::int32_t bgr);
    std::int32_t BrushColour() const { return m_brushColour; }
    void SetBrushColour(std::int32_t bgr);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

private:
    void Changed(const QRect &area);

    TShapeLayer *m_layer;
    TKind m_kind = TKind::Rectangle;
    QRect m_bounds;
    std::int32_t m_penColour = 0;
    std::int32_t m_brushColour = 0xFFFFFF;
    bool m_visible = true;
};

// Draws its shapes, in creation order, over a rectangle of the client area.
// It takes no mouse input, so the controls below it work as usual.
class TShapeLayer : public QWidget
{
    Q_OBJECT
public:
    explicit TShapeLayer(QWidget *parent);

    // The layer owns the shape; later shapes lie above earlier ones.
    TShape *AddShape(const QString &name);
    // Marks a client rectangle for repainting.
    void Invalidate(const QRect &clientArea);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A circle as drawn on the device pixels beneath it: the same circle on
    // the same pixels is copied, not drawn again. The drop falls past the same
    // few places on every tick, and an antialiased circle costs more than the
    // rest of the tick's repaint.
    struct TDrawnCircle
    {
        QRect device;
        QPointF origin;
        QTransform scale;
        std::int32_t pen;
        std::int32_t brush;
        QImage beneath;
        QImage drawn;
    };
    void DrawCircle(QPainter &painter, const TShape &shape);

    std::vector<TShape *> m_shapes;
    std::vector<TDrawnCircle> m_drawnCircles;
};
