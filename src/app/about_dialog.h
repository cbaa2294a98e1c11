#pragma once

#include <QDialog>

// The version box: program, dates, author, and the mail and home page links.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    static QString authorName();
    static QString mailAddress();
    static QString homePage();
};
