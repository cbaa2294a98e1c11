#include "app/ui_font.h"

#include <QApplication>
#include <QFontDatabase>

void chooseUiFont(QApplication &app)
{
    for (const QString &family : {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP")}) {
        if (QFontDatabase::families().contains(family)) {
            QFont font(family);
            font.setPixelSize(12);
            app.setFont(font);
            return;
        }
    }
}
