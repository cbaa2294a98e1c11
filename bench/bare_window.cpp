// The floor of the start-up figures: a bare Qt window with one Japanese label.

#include "first_paint.h"

#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    bench::chooseUiFont(app);
    QLabel label(QStringLiteral("アルダーヴェイル セーブデータ改造ツール"));
    bench::FirstPaint firstPaint;
    label.installEventFilter(&firstPaint);
    label.show();
    return app.exec();
}
