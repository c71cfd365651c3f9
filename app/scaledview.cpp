#include "app/scaledview.h"

#include "app/backingstore.h"
#include "app/editfield.h"
#include "app/image.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "common/geometry.h"
#include "common/viewscale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <QWindow>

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

// Only a real display has a screen to fit; offscreen and minimal have none.
bool HasScreenToFit()
{
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb"_s || platform == u"wayland"_s;
}

const QSize kClientSize(geometry::kClientWidth, geometry::kClientHeight);

// For a screen reader the view holds one child, the client area, which is a
// window of its own inside the scene (accessibility.cpp leads it back up to
// the view). Without these the controls cannot be reached from the main window.
class TViewAccessible final : public QAccessibleWidget
{
public:
    explicit TViewAccessible(TScaledView *view) : QAccessibleWidget(view, QAccessible::Pane) {}
    int childCount() const override { return Client() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && Client() ? QAccessible::queryAccessibleInterface(Client()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && Client() && child->object() == Client() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *client = child(0);
        return client && client->rect().contains(x, y) ? client : nullptr;
    }

private:
    QWidget *Client() const { return static_cast<TScaledView *>(widget())->Client(); }
};

QAccessibleInterface *ScaledViewAccessible(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<TScaledView *>(object))
        return new TViewAccessible(view);
    return nullptr;
}

void AccessibleView()
{
    static const bool installed = [] {
        QAccessible::installFactory(ScaledViewAccessible);
        return true;
    }();
    Q_UNUSED(installed);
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
    AccessibleView();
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

double TfTitration::Scale() const
{
    return m_view ? m_view->Scale() : 1.0;
}

void TfTitration::SetScale(double scale)
{
    scale = std::clamp(scale, viewscale::kMinScale, viewscale::kMaxScale);
    if (isMaximized() || isFullScreen()) {
        // The window keeps its state and size; the area inside it scales.
        ShowInView();
        m_view->SetZoom(scale);
        return;
    }
    if (scale == 1.0) {
        ShowPlain();
    } else {
        ShowInView();
        m_view->SetPreferredScale(scale);
    }
    const QSize outer = viewscale::ScaledSize(kClientSize, scale) + QSize(0, MenuBarHeight());
    resize(outer);
    // Before the window is shown its frame is not known yet ("--scale F"):
    // the client area and the menu bar at least lie on the screen.
    if (HasScreenToFit() && screen())
        move(viewscale::KeepOnScreen(screen()->availableGeometry(), outer.grownBy(WindowFrame()), pos()));
}

void TfTitration::OpenAtScale(double requested)
{
    m_requestedScale = requested;
    const double scale = std::min(requested, LargestScale());
    SetScale(scale);
    if (HasScreenToFit() && screen() && !isVisible()) {
        // Said once the frame is known and the window shown (eventFilter).
        create();
        windowHandle()->installEventFilter(this);
        return;
    }
    SayScaleLimit(scale);
}

void TfTitration::SayScaleLimit(double scale)
{
    const viewscale::TLimitedScale limited =
        viewscale::LimitToScreen(m_requestedScale, scale, chemistry::Regional().decimal);
    if (!limited.Message.isEmpty())
        Q_EMIT ScaleLimited(limited.Message);
}

void TfTitration::ToggleFullScreen()
{
    if (isFullScreen()) {
        if (m_maximisedBeforeFullScreen)
            showMaximized();
        else
            showNormal();
    } else {
        m_maximisedBeforeFullScreen = isMaximized();
        showFullScreen();
    }
}

void TfTitration::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Back in a window of its own size: the area fills it again.
    if (event->type() == QEvent::WindowStateChange && m_view && !isMaximized() && !isFullScreen()) {
        m_view->SetZoom(0.0);
        // The window's own size comes back after the state: look once it has.
        QTimer::singleShot(0, this, [this] {
            if (m_view && Scale() == 1.0)
                PlainWhenDesigned();
        });
    }
}

void TfTitration::FitToScreen()
{
    if (!HasScreenToFit() || !screen())
        return;
    const viewscale::TPlacement placement =
        viewscale::PlaceOnScreen(screen()->availableGeometry(), WindowFrame() + QMargins(0, MenuBarHeight(), 0, 0),
                                 kClientSize, QPoint(geometry::kWindowLeft, geometry::kWindowTop));
    if (placement.Scale != Scale())
        SetScale(placement.Scale);
    move(placement.TopLeft);
    if (!isVisible()) {
        // The frame is known once the window is on the screen: look again then.
        create();
        windowHandle()->installEventFilter(this);
    }
}

void TfTitration::ZoomIn()
{
    SetScale(std::min(viewscale::ZoomIn(Scale()), LargestScale()));
}

void TfTitration::ZoomOut()
{
    SetScale(viewscale::ZoomOut(Scale()));
}

