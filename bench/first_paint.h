#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// Shared by the two start-up programs, so that the editor and the bare window are timed alike: the
// moment the first window has painted.
namespace bench {

// Prints CLOCK_MONOTONIC in nanoseconds once the watched window has painted, and ends the process
// there: what follows (the event loop, tear-down) is no part of starting.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            // Let the paint finish first; the stamp follows right after it.
            QWidget *widget = static_cast<QWidget *>(watched);
            widget->removeEventFilter(this);
            const bool handled = QObject::eventFilter(watched, event);
            QMetaObject::invokeMethod(this, &FirstPaint::stamp, Qt::QueuedConnection);
            return handled;
        }
        return false;
    }

private:
    static void stamp()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
    }
};

} // namespace bench
