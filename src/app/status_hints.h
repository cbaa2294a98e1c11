#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

class QStatusBar;
class QWidget;

// Explains the window's buttons in the status bar while the pointer moves over them, and clears the
// text over page and group backgrounds. Every other control leaves the text as it is.
class StatusHints : public QObject {
    Q_OBJECT

public:
    // Finds the hinted and clearing controls among root's descendants by object name.
    StatusHints(QWidget *root, QStatusBar *statusBar);

    // The hint of a control, or an empty string when it has none.
    static QString hintFor(const QString &objectName);
    // Every name the hint table explains / every name over whose background the text clears. Each
    // must name exactly one control of the built window (a test walks them).
    static QStringList hintedNames();
    static QStringList clearingNames();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *widget);

    QStatusBar *m_statusBar;
    QSet<QObject *> m_clearing;
};
