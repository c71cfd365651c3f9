// The window is in one of two states:
// - plain: at scale 1 in the designed window size the client area is the
//   window's central widget, exactly as designed;
// - scaled: the client area sits in a TScaledView, the central widget, which
//   shows it at a scale with every control at its design-pixel geometry.
// Any other size than the designed one (a resize, maximised, full screen) or
// a scale other than 1 moves the window into the view (ShowInView). Back at
// scale 1 in the designed size it goes plain again (ShowPlain), deferred to
// the next turn of the event loop so that the size has settled; the view is
// deleted later, as its own signal may have led there.
#include "app/windowscaler.h"

#include "app/backingstore.h"
#include "app/editfield.h"
#include "app/scaledview.h"
#include "chemistry/numconv.h"
#include "common/geometry.h"
#include "common/viewscale.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Only a real display has a screen to fit; every other platform (offscreen,
// minimal, vnc...) is treated as having none.
bool HasScreenToFit()
{
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb"_s || platform == u"wayland"_s;
}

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

TWindowScaler::TWindowScaler(QMainWindow *window, QMenuBar *menu, TImage *liveImage,
                             std::function<void()> createNativeWindow)
    : QObject(window), m_window(window), m_menu(menu), m_liveImage(liveImage),
      m_createNativeWindow(std::move(createNativeWindow)), m_client(window->centralWidget())
{}

double TWindowScaler::Scale() const
{
    return m_view ? m_view->Scale() : 1.0;
}

