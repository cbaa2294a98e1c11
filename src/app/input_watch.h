#pragma once

#include <QObject>

// Tells, once the event loop is idle again, that the user has done something: a key, a click, the
// wheel, a drop, input-method text, or a dialog closing. Bursts of input make one notice.
class InputWatch : public QObject {
    Q_OBJECT

public:
    // Watches every event of the application.
    explicit InputWatch(QObject *parent);

signals:
    void userActed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_queued = false;
};
