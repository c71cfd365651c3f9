#include "app/backingstore.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {

const char *const kReservedProperty = "acidoraReservedBuffer";

qint64 Area(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

} // namespace

void ReserveBackingStore(QWidget *window)
{
    QBackingStore *store = window->backingStore();
    const QScreen *screen = window->screen();
    if (!store || !screen || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QSize size = window->size();
    QSize reserved = window->property(kReservedProperty).toSize();
    // Below half of the buffer Qt would make a smaller one at once.
    const auto keeps = [&size](const QSize &buffer) { return 2 * Area(size) > Area(buffer); };
    if (size.width() > reserved.width() || size.height() > reserved.height() || !keeps(reserved)) {
        // The whole screen where the window is large enough to keep it, and
        // a quarter more each way than the window, for the steps to come.
        const QSize ahead = size * 5 / 4;
        reserved = keeps(ahead.expandedTo(screen->size())) ? ahead.expandedTo(screen->size()) : ahead;
    }
    window->setProperty(kReservedProperty, reserved);
    // The window's own size is given back at its next repaint, which is a
    // whole one after a resize; the buffer stays.
    if (store->size() != reserved)
        store->resize(reserved);
}