void TWindowScaler::SetScale(double scale)
{
    scale = std::clamp(scale, viewscale::kMinScale, viewscale::kMaxScale);
    if (m_window->isMaximized() || m_window->isFullScreen()) {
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
    const QSize outer = viewscale::ScaledSize(geometry::kClientSize, scale) + QSize(0, MenuBarHeight());
    m_window->resize(outer);
    // Before the window is shown its frame is not known yet ("--scale F"):
    // the client area and the menu bar at least lie on the screen.
    if (HasScreenToFit() && m_window->screen())
        m_window->move(viewscale::KeepOnScreen(m_window->screen()->availableGeometry(), outer.grownBy(WindowFrame()),
                                               m_window->pos()));
}

void TWindowScaler::OpenAtScale(double requested)
{
    m_requestedScale = requested;
    const double scale = std::min(requested, LargestScale());
    SetScale(scale);
    if (HasScreenToFit() && m_window->screen() && !m_window->isVisible()) {
        // Said once the frame is known and the window shown (eventFilter).
        LookAgainWhenShown();
        return;
    }
    SayScaleLimit(scale);
}

void TWindowScaler::SayScaleLimit(double scale)
{
    const viewscale::TLimitedScale limited =
        viewscale::LimitToScreen(m_requestedScale, scale, chemistry::Regional().decimal);
    if (!limited.Message.isEmpty())
        Q_EMIT ScaleLimited(limited.Message);
}

void TWindowScaler::ToggleFullScreen()
{
    if (m_window->isFullScreen()) {
        if (m_maximisedBeforeFullScreen)
            m_window->showMaximized();
        else
            m_window->showNormal();
    } else {
        m_maximisedBeforeFullScreen = m_window->isMaximized();
        m_window->showFullScreen();
    }
}

void TWindowScaler::StateChanged()
{
    // Back in a window of its own size: the area fills it again.
    if (m_view && !m_window->isMaximized() && !m_window->isFullScreen()) {
        m_view->SetZoom(0.0);
        // The window's own size comes back after the state: look once it has.
        QTimer::singleShot(0, this, [this] {
            if (m_view && Scale() == 1.0)
                PlainWhenDesigned();
        });
    }
}

void TWindowScaler::FitToScreen()
{
    if (!HasScreenToFit() || !m_window->screen())
        return;
    const viewscale::TPlacement placement =
        viewscale::PlaceOnScreen(m_window->screen()->availableGeometry(), AroundClient(), geometry::kClientSize,
                                 QPoint(geometry::kWindowLeft, geometry::kWindowTop));
    if (placement.Scale != Scale())
        SetScale(placement.Scale);
    m_window->move(placement.TopLeft);
    if (!m_window->isVisible())
        LookAgainWhenShown();
}

void TWindowScaler::LookAgainWhenShown()
{
    m_createNativeWindow();
    m_window->windowHandle()->installEventFilter(this);
}

void TWindowScaler::ZoomIn()
{
    SetScale(std::min(viewscale::ZoomIn(Scale()), LargestScale()));
}

void TWindowScaler::ZoomOut()
{
    SetScale(viewscale::ZoomOut(Scale()));
}

void TWindowScaler::ZoomReset()
{
    SetScale(std::min(1.0, LargestScale()));
}

double TWindowScaler::LargestScale() const
{
    if (!HasScreenToFit() || !m_window->screen())
        return viewscale::kMaxScale;
    return viewscale::ScreenScale(m_window->screen()->availableGeometry(), AroundClient(), geometry::kClientSize);
}

int TWindowScaler::MenuBarHeight() const
{
    return m_menu->sizeHint().height();
}

QSize TWindowScaler::DesignedWindowSize() const
{
    return geometry::kClientSize + QSize(0, MenuBarHeight());
}

QMargins TWindowScaler::WindowFrame() const
{
    return m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
}

QMargins TWindowScaler::AroundClient() const
{
    return WindowFrame() + QMargins(0, MenuBarHeight(), 0, 0);
}

void TWindowScaler::ShowInView()
{
    if (m_view)
        return;
    QWidget *client = m_client;
    // A control of the client area had the keys: the view takes them over,
    // or after the menu bar they would go to no control at all.
    const bool keys = client->focusWidget() && client->focusWidget()->hasFocus();
    const TQuietFocusMove focus(client);
    // Outside the window it would lose the window's font.
    client->setFont(m_window->font());
    m_window->takeCentralWidget();
    m_view = new TScaledView(client, m_window);
    // The live curve, far from the drop and the flask, repaints on its own.
    m_view->ShowThrough(m_liveImage);
    connect(m_view, &TScaledView::ScaleChanged, this, [this](double scale) {
        if (scale == 1.0)
            PlainWhenDesigned();
    });
    m_window->setCentralWidget(m_view);
    m_view->show();
    if (keys)
        m_view->setFocus(Qt::OtherFocusReason);
}

void TWindowScaler::PlainWhenDesigned()
{
    // Back to exactly the designed window: the plain window again, once the
    // size has settled.
    if (m_window->size() == DesignedWindowSize())
        QTimer::singleShot(0, this, [this] {
            if (m_view && Scale() == 1.0 && m_window->size() == DesignedWindowSize() && !m_window->isMaximized() &&
                !m_window->isFullScreen())
                ShowPlain();
        });
}

void TWindowScaler::ShowPlain()
{
    if (!m_view)
        return;
    TScaledView *view = m_view;
    m_view = nullptr;
    {
        const TQuietFocusMove focus(view->Client());
        m_window->takeCentralWidget();
        QWidget *client = view->TakeClient();
        m_window->setCentralWidget(client);
        // Inheriting the window's font again, as designed.
        client->setFont(QFont());
        client->show();
    }
    // It may be the view whose signal led here.
    view->deleteLater();
}

void TWindowScaler::Resized()
{
    // Any other size than the designed one shows the client area scaled.
    if (m_window->size() == DesignedWindowSize())
        return;
    ReserveBackingStore(m_window);
    if (!m_view)
        ShowInView();
}

bool TWindowScaler::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *handle = m_window->windowHandle();
    if (watched != handle || event->type() != QEvent::Expose || !handle->isExposed())
        return QObject::eventFilter(watched, event);
    handle->removeEventFilter(this);
    if (m_requestedScale > 0.0) {
        // "--scale F": as asked, or as far as the screen allows with the real frame.
        const double scale = std::min(m_requestedScale, LargestScale());
        if (scale < Scale())
            SetScale(scale);
        SayScaleLimit(scale);
        return QObject::eventFilter(watched, event);
    }
    // Now with the real frame; a window that fits stays where it is.
    const viewscale::TPlacement placement = viewscale::PlaceOnScreen(
        m_window->screen()->availableGeometry(), AroundClient(), geometry::kClientSize, m_window->pos());
    if (placement.Scale < Scale()) {
        SetScale(placement.Scale);
        m_window->move(placement.TopLeft);
    } else if (placement.TopLeft != m_window->pos()) {
        m_window->move(placement.TopLeft);
    }
    return QObject::eventFilter(watched, event);
}
