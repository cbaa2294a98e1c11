/*
 * Shows a hint for a control in the status bar as the pointer moves over it, and clears the bar
 * over chosen page and group backgrounds. The constructor walks the window once, matching object
 * names against two tables: the hint table and the clearing list. It installs itself as an event
 * filter on each match, or on the viewport when the match is a scroll area. eventFilter then sees
 * only mouse moves on those widgets and never consumes them, so the controls still get every
 * event. Widgets created after construction are not watched.
 */
#include "app/status_hints.h"

#include "pages/editor_section.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QSet>
#include <QStatusBar>
#include <QWidget>

namespace {

// Pairs an object name with its untranslated hint; QT_TRANSLATE_NOOP only marks the text for
// extraction under the "StatusHints" context, and hintFor translates it when it is shown.
struct Hint {
    const char *objectName;
    const char *text;
};

// Looked up by a linear scan in which the first entry with a matching name wins, so a name listed
// twice would only ever show its first text; several names may share one text.
const Hint kHints[] = {
    {"ButtonStatus2",
     QT_TRANSLATE_NOOP("StatusHints", "レベル,経験値,HP,MP,力,素早さ,体力,魔力を最大にする<->戻す")},
    {"ButtonStatus3", QT_TRANSLATE_NOOP("StatusHints", "ジョブレベル,アビリティポイントを変更する")},
    {"ButtonMagicAll", QT_TRANSLATE_NOOP("StatusHints", "使用可能魔法を全てにする<->戻す")},
    {"Button1", QT_TRANSLATE_NOOP("StatusHints", "全ての状態をチェックする<->解除する")},
    {"ButtonStatus4", QT_TRANSLATE_NOOP("StatusHints", "現在捕らえているモンスターを変更する")},
    {"ButtonEqu6", QT_TRANSLATE_NOOP("StatusHints", "装備可能なアイテムを変更する")},
    {"ButtonEqu1", QT_TRANSLATE_NOOP("StatusHints", "装備を変更する")},
    {"ButtonEqu2", QT_TRANSLATE_NOOP("StatusHints", "装備を変更する")},
    {"ButtonEqu3", QT_TRANSLATE_NOOP("StatusHints", "装備を変更する")},
    {"ButtonEqu4", QT_TRANSLATE_NOOP("StatusHints", "装備を変更する")},
    {"ButtonEqu5", QT_TRANSLATE_NOOP("StatusHints", "装備を変更する")},
    {"ButtonCmd5", QT_TRANSLATE_NOOP("StatusHints", "覚えているアビリティを変更する")},
    {"ButtonCmd1", QT_TRANSLATE_NOOP("StatusHints", "コマンドを変更する")},
    {"ButtonCmd2", QT_TRANSLATE_NOOP("StatusHints", "コマンドを変更する")},
    {"ButtonCmd3", QT_TRANSLATE_NOOP("StatusHints", "コマンドを変更する")},
    {"ButtonCmd4", QT_TRANSLATE_NOOP("StatusHints", "コマンドを変更する")},
    // One step of the history, like every other edit.
    {"ButtonStatusAll",
     QT_TRANSLATE_NOOP("StatusHints",
                       "現在表示しているページの内容を全てファイルの内容に戻す(元に戻すで取り消せる)")},
    {"ButtonName1", QT_TRANSLATE_NOOP("StatusHints", "名前を変更する")},
    {"ButtonName2", QT_TRANSLATE_NOOP("StatusHints", "名前を変更する")},
    {"ButtonName3", QT_TRANSLATE_NOOP("StatusHints", "名前を変更する")},
    {"ButtonName4", QT_TRANSLATE_NOOP("StatusHints", "名前を変更する")},
    {"ButtonName5", QT_TRANSLATE_NOOP("StatusHints", "名前を変更する")},
    {"ButtonName6", QT_TRANSLATE_NOOP("StatusHints", "全員の名前を標準に戻す")},
    {"ButtonItem1", QT_TRANSLATE_NOOP("StatusHints", "全てのアイテムを下の数だけ所持する")},
    {"NumberEditItem", QT_TRANSLATE_NOOP("StatusHints", "ダブルクリックで99個<->0個にする")},
    {"ButtonItem2", QT_TRANSLATE_NOOP("StatusHints", "実際に手に入らないアイテム,個数が0個のアイテムを除く")},
    {"ButtonItem3", QT_TRANSLATE_NOOP("StatusHints", "所持しているアイテムを戻す")},
    {"ButtonParty1",
     QT_TRANSLATE_NOOP("StatusHints", "習得しているジョブを全てチェックする<->解除する<->戻す")},
    {"ButtonParty2", QT_TRANSLATE_NOOP("StatusHints", "大事なものを全てチェックする<->解除する<->戻す")},
    {"ButtonParty3", QT_TRANSLATE_NOOP("StatusHints", "習得している魔法を変更する")},
    {"ButtonParty4", QT_TRANSLATE_NOOP("StatusHints", "開けた宝箱を変更する")},
    {"ButtonEx2", QT_TRANSLATE_NOOP("StatusHints", "現在のキャラクタの位置を変更する")},
    {"ButtonEx1", QT_TRANSLATE_NOOP("StatusHints", "全ての乗り物を現在地の周りに集める")},
    // The keyboard opens the same dialog.
    {"ListBoxParty", QT_TRANSLATE_NOOP("StatusHints", "ダブルクリックかEnter,F2でアイテムを変更する")},
    // The counters' fields cycle on a double-click as the buttons do on a press.
    {"NumberEditParty3", QT_TRANSLATE_NOOP("StatusHints", "ダブルクリックで最大にする<->0にする<->戻す")},
    {"NumberEditParty4", QT_TRANSLATE_NOOP("StatusHints", "ダブルクリックで最大にする<->0にする<->戻す")},
    {"NumberEditParty5", QT_TRANSLATE_NOOP("StatusHints", "ダブルクリックで最大にする<->0にする<->戻す")},
    {"NumberEditParty6", QT_TRANSLATE_NOOP("StatusHints", "ダブルクリックで最大にする<->0にする<->戻す")},
    {"NumberEditParty7", QT_TRANSLATE_NOOP("StatusHints", "ダブルクリックで最大にする<->0にする<->戻す")},
};

// Moving over these (their own background, not a control inside them) clears the status bar.
const char *const kClearing[] = {
    "TabSheet1",          "TabSheet2",          "TabSheet3",          "RadioGroupChara", "GroupBoxEqu",
    "GroupBoxCmd",        "GroupBoxMagic",      "GroupBoxItem",       "GroupBoxName",    "GroupBoxCho",
    "GroupBoxBlac",       "GroupBoxDrag",       "GroupBoxMar",        "GroupBoxShip",    "GroupBoxAir",
    "CheckListBoxStatus", "CheckListBoxParty1", "CheckListBoxParty2",
};

// Qt delivers moves to a list's viewport, not to the list.
QWidget *mouseTarget(QWidget *widget)
{
    // Over a list, moves arrive at the viewport. Watching the viewport and, in the clearing case,
    // storing it in m_clearing lets eventFilter recognise the widget the event is delivered to.
    if (auto *scrollArea = qobject_cast<QAbstractScrollArea *>(widget))
        return scrollArea->viewport();
    return widget;
}

// Bare layout containers and page sections have no content of their own: the pointer over one is
// over the background.
bool isBackground(const QWidget *widget)
{
    // The metaObject comparison matches a plain QWidget only, not any subclass, so every real
    // control counts as content; EditorSection and its subclasses count as background too.
    return widget->metaObject() == &QWidget::staticMetaObject || qobject_cast<const EditorSection *>(widget);
}

} // namespace

