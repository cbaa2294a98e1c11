// The floor of the start-up figures: a bare Qt window with one Japanese label.

#include "app/ui_font.h"
#include "first_paint.h"

#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    chooseUiFont(app); // the editor's own font
    QLabel label(QStringLiteral("アルダーヴェイル セーブデータ改造ツール"));
    bench::FirstPaint firstPaint;
    label.installEventFilter(&firstPaint);
    label.show();
    return app.exec();
}
