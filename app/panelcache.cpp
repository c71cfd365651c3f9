#include "app/panelcache.h"

#include "app/devicepixels.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The solid colour that the widget is painted on: that of the nearest
// ancestor that fills its background. None for a patterned or see-through one.
std::optional<QRgb> ColourBeneath(const QWidget *widget)
{
    for (const QWidget *below = widget ? widget->parentWidget() : nullptr; below; below = below->parentWidget()) {
        if (!below->autoFillBackground() && !below->isWindow())
            continue;
        const QBrush &brush = below->palette().brush(below->backgroundRole());
        if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
            return std::nullopt;
        return brush.color().rgb();
    }
    return std::nullopt;
}

class TPanelCacheStyle final : public QProxyStyle
{
public:
    // A style of its own, of the application's kind: a proxy owns its base.
    TPanelCacheStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_PanelLineEdit || !DrawCopy(option, painter, widget))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    struct TLook
    {
        QSize size;
        int scale;
        State state;
        qint64 palette;
        QRgb beneath;
        int lineWidth;
        int midLineWidth;
        int features;
        QImage::Format format;
        bool operator==(const TLook &) const = default;
    };
    struct TCopy
    {
        TLook look;
        QImage image;
    };

    bool DrawCopy(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        const QTransform device = painter->deviceTransform();
        const std::optional<QRgb> beneath = ColourBeneath(widget);
        // Only where each pixel falls on a whole number of whole device pixels,
        // as at scale 1 and 2: there the copy is what direct drawing makes.
        const qreal scale = device.m11();
        const QPointF origin = device.map(QPointF(option->rect.topLeft()));
        const QPoint at(static_cast<int>(std::round(origin.x())), static_cast<int>(std::round(origin.y())));
        if (!frame || !beneath || device.type() > QTransform::TxScale || device.m22() != scale || scale < 1.0 ||
            scale != std::round(scale) || origin != QPointF(at) || painter->opacity() != 1.0 ||
            painter->compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        const QPaintDevice *target = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
        const QImage::Format format = target && target->devType() == QInternal::Image
                                          ? static_cast<const QImage *>(target)->format()
                                          : QImage::Format_ARGB32_Premultiplied;
        const TLook look{option->rect.size(),
                         static_cast<int>(scale),
                         option->state,
                         option->palette.cacheKey(),
                         *beneath,
                         frame->lineWidth,
                         frame->midLineWidth,
                         static_cast<int>(frame->features),
                         format};
        const QImage &copy = Copy(look, *frame, widget);
        if (copy.isNull())
            return false;
        DrawOnDevicePixels(*painter, at, copy);
        return true;
    }

    const QImage &Copy(const TLook &look, const QStyleOptionFrame &frame, const QWidget *widget) const
    {
        for (const TCopy &made : m_copies)
            if (made.look == look)
                return made.image;
        // A handful of looks in use at a time: fields, focused or not, read-only or not.
        if (m_copies.size() >= kMaxCopies)
            m_copies.erase(m_copies.begin());
        QImage image(look.size * look.scale, look.format);
        if (!image.isNull()) {
            image.fill(look.beneath);
            QStyleOptionFrame at(frame);
            at.rect = QRect(QPoint(0, 0), look.size);
            QPainter painter(&image);
            painter.scale(look.scale, look.scale);
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &at, &painter, widget);
        }
        m_copies.push_back({look, image});
        return m_copies.back().image;
    }

    static constexpr std::size_t kMaxCopies = 32;
    mutable std::vector<TCopy> m_copies;
};

} // namespace

QStyle *PanelCacheStyle()
{
    // One for all the fields, for as long as the application runs.
    static TPanelCacheStyle *const style = [] {
        auto *made = new TPanelCacheStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}
