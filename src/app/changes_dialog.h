#pragma once

#include <QDialog>
#include <QStringList>

// A list of changes (describeChanges) in a window of its own: 変更点を表示 and ファイルと比較.
class ChangesDialog : public QDialog {
    Q_OBJECT

public:
    ChangesDialog(const QString &title, const QString &heading, const QStringList &lines,
                  QWidget *parent = nullptr);

    static void run(QWidget *parent, const QString &title, const QString &heading, const QStringList &lines);
};
