#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

namespace curve {

// A bitmap with the drawing state of a classic canvas: pen colour and width,
// brush colour and a current pen position, all kept between calls. Drawing is
// aliased, so every pixel is either a pen colour or untouched: the guide-line
// scan of the curve plot reads pixels back and must find the curve's green.
class TCanvas
{
public:
    TCanvas();

    QImage &Image() { return m_image; }
    const QImage &Image() const { return m_image; }
    void SetImage(const QImage &image);
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }

    void SetPenColour(std::int32_t bgr) { m_penColour = bgr; }
    std::int32_t PenColour() const { return m_penColour; }
    void SetPenWidth(int width) { m_penWidth = width; }
    int PenWidth() const { return m_penWidth; }
    void SetBrushColour(std::int32_t bgr) { m_brushColour = bgr; }
    std::int32_t BrushColour() const { return m_brushColour; }
    QPoint PenPos() const { return m_penPos; }
    const QFont &Font() const { return m_font; }

    // Outlined in the pen, filled with the brush; right and bottom exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    // Both end points included; leaves the pen position at the end point.
    void Line(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y) { m_penPos = QPoint(x, y); }
    void LineTo(int x, int y);
    // The text's top-left corner at (x, y).
    void TextOut(int x, int y, const QString &text);
    // Colour of a pixel; -1 outside the bitmap.
    std::int32_t Pixel(int x, int y) const;
    // Ignored outside the bitmap.
    void SetPixel(int x, int y, std::int32_t bgr);

    // A copy of the bitmap at the density of a view that shows it scaled:
    // drawn by the same calls since the bitmap was last set or wholly
    // covered, so lines and text stay sharp when enlarged and no one-pixel
    // line vanishes when reduced. Pixels are read from the bitmap alone.
    // Density 1 drops the copy; below kMinDisplayDensity counts as that.
    static constexpr double kMinDisplayDensity = 0.25;
    void SetDisplayDensity(double density);
    double DisplayDensity() const { return m_density; }
    // Device pixel ratio DisplayDensity(), each design pixel covered by at
    // least part of a device pixel; null at density 1.
    const QImage &DisplayImage() const { return DisplayImage(m_density); }
    // Besides the copy shown, one at this density is made now and then drawn
    // on by every call, so that showing it later replays nothing. A new
    // bitmap drops it until this is called again; density 1 keeps none.
    void KeepDisplayDensity(double density);
    double KeptDensity() const { return m_kept; }
    // Whether the copy asked to be kept is there (or none was asked for).
    bool KeptReady() const { return m_kept == 1.0 || !DisplayImage(m_kept).isNull(); }
    // The copy at this density, shown or kept; null when there is none.
    const QImage &DisplayImage(double density) const;
    // Whether anything was drawn since the bitmap was set.
    bool HasDrawing() const { return !m_drawing.empty(); }
    // Nothing on it but the bitmap as set or a rectangle over all of it (a clear).
    bool Blank() const;

    // Draws, in the bitmap's own coordinates, what the bitmap shows by the
    // same calls as the display copy: on a scaling painter or a vector device
    // a saved or printed plot is the one on screen, only sharper.
    void Replay(QPainter &painter) const;

private:
    struct TDrawing
    {
        enum class TKind { Rectangle, Line, Text, Pixel } Kind;
        QRect Area;
        QPoint To;
        std::int32_t Pen;
        std::int32_t Brush;
        int PenWidth;
        QString Text;
    };
    struct TCopy
    {
        double Density;
        QImage Image;
    };
    void Record(TDrawing drawing);
    // Drops the copies neither shown nor kept, and makes the one at `density`
    // if it is missing.
    void KeepCopies(double density);
    static QRect DevicePixels(const QRect &design, double density);
    static void InDesignPixels(QPainter &painter, double density);
    // On a display copy below density 1, `density` is its density.
    void Redraw(QPainter &painter, const TDrawing &drawing, double density = 1.0) const;

    QImage m_image;
    QFont m_font;
    std::int32_t m_penColour = 0;
    int m_penWidth = 1;
    std::int32_t m_brushColour = 0xFFFFFF;
    QPoint m_penPos;
    // What the dense copy is drawn from: the bitmap as set, and the calls since.
    QImage m_base;
    std::vector<TDrawing> m_drawing;
    double m_density = 1.0;
    double m_kept = 1.0;
    // At most two: the one shown and the one kept, or one that is both.
    std::vector<TCopy> m_copies;
};

} // namespace curve
