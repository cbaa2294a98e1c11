// The editor's start as main() does it (application set-up, then the main window), with the settings
// file of argv[1] (auto-load on), up to the first paint of the main window.

#include "first_paint.h"

#include "app/application_setup.h"
#include "app/main_window.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    if (argc < 2)
        return 2;
    MainWindow window(QString::fromLocal8Bit(argv[1]));
    bench::FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
