#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class QMainWindow;
class QMenuBar;
class TImage;
class TScaledView;

// Fitting the window to the screen, zoom, resizing and full screen: only the
// view scales; the controls, rows, drop and curve image keep their design
// pixels. At scale 1 in the designed window size the client area is the
// window's central widget itself (see windowscaler.cpp for the two states).
class TWindowScaler : public QObject
{
    Q_OBJECT
public:
    // The window's central widget is its client area; the menu bar stands
    // above it, and the live image repaints alone in the view. The window
    // creates its native window when asked, to learn the frame.
    TWindowScaler(QMainWindow *window, QMenuBar *menu, TImage *liveImage, std::function<void()> createNativeWindow);

    // The client area, plain or in the scaled view; the window's
    // centralWidget() is the view while the window is scaled.
    QWidget *Client() const { return m_client; }
    double Scale() const;
    // Shows the client area at this scale, within 0.5 ... 3, and gives the
    // window the size for it.
    void SetScale(double scale);
    // On a real display: scale 1 at the designed place where the whole window
    // fits the screen, else the largest scale that fits, wholly on the screen.
    void FitToScreen();
    // "--scale F": at F, or at the largest scale that fits the screen where
    // F does not; then ScaleLimited says so.
    void OpenAtScale(double requested);
    // Ctrl++ (Ctrl+=), Ctrl+- and Ctrl+0, as far as the screen allows; in a
    // maximised or full-screen window the area inside it scales.
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    // F11: full screen, at the largest scale that fits, and back.
    void ToggleFullScreen();

    // The window's own resize and state-change handlers pass them on.
    void Resized();
    void StateChanged();

Q_SIGNALS:
    // The line for standard error when "--scale F" was more than the screen allows.
    void ScaleLimited(const QString &line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SayScaleLimit(double scale);
    // Looks again once the window is on the screen with its real frame.
    void LookAgainWhenShown();
    double LargestScale() const;
    int MenuBarHeight() const;
    QSize DesignedWindowSize() const;
    // Unknown (none) until the window is on the screen.
    QMargins WindowFrame() const;
    // The window's frame and the menu bar: all round the client area.
    QMargins AroundClient() const;
    void ShowInView();
    void ShowPlain();
    void PlainWhenDesigned();

    QMainWindow *m_window;
    QMenuBar *m_menu;
    TImage *m_liveImage;
    std::function<void()> m_createNativeWindow;
    QPointer<QWidget> m_client;
    TScaledView *m_view = nullptr;
    double m_requestedScale = 0.0;
    bool m_maximisedBeforeFullScreen = false;
};
