#include "app/application_setup.h"

#include "app/ui_font.h"

#include <QApplication>

void setUpApplication(QApplication &app, InterfaceLanguage language)
{
    QApplication::setApplicationName(QStringLiteral("aldervale-editor"));
    QApplication::setOrganizationName(QStringLiteral("Aldervale"));
    QApplication::setApplicationVersion(QStringLiteral(ALDERVALE_VERSION));
    // Lets a desktop find the menu entry and its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("aldervale-editor"));
    chooseUiFont(app);
    useLanguage(app, language);
}