void TfTitration::ZoomReset()
{
    SetScale(std::min(1.0, LargestScale()));
}

double TfTitration::LargestScale() const
{
    if (!HasScreenToFit() || !screen())
        return viewscale::kMaxScale;
    return viewscale::ScreenScale(screen()->availableGeometry(), WindowFrame() + QMargins(0, MenuBarHeight(), 0, 0),
                                  kClientSize);
}

void TfTitration::CreateZoomActions()
{
    auto action = [this](const char *name, const QList<QKeySequence> &keys, void (TfTitration::*zoom)()) {
        auto *item = new QAction(this);
        item->setObjectName(QLatin1String(name));
        item->setShortcuts(keys);
        addAction(item);
        connect(item, &QAction::triggered, this, [this, zoom] { Guarded([this, zoom] { (this->*zoom)(); }); });
    };
    action("aZoomIn", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           &TfTitration::ZoomIn);
    action("aZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TfTitration::ZoomOut);
    action("aZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &TfTitration::ZoomReset);
    action("aFullScreen", {QKeySequence(Qt::Key_F11)}, &TfTitration::ToggleFullScreen);
}

int TfTitration::MenuBarHeight() const
{
    return mMenu->sizeHint().height();
}

QSize TfTitration::DesignedWindowSize() const
{
    return kClientSize + QSize(0, MenuBarHeight());
}

QMargins TfTitration::WindowFrame() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

namespace {

// Moving the client area between the window and the view takes the focus
// from its control and gives it back: no editing done for that.
class TQuietFocusMove
{
public:
    explicit TQuietFocusMove(QWidget *client) : m_focused(client->focusWidget())
    {
        for (TEdit *field : client->findChildren<TEdit *>())
            m_blockers.push_back(std::make_unique<QSignalBlocker>(field));
        m_hadFocus = m_focused && m_focused->hasFocus();
    }
    ~TQuietFocusMove()
    {
        if (m_hadFocus && m_focused)
            m_focused->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> m_focused;
    bool m_hadFocus = false;
    std::vector<std::unique_ptr<QSignalBlocker>> m_blockers;
};

} // namespace

void TfTitration::ShowInView()
{
    if (m_view)
        return;
    QWidget *client = centralWidget();
    // A control of the client area had the keys: the view takes them over,
    // or after the menu bar they would go to no control at all.
    const bool keys = client->focusWidget() && client->focusWidget()->hasFocus();
    const TQuietFocusMove focus(client);
    // Outside the window it would lose the window's font.
    client->setFont(font());
    takeCentralWidget();
    m_view = new TScaledView(client, this);
    // The live curve, far from the drop and the flask, repaints on its own.
    m_view->ShowThrough(imCurve);
    connect(m_view, &TScaledView::ScaleChanged, this, [this](double scale) {
        if (scale == 1.0)
            PlainWhenDesigned();
    });
    setCentralWidget(m_view);
    m_view->show();
    if (keys)
        m_view->setFocus(Qt::OtherFocusReason);
}

void TfTitration::PlainWhenDesigned()
{
    // Back to exactly the designed window: the plain window again, once the
    // size has settled.
    if (size() == DesignedWindowSize())
        QTimer::singleShot(0, this, [this] {
            if (m_view && Scale() == 1.0 && size() == DesignedWindowSize() && !isMaximized() && !isFullScreen())
                ShowPlain();
        });
}

void TfTitration::ShowPlain()
{
    if (!m_view)
        return;
    TScaledView *view = m_view;
    m_view = nullptr;
    {
        const TQuietFocusMove focus(view->Client());
        takeCentralWidget();
        QWidget *client = view->TakeClient();
        setCentralWidget(client);
        // Inheriting the window's font again, as designed.
        client->setFont(QFont());
        client->show();
    }
    // It may be the view whose signal led here.
    view->deleteLater();
}

void TfTitration::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Any other size than the designed one shows the client area scaled.
    if (size() != DesignedWindowSize()) {
        ReserveBackingStore(this);
        if (!m_view)
            ShowInView();
    }
}

bool TfTitration::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed() &&
        m_requestedScale > 0.0) {
        windowHandle()->removeEventFilter(this);
        // "--scale F": as asked, or as far as the screen allows with the real frame.
        const double scale = std::min(m_requestedScale, LargestScale());
        if (scale < Scale())
            SetScale(scale);
        SayScaleLimit(scale);
    } else if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        // Now with the real frame; a window that fits stays where it is.
        const viewscale::TPlacement placement = viewscale::PlaceOnScreen(
            screen()->availableGeometry(), WindowFrame() + QMargins(0, MenuBarHeight(), 0, 0), kClientSize, pos());
        if (placement.Scale < Scale()) {
            SetScale(placement.Scale);
            move(placement.TopLeft);
        } else if (placement.TopLeft != pos()) {
            move(placement.TopLeft);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
