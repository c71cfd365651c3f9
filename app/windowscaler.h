#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

class QMenuBar;
class TImage;
class TScaledView;
class TfTitration;

// Fitting the window to the screen, zoom, resizing and full screen: only the
// view scales; the controls, rows, drop and curve image keep their design
// pixels. At scale 1 in the designed window size the client area is the
// window's central widget itself (see windowscaler.cpp for the two states).
class TWindowScaler : public QObject
{
    Q_OBJECT
public:
    // The window's central widget is its client area; the menu bar stands
    // above it, and the live image repaints alone in the view.
    TWindowScaler(TfTitration *window, QMenuBar *menu, TImage *liveImage);

    // The client area, in either state.
    QWidget *Client() const { return m_client; }
    double Scale() const;
    void SetScale(double scale);
    void FitToScreen();
    void OpenAtScale(double requested);
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    void ToggleFullScreen();

    // The window's own resize and state-change handlers pass them on.
    void Resized();
    void StateChanged();

Q_SIGNALS:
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

    TfTitration *m_window;
    QMenuBar *m_menu;
    TImage *m_liveImage;
    QPointer<QWidget> m_client;
    TScaledView *m_view = nullptr;
    double m_requestedScale = 0.0;
    bool m_maximisedBeforeFullScreen = false;
};
