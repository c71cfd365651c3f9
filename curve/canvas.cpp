#include "curve/canvas.h"

#include "common/colour.h"

#include <QPainter>
#include <QPen>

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

} // namespace

TCanvas::TCanvas()
{
    m_font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    m_font.setPixelSize(13);
    // Aliased like the lines: every pixel is black or untouched.
    m_font.setStyleStrategy(QFont::NoAntialias);
}

void TCanvas::SetImage(const QImage &image)
{
    m_image = image.convertToFormat(QImage::Format_RGB32);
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
}

void TCanvas::Line(int x1, int y1, int x2, int y2)
{
    if (!m_image.isNull()) {
        QPainter painter(&m_image);
        painter.setPen(CanvasPen(m_penColour, m_penWidth));
        painter.drawLine(x1, y1, x2, y2);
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
    painter.drawText(QRect(x, y, m_image.width() + 1000, m_image.height() + 1000), Qt::AlignLeft | Qt::AlignTop, text);
}

std::int32_t TCanvas::Pixel(int x, int y) const
{
    if (!m_image.valid(x, y))
        return -1;
    return colour::FromRgb(m_image.pixel(x, y));
}

void TCanvas::SetPixel(int x, int y, std::int32_t bgr)
{
    if (m_image.valid(x, y))
        m_image.setPixel(x, y, colour::ToRgb(bgr));
}

} // namespace curve
