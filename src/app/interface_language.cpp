#include "app/interface_language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
InterfaceLanguage g_running = InterfaceLanguage::Japanese;

bool installTranslation(QApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(name, folder))
        return QApplication::installTranslator(translator);
    delete translator;
    return false;
}
} // namespace

InterfaceLanguage runningLanguage()
{
    return g_running;
}

void useLanguage(QApplication &app, InterfaceLanguage language)
{
    g_running = language;
    tables::setCurrentLanguage(language);
    switch (language) {
    case InterfaceLanguage::Japanese:
        // The program speaks Japanese whatever the desktop's language, and so should Qt's own texts
        // (file dialog, edit menus, standard buttons).
        installTranslation(app, QStringLiteral("qtbase_ja"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        break;
    case InterfaceLanguage::English:
        // Qt's own texts are English without a translation.
        installTranslation(app, QStringLiteral("aldervale_en"), QStringLiteral(":/i18n"));
        break;
    }
}
