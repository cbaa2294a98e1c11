#pragma once

#include <QWidget>

class SaveDocument;

// A small tool window beside the editor listing the steps of the edit history; choosing a step goes
// back or forward to it. Closing it announces closed(), so the menu entry that shows it follows.
class HistoryWindow : public QWidget {
    Q_OBJECT

public:
    HistoryWindow(SaveDocument *document, QWidget *parent);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
};
