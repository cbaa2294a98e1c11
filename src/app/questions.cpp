/*
 * Routes each of the editor's questions through one helper, ask, which builds a question box
 * titled "確認", adds the given choices as buttons in their order and turns the pressed button back
 * into its index. Each public function supplies only the text, the choices, and which index is the
 * default and which the escape, then maps that index to its answer. The language notice alone
 * builds its own box, with fixed text in both languages.
 */
#include "app/questions.h"

#include "app/shown_names.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <initializer_list>
#include <utility>

namespace {
// Exists only to give these strings a translation context of their own, named Questions.
struct Questions {
    Q_DECLARE_TR_FUNCTIONS(Questions)
};

using Choice = std::pair<QString, QMessageBox::ButtonRole>;

// Asks text with the choices as buttons, in order; returns the index of the one pressed, or the
// escape choice's index when the box is closed otherwise.
int ask(QWidget *parent, const QString &text, std::initializer_list<Choice> choices, int defaultChoice,
        int escapeChoice, const QStringList &details = {})
{
    QMessageBox box(QMessageBox::Question, Questions::tr("確認"), text, QMessageBox::NoButton, parent);
    if (!details.isEmpty())
        box.setDetailedText(details.join(QLatin1Char('\n')));
    showAsPlainText(box);
    QList<QPushButton *> buttons;
    for (const Choice &choice : choices)
        buttons.append(box.addButton(choice.first, choice.second));
    // defaultChoice and escapeChoice must each index a choice, since buttons holds exactly one
    // entry per choice.
    box.setDefaultButton(buttons[defaultChoice]);
    box.setEscapeButton(buttons[escapeChoice]);
    box.exec();
    // A box closed without a listed button gives no index (-1), so the escape choice is returned.
    // For example, Esc on the save question gives 2, which is Cancel.
    const qsizetype pressed = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return pressed < 0 ? escapeChoice : int(pressed);
}
} // namespace

SaveEditsAnswer askToSaveEdits(QWidget *parent, const QStringList &details)
{
    const int pressed = ask(parent, Questions::tr("変更を保存しますか？"),
                            {{Questions::tr("保存"), QMessageBox::AcceptRole},
                             {Questions::tr("保存しない"), QMessageBox::DestructiveRole},
                             {Questions::tr("キャンセル"), QMessageBox::RejectRole}},
                            0, 2, details);
    // The indexes follow the order of the choices above, so any index other than 0 or 1 is Cancel.
    return pressed == 0   ? SaveEditsAnswer::Save
           : pressed == 1 ? SaveEditsAnswer::Discard
                          : SaveEditsAnswer::Cancel;
}

bool askToOverwrite(QWidget *parent, const QString &path, const QStringList &details)
{
    // Cancel is the default: overwriting loses the other program's writing.
    return ask(parent,
               Questions::tr("ファイル %1 は他のプログラムによって変更されています。上書きしますか？")
                   .arg(shownPath(path)),
               {{Questions::tr("上書き"), QMessageBox::AcceptRole},
                {Questions::tr("キャンセル"), QMessageBox::RejectRole}},
               1, 1, details) == 0;
}

bool askToOverwriteSlot(QWidget *parent, int slot)
{
    // slot is counted from 0 but shown from 1, so slot 0 asks about セーブデータ1.
    return ask(parent, Questions::tr("セーブデータ%1を上書きしますか？").arg(slot + 1),
               {{Questions::tr("上書き"), QMessageBox::AcceptRole},
                {Questions::tr("キャンセル"), QMessageBox::RejectRole}},
               1, 1) == 0;
}

bool askToClearSlot(QWidget *parent, int slot, bool lastSave)
{
    // The slot number is filled in only after the text is chosen, so both texts share the single
    // %1.
    const QString text =
        lastSave ? Questions::tr(
                       "セーブデータ%1を消去しますか？\n"
                       "最後のセーブデータです。消去すると、このファイルにはセーブデータがなくなります。")
                 : Questions::tr("セーブデータ%1を消去しますか？");
    return ask(parent, text.arg(slot + 1),
               {{Questions::tr("消去"), QMessageBox::DestructiveRole},
                {Questions::tr("キャンセル"), QMessageBox::RejectRole}},
               1, 1) == 0;
}

bool askToReload(QWidget *parent, const QString &path)
{
    // Unlike the overwrite question, reloading is the default (0), while closing the box still
    // cancels (1).
    return ask(parent,
               Questions::tr("ファイル %1 は他のプログラムによって変更されました。読み込み直しますか？")
                   .arg(shownPath(path)),
               {{Questions::tr("読み込み直す"), QMessageBox::AcceptRole},
                {Questions::tr("キャンセル"), QMessageBox::RejectRole}},
               0, 1) == 0;
}

void tellLanguageAtNextStart(QWidget *parent)
{
    // In both languages whatever the running one: the reader may have chosen the language they read.
    QMessageBox box(QMessageBox::Information, QStringLiteral("言語 / Language"),
                    QStringLiteral("言語の変更は次回の起動から有効になります。\n"
                                   "The new language takes effect the next time the editor starts."),
                    QMessageBox::Ok, parent);
    box.exec();
}
