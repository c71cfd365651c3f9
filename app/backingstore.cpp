#include "app/backingstore.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

const char *const kReservedProperty = "acidoraReservedBuffer";
const char *const kAheadProperty = "acidoraBufferAhead";

qint64 Area(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

// The buffer for a window of `size` that may soon be `coming`: the one
// reserved while it holds that; otherwise the whole screen where the window
// is large enough to keep it, and a quarter more each way than `coming`.
QSize Reservation(const QSize &size, const QSize &coming, const QSize &reserved, const QSize &screen)
{
    // Below half of the buffer Qt would make a smaller one at once.
    const auto keeps = [&size](const QSize &buffer) { return 2 * Area(size) > Area(buffer); };
    if (coming.width() <= reserved.width() && coming.height() <= reserved.height() && keeps(reserved))
        return reserved;
    const QSize ahead = coming * 5 / 4;
    return keeps(ahead.expandedTo(screen)) ? ahead.expandedTo(screen) : ahead;
}

// A few steps more of a drag, when the next buffer is made.
QSize Soon(const QSize &size)
{
    return size * 17 / 16;
}

// Null where nothing is to be done.
QBackingStore *Store(QWidget *window, QSize &screen)
{
    QBackingStore *store = window->backingStore();
    const QScreen *shown = window->screen();
    if (!store || !shown || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    screen = shown->size();
    return store;
}

// True when a new buffer was made.
bool Reserve(QWidget *window, const QSize &coming)
{
    QSize screen;
    QBackingStore *store = Store(window, screen);
    if (!store)
        return false;
    const QSize before = window->property(kReservedProperty).toSize();
    const QSize reserved = Reservation(window->size(), coming, before, screen);
    window->setProperty(kReservedProperty, reserved);
    // The window's own size is given back at its next repaint, which is a
    // whole one after a resize; the buffer stays.
    if (store->size() != reserved)
        store->resize(reserved);
    return reserved != before;
}

} // namespace

void ReserveBackingStore(QWidget *window)
{
    Reserve(window, window->size());
    QSize screen;
    if (!Store(window, screen) || window->property(kAheadProperty).toBool())
        return;
    const QSize size = window->size();
    const QSize reserved = window->property(kReservedProperty).toSize();
    if (Reservation(size, Soon(size), reserved, screen) == reserved)
        return;
    // Made and painted on once in idle time, so that the step that would
    // outgrow the buffer does not wait for a new one's pages.
    window->setProperty(kAheadProperty, true);
    QTimer::singleShot(0, window, [window] {
        window->setProperty(kAheadProperty, false);
        if (window->isVisible() && Reserve(window, Soon(window->size())))
            window->repaint();
    });
}
