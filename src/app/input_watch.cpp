/*
 * Installs itself as an application-wide event filter and turns user input into one queued
 * userActed() signal per burst.
 */
#include "app/input_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

InputWatch::InputWatch(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide: // a dialog closing, whether by the mouse, a key or code
        // Hide counts only for top-level windows, so hiding a child widget is not taken as the
        // user acting.
        if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            break;
        [[fallthrough]];
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::Drop:
        // Looked at once the event has been handled.
        if (!m_queued) {
            // m_queued stays set until the queued call runs, so every event before then shares
            // that one signal.
            m_queued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_queued = false;
                    emit userActed();
                },
                Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
