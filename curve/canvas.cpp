#include "curve/canvas.h"

#include "common/colour.h"
#include "common/texts.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace curve {

namespace {

QPen CanvasPen(std::int32_t bgr, int width)
{
    QPen pen(colour::ToColor(bgr));
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Room enough for any text that starts at (x, y).
QRect TextArea(const QImage &image, int x, int y)
{
    return QRect(x, y, image.width() + 1000, image.height() + 1000);
}

} // namespace

TCanvas::TCanvas()
{
    m_font.setFamilies(texts::kFontFamilies);
    m_font.setPixelSize(13);
    // Aliased like the lines: every pixel is black or untouched.
    m_font.setStyleStrategy(QFont::NoAntialias);
}

void TCanvas::SetImage(const QImage &image)
{
    m_image = image.convertToFormat(QImage::Format_RGB32);
    m_base = m_image;
    m_drawing.clear();
    m_copies.clear();
    KeepCopies(m_density);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (m_image.isNull() || right <= left || bottom <= top)
        return;
    QPainter painter(&m_image);
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), colour::ToColor(m_brushColour));
    painter.setPen(CanvasPen(m_penColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(left, top, right - left - 1, bottom - top - 1);
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (area.contains(m_image.rect())) {
        // Nothing drawn before shows any more.
        m_base = QImage();
        m_drawing.clear();
    }
    Record({TDrawing::TKind::Rectangle, area, {}, m_penColour, m_brushColour, 1, {}});
}

void TCanvas::Line(int x1, int y1, int x2, int y2)
{
    if (!m_image.isNull()) {
        QPainter painter(&m_image);
        painter.setPen(CanvasPen(m_penColour, m_penWidth));
        painter.drawLine(x1, y1, x2, y2);
        Record({TDrawing::TKind::Line, QRect(x1, y1, 1, 1), QPoint(x2, y2), m_penColour, 0, m_penWidth, {}});
    }
    m_penPos = QPoint(x2, y2);
}

void TCanvas::LineTo(int x, int y)
{
    Line(m_penPos.x(), m_penPos.y(), x, y);
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    painter.drawText(TextArea(m_image, x, y), Qt::AlignLeft | Qt::AlignTop, text);
    Record({TDrawing::TKind::Text, QRect(x, y, 1, 1), {}, 0, 0, 1, text});
}

std::int32_t TCanvas::Pixel(int x, int y) const
{
    if (!m_image.valid(x, y))
        return -1;
    return colour::FromRgb(m_image.pixel(x, y));
}

void TCanvas::SetPixel(int x, int y, std::int32_t bgr)
{
    if (!m_image.valid(x, y))
        return;
    m_image.setPixel(x, y, colour::ToRgb(bgr));
    Record({TDrawing::TKind::Pixel, QRect(x, y, 1, 1), {}, bgr, 0, 1, {}});
}

void TCanvas::SetDisplayDensity(double density)
{
    density = std::max(density, kMinDisplayDensity);
    if (density == m_density)
        return;
    m_density = density;
    KeepCopies(density);
}

void TCanvas::KeepDisplayDensity(double density)
{
    m_kept = std::max(density, kMinDisplayDensity);
    KeepCopies(m_kept);
}

const QImage &TCanvas::DisplayImage(double density) const
{
    static const QImage none;
    const auto copy = std::find_if(m_copies.begin(), m_copies.end(),
                                   [density](const TCopy &each) { return each.Density == density; });
    return copy == m_copies.end() ? none : copy->Image;
}

void TCanvas::KeepCopies(double density)
{
    std::erase_if(m_copies, [this](const TCopy &copy) { return copy.Density != m_density && copy.Density != m_kept; });
    if (density == 1.0 || m_image.isNull() || !DisplayImage(density).isNull())
        return;
    // Every design pixel, a last one cut in part too, has device pixels.
    const QSize size(static_cast<int>(std::ceil(m_image.width() * density - 1e-6)),
                     static_cast<int>(std::ceil(m_image.height() * density - 1e-6)));
    QImage dense = m_base.isNull() ? QImage(size, QImage::Format_RGB32)
                                   : m_base.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                         .convertToFormat(QImage::Format_RGB32);
    if (m_base.isNull())
        dense.fill(Qt::white);
    dense.setDevicePixelRatio(density);
    {
        QPainter painter(&dense);
        InDesignPixels(painter, density);
        for (const TDrawing &drawing : m_drawing)
            Redraw(painter, drawing, std::min(density, 1.0));
    }
    m_copies.push_back({density, std::move(dense)});
}

bool TCanvas::Blank() const
{
    if (m_drawing.empty())
        return true;
    const TDrawing &only = m_drawing.front();
    return m_drawing.size() == 1 && only.Kind == TDrawing::TKind::Rectangle && only.Area.contains(m_image.rect());
}

void TCanvas::Replay(QPainter &painter) const
{
    if (!m_base.isNull())
        painter.drawImage(QRect(0, 0, Width(), Height()), m_base);
    for (const TDrawing &drawing : m_drawing)
        Redraw(painter, drawing);
}

void TCanvas::Record(TDrawing drawing)
{
    for (TCopy &copy : m_copies) {
        QPainter painter(&copy.Image);
        InDesignPixels(painter, copy.Density);
        Redraw(painter, drawing, std::min(copy.Density, 1.0));
    }
    m_drawing.push_back(std::move(drawing));
}

// The device pixels that a design area touches, each at least in part; the
// last design pixel touches the last device pixel.
QRect TCanvas::DevicePixels(const QRect &design, double density)
{
    const auto first = [density](int at) { return static_cast<int>(std::floor(at * density + 1e-6)); };
    const auto last = [density](int at) { return static_cast<int>(std::ceil((at + 1) * density - 1e-6)) - 1; };
    return QRect(QPoint(first(design.left()), first(design.top())),
                 QPoint(last(design.right()), last(design.bottom())));
}

// Qt scales a painter by an image's ratio only above 1.
void TCanvas::InDesignPixels(QPainter &painter, double density)
{
    const double applied = painter.deviceTransform().m11();
    if (applied != density)
        painter.scale(density / applied, density / applied);
}

// Drawn in the bitmap's own coordinates on a painter scaled by the density
// (or a printer's or picture's scale); the outlines, dots and text cover the
// same design pixels as in the bitmap, with smooth edges. On the display copy
// below density 1 a design pixel is less than a device pixel: outlines and
// dots then take one whole device pixel, and lines at least one, or they
// would fade or vanish.
void TCanvas::Redraw(QPainter &painter, const TDrawing &drawing, double density) const
{
    const bool reduced = density < 1.0;
    painter.save();
    const QRect &area = drawing.Area;
    // A design pixel's centre, where the aliased line runs.
    const QPointF centre(0.5, 0.5);
    switch (drawing.Kind) {
    case TDrawing::TKind::Rectangle: {
        const QColor pen = colour::ToColor(drawing.Pen);
        painter.fillRect(area, colour::ToColor(drawing.Brush));
        if (reduced) {
            const QRect device = DevicePixels(area, density);
            painter.resetTransform();
            painter.fillRect(device, colour::ToColor(drawing.Brush));
            painter.fillRect(QRect(device.left(), device.top(), device.width(), 1), pen);
            painter.fillRect(QRect(device.left(), device.bottom(), device.width(), 1), pen);
            painter.fillRect(QRect(device.left(), device.top(), 1, device.height()), pen);
            painter.fillRect(QRect(device.right(), device.top(), 1, device.height()), pen);
            break;
        }
        painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), pen);
        painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), pen);
        painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), pen);
        painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), pen);
        break;
    }
    case TDrawing::TKind::Line:
        painter.setRenderHint(QPainter::Antialiasing);
        // A design pixel's centre, as the aliased line in the bitmap runs.
        painter.translate(centre);
        if (reduced) {
            QPen pen = CanvasPen(drawing.Pen, 1);
            pen.setWidthF(std::max(static_cast<double>(drawing.PenWidth), 1.0 / density));
            painter.setPen(pen);
        } else {
            painter.setPen(CanvasPen(drawing.Pen, drawing.PenWidth));
        }
        painter.drawLine(area.topLeft(), drawing.To);
        break;
    case TDrawing::TKind::Text: {
        QFont font = m_font;
        font.setStyleStrategy(QFont::PreferAntialias);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(TextArea(m_image, area.left(), area.top()), Qt::AlignLeft | Qt::AlignTop, drawing.Text);
        break;
    }
    case TDrawing::TKind::Pixel:
        if (reduced) {
            painter.resetTransform();
            const QPointF at = (QPointF(area.topLeft()) + centre) * density;
            painter.fillRect(QRect(static_cast<int>(at.x()), static_cast<int>(at.y()), 1, 1),
                             colour::ToColor(drawing.Pen));
        } else {
            painter.fillRect(area, colour::ToColor(drawing.Pen));
        }
        break;
    }
    painter.restore();
}

} // namespace curve
