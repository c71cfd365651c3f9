#pragma once

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>

#include <memory>
#include <vector>

class TImage;

// The client area inside the scene. Focus moves as it does in a plain
// window: Tab wraps round from the last control to the first, a click gives
// the focus to what it lands on, and a focus that left for another control of
// the window (the menu bar) is given back quietly, with no focus-out on its return.
class TClientProxy : public QGraphicsProxyWidget
{
    Q_OBJECT
public:
    using QGraphicsProxyWidget::QGraphicsProxyWidget;
    // The focus has gone to a control outside the view.
    void Park();

    // Renders the controls under the region being repainted, not under
    // the rectangle around it: two small changes far apart stay small.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QWidget *TabStop(bool first) const;
    QPointer<QWidget> m_parked;
};

// Shows the designed client area at a scale, centred, with a plain margin
// where the aspect differs. Every control keeps its design-pixel geometry;
// only the view scales. Pop-ups, menus and tooltips of the controls open as
// windows of their own, at the system's normal size.
class TScaledView : public QGraphicsView
{
    Q_OBJECT
public:
    // Takes the client area, which has no parent.
    TScaledView(QWidget *client, QWidget *parent);
    ~TScaledView() override;

    QWidget *Client() const { return m_proxy->widget(); }
    // Gives the client area back, without a parent; the view is then empty.
    QWidget *TakeClient();
    double Scale() const { return m_scale; }
    // The scale to keep while the client area at that scale fits the view
    // with less than a pixel to spare; otherwise the view fits the area.
    void SetPreferredScale(double scale);
    // In a maximised or full-screen window: the area at this scale, or at
    // the scale that fits where that is smaller; 0 fits it to the view.
    void SetZoom(double scale);
    // The view draws this picture of the client area itself, at its own
    // density: a picture that changes often, far from other changing
    // controls, then repaints alone.
    void ShowThrough(TImage *image);

Q_SIGNALS:
    void ScaleChanged(double scale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void Rescale();

    class TPictureItem;
    void Place(TPictureItem &item);
    void ForgetPictures();

    QGraphicsScene m_scene;
    std::vector<std::unique_ptr<TPictureItem>> m_pictures;
    TClientProxy *m_proxy = nullptr;
    QSize m_clientSize;
    double m_scale = 1.0;
    double m_preferred = 0.0;
    double m_zoom = 0.0;
};

// For a screen reader the view holds one child, the client area
// (accessibility.cpp); installed once, by the first view.
void InstallViewAccessibility();
