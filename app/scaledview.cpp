#include "app/scaledview.h"

#include "app/image.h"
#include "common/viewscale.h"

#include <QFocusEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool TakesTab(const QWidget *widget, const QWidget *client)
{
    return widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisibleTo(client);
}

bool LeavesTheWindow(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void TClientProxy::Park()
{
    // Forgotten without a focus-out: the control has had its focus-out already.
    if (QWidget *focused = widget() ? widget()->focusWidget() : nullptr) {
        m_parked = focused;
        focused->clearFocus();
    }
}

QWidget *TClientProxy::TabStop(bool first) const
{
    QWidget *client = widget();
    QWidget *stop = client;
    do
        stop = first ? stop->nextInFocusChain() : stop->previousInFocusChain();
    while (stop != client && !TakesTab(stop, client));
    return stop == client ? nullptr : stop;
}

void TClientProxy::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QWidget *client = this->widget();
    const QRect exposed = (option->exposedRect & rect()).toAlignedRect();
    const QRegion device = painter->paintEngine() ? painter->paintEngine()->systemClip() : QRegion();
    if (!client || !client->isVisible() || exposed.isEmpty() || device.isEmpty()) {
        QGraphicsProxyWidget::paint(painter, option, widget);
        return;
    }
    // The repainted device pixels in the client's own, a pixel more all
    // round for the rounding.
    const QTransform toClient = painter->deviceTransform().inverted();
    QRegion region;
    for (const QRect &rect : device)
        region += toClient.mapRect(QRectF(rect)).toAlignedRect().adjusted(-1, -1, 1, 1);
    region &= exposed;
    if (!region.isEmpty())
        client->render(painter, region.boundingRect().topLeft(), region);
}

bool TClientProxy::focusNextPrevChild(bool next)
{
    QWidget *client = widget();
    if (!client)
        return QGraphicsProxyWidget::focusNextPrevChild(next);
    QWidget *before = client->focusWidget();
    if (QGraphicsProxyWidget::focusNextPrevChild(next) && client->focusWidget() != before)
        return true;
    // Past the last control the chain starts again, as in a window.
    QWidget *wrapped = TabStop(next);
    if (!wrapped)
        return false;
    wrapped->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TClientProxy::focusInEvent(QFocusEvent *event)
{
    QWidget *client = widget();
    const Qt::FocusReason reason = event->reason();
    if (!client || reason == Qt::MouseFocusReason) {
        // The click itself gives the focus to the control under it.
        updateMicroFocus();
        return;
    }
    if (!client->focusWidget() && reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
        // Back from the menu bar to where the focus was; at first activation to the first tab stop.
        QWidget *target = m_parked ? m_parked.data() : TabStop(true);
        m_parked = nullptr;
        if (target)
            target->setFocus(reason);
        return;
    }
    QGraphicsProxyWidget::focusInEvent(event);
}

// Above the client area; takes no mouse button, no focus and no hover, so
// that every event goes on to the control beneath.
class TScaledView::TPictureItem final : public QGraphicsItem
{
public:
    explicit TPictureItem(TImage *image) : m_image(image)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(1);
    }
    TImage *Image() const { return m_image; }
    QRectF boundingRect() const override { return m_image ? QRectF(QPointF(), QSizeF(m_image->size())) : QRectF(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (m_image && m_image->isVisible())
            m_image->Paint(*painter);
    }
    void Resized() { prepareGeometryChange(); }

private:
    QPointer<TImage> m_image;
};

TScaledView::TScaledView(QWidget *client, QWidget *parent) : QGraphicsView(parent), m_clientSize(client->size())
{
    setObjectName(u"scaledView"_s);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setBackgroundBrush(palette().window());
    setAlignment(Qt::AlignCenter);
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_clientSize)));
    // Pop-ups of the controls become windows of their own, not scene items.
    client->setWindowFlag(Qt::BypassGraphicsProxyWidget, true);
    InstallViewAccessibility();
    m_proxy = new TClientProxy;
    m_proxy->setWidget(client);
    // No window frame of the scene's own around it.
    m_proxy->setWindowFlags(Qt::Widget);
    m_proxy->setPos(0, 0);
    m_scene.addItem(m_proxy);
    setScene(&m_scene);
}

TScaledView::~TScaledView()
{
    // The client area goes with the scene, after the items.
    ForgetPictures();
    setScene(nullptr);
}

void TScaledView::ForgetPictures()
{
    for (const std::unique_ptr<TPictureItem> &item : m_pictures) {
        m_scene.removeItem(item.get());
        if (TImage *image = item->Image()) {
            image->removeEventFilter(this);
            image->ShowThrough(nullptr);
        }
    }
    m_pictures.clear();
}

void TScaledView::ShowThrough(TImage *image)
{
    auto item = std::make_unique<TPictureItem>(image);
    Place(*item);
    m_scene.addItem(item.get());
    image->installEventFilter(this);
    image->ShowThrough(item.get());
    m_pictures.push_back(std::move(item));
}

void TScaledView::Place(TPictureItem &item)
{
    item.Resized();
    item.setPos(item.Image()->mapTo(Client(), QPoint(0, 0)));
    item.setVisible(item.Image()->isVisibleTo(Client()));
    item.update();
}

bool TScaledView::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
        for (const std::unique_ptr<TPictureItem> &item : m_pictures)
            if (item->Image() == watched)
                Place(*item);
    return QGraphicsView::eventFilter(watched, event);
}

QWidget *TScaledView::TakeClient()
{
    ForgetPictures();
    QWidget *client = m_proxy->widget();
    m_proxy->setWidget(nullptr);
    if (client) {
        client->setWindowFlag(Qt::BypassGraphicsProxyWidget, false);
        client->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
    return client;
}

void TScaledView::SetPreferredScale(double scale)
{
    m_preferred = scale;
    Rescale();
}

void TScaledView::SetZoom(double scale)
{
    m_zoom = scale;
    Rescale();
}

void TScaledView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    Rescale();
}

void TScaledView::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    // A parked control leaves the scene with no focus item: back from the
    // menu bar the keys would go nowhere.
    if (!m_scene.focusItem() && m_proxy->widget())
        m_proxy->setFocus(event->reason());
}

void TScaledView::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    if (!LeavesTheWindow(event->reason()))
        m_proxy->Park();
}

void TScaledView::Rescale()
{
    double scale = viewscale::FitScale(viewport()->size(), m_clientSize);
    // Less than a pixel to spare: the size was made for the preferred scale.
    const int longest = std::max(m_clientSize.width(), m_clientSize.height());
    if (m_preferred > 0.0 && m_preferred <= scale && (scale - m_preferred) * longest < 1.0)
        scale = m_preferred;
    if (m_zoom > 0.0 && m_zoom < scale)
        scale = m_zoom;
    if (scale == m_scale && transform().m11() == scale)
        return;
    m_scale = scale;
    setTransform(QTransform::fromScale(scale, scale));
    Q_EMIT ScaleChanged(scale);
}