// tr here uses the class's own context, "StatusHints", which is the same context the table's
// QT_TRANSLATE_NOOP marks use, so the translation is found.
QString StatusHints::hintFor(const QString &objectName)
{
    for (const Hint &hint : kHints) {
        if (objectName == QLatin1String(hint.objectName))
            return tr(hint.text);
    }
    return {};
}

// Names in table order, duplicates kept, so a test can check each against the built window.
QStringList StatusHints::hintedNames()
{
    QStringList names;
    for (const Hint &hint : kHints)
        names << QLatin1String(hint.objectName);
    return names;
}

QStringList StatusHints::clearingNames()
{
    QStringList names;
    for (const char *name : kClearing)
        names << QLatin1String(name);
    return names;
}

// Parenting to root ties this filter's lifetime to the window's, so it is deleted together with
// the widgets it watches.
StatusHints::StatusHints(QWidget *root, QStatusBar *statusBar) : QObject(root), m_statusBar(statusBar)
{
    // One walk over the window's widgets, not one per name: the window holds hundreds.
    QSet<QString> hinted;
    for (const Hint &hint : kHints)
        hinted.insert(QLatin1String(hint.objectName));
    QSet<QString> clearing;
    for (const char *name : kClearing)
        clearing.insert(QLatin1String(name));
    // findChildren searches recursively, so controls nested in pages and groups are found; unnamed
    // widgets never match either table.
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            continue;
        if (clearing.contains(name))
            m_clearing.insert(mouseTarget(widget));
        // A clearing widget is watched as well as recorded: without the filter its moves would
        // never reach eventFilter.
        if (clearing.contains(name) || hinted.contains(name))
            watch(widget);
    }
}

void StatusHints::watch(QWidget *widget)
{
    QWidget *target = mouseTarget(widget);
    // Without mouse tracking, moves arrive only while a button is held.
    target->setMouseTracking(true);
    target->installEventFilter(this);
}

bool StatusHints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    auto *target = static_cast<QWidget *>(watched);
    // m_clearing holds mouse targets, so a list's viewport is found here, not the list itself.
    if (m_clearing.contains(target)) {
        // A move that an inner control did not take arrives here too; it only clears over background.
        const auto *move = static_cast<QMouseEvent *>(event);
        // childAt works in target's coordinates and returns the deepest child; null means the
        // pointer is over target itself, which also clears.
        QWidget *hit = target->childAt(move->position().toPoint());
        if (!hit || isBackground(hit))
            m_statusBar->clearMessage();
        return false;
    }
    // For a viewport the hint belongs to the scroll area that owns it, whose name is the one in
    // the table.
    QWidget *control = target;
    if (auto *scrollArea = qobject_cast<QAbstractScrollArea *>(target->parentWidget());
        scrollArea && scrollArea->viewport() == target)
        control = scrollArea;
    // Only hinted or clearing widgets are watched, and clearing ones return above, so a hint is
    // always found here; the text stays after the pointer leaves until another watched widget
    // replaces or clears it.
    m_statusBar->showMessage(hintFor(control->objectName()));
    return false;
}
