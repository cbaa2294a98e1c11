#pragma once

#include <QMainWindow>

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(const QString &settingsPath, QWidget *parent = nullptr);
    void openFile(const QString &path);
};
