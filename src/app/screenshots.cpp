#include "app/screenshots.h"

#include "app/main_window.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

namespace {
bool grabTo(QWidget &widget, const QString &path)
{
    QApplication::processEvents();
    return widget.grab().save(path);
}
} // namespace

bool writeScreenshots(MainWindow &window, const QString &dir)
{
    QDir().mkpath(dir);
    window.show();
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    bool ok = true;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        ok = grabTo(window, QDir(dir).filePath(QStringLiteral("page-%1.png").arg(i + 1))) && ok;
    }
    pages->setCurrentIndex(0);
    return ok;
}
