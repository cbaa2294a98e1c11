#include "app/shown_names.h"

#include "save/escaped_text.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>

QString shownPath(const QString &path)
{
    return save::escapeControls(QDir::toNativeSeparators(path));
}

QString menuCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString titleText(QString text)
{
    return text.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

void showAsPlainText(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    // The box passes its format on to the main text only; the informative line has a label of its own,
    // made by setInformativeText.
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
}
