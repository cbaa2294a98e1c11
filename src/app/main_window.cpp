#include "app/main_window.h"

MainWindow::MainWindow(const QString &, QWidget *parent) : QMainWindow(parent) {}
void MainWindow::openFile(const QString &) {}
