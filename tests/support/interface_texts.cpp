/*
 * Gathers the texts a window shows and finds controls that are cut short or overlap. shownTexts
 * walks root and all its descendants, hidden or not, and addTextsOf reads each widget by its kind.
 * Menus and menu bars hand their actions to addActions, and japaneseTexts filters the list with
 * hasJapanese. cutOrOverlappingTexts looks only at visible widgets that are not parts of item
 * views, combo boxes or tab bars. It measures each against its text with cutText, then compares
 * the screen rectangles of every pair of controls.
 */
#include "support/interface_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

namespace support {

namespace {

// Widgets without an objectName are named by their class.
QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                          : widget->objectName();
}

void addActions(QStringList &texts, const QString &where, const QList<QAction *> &actions)
{
    for (const QAction *action : actions) {
        // A submenu's entry goes by the submenu's name.
        const QObject *named = action->menu() ? static_cast<const QObject *>(action->menu()) : action;
        // An unnamed action or submenu is reported under where, the name of the menu or bar
        // holding it.
        const QString name = named->objectName().isEmpty() ? where : named->objectName();
        QStringList own{action->text(), action->toolTip(), action->statusTip()};
        own.removeDuplicates(); // an action's tooltip is its text unless set
        for (const QString &text : std::as_const(own)) {
            if (!text.isEmpty())
                texts << QStringLiteral("%1: %2").arg(name, text);
        }
    }
}

// A widget can match several of the casts below, and each match adds its texts. Menu actions go
// into texts at once, ahead of the widget's own texts, which are added at the end.
void addTextsOf(QStringList &texts, const QWidget *widget)
{
    const QString where = nameOf(widget);
    QStringList own;
    // Only windows give a title, as a child's windowTitle is not shown.
    if (widget->isWindow())
        own << widget->windowTitle();
    own << widget->toolTip() << widget->whatsThis() << widget->statusTip();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        own << label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        own << button->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        own << box->title();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            own << combo->itemText(i);
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        own << edit->text() << edit->placeholderText();
    if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            own << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    // A QListWidget is also an item view. The else keeps its items from being read a second time
    // through its model; for other views, only column 0 of the model is read.
    if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            own << list->item(i)->text() << list->item(i)->toolTip();
    } else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model()) {
        // Views on models of their own, such as the history's list of steps.
        const QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row)
            own << model->data(model->index(row, 0)).toString();
    }
    if (const auto *box = qobject_cast<const QMessageBox *>(widget))
        own << box->text() << box->informativeText() << box->detailedText();
    if (const auto *menu = qobject_cast<const QMenu *>(widget)) {
        own << menu->title();
        addActions(texts, where, menu->actions());
    }
    if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
        addActions(texts, where, bar->actions());
    // Empty texts are dropped, so unset tooltips and titles add nothing.
    for (const QString &text : std::as_const(own)) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1: %2").arg(where, text);
    }
}

// Controls whose place is worked out by their own parent, not by a layout of ours.
bool isPartOfAnotherControl(const QWidget *widget)
{
    // The walk stops at the window. Anything inside an item view, combo box or tab bar is placed
    // by that control, and so is a tab bar itself.
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(parent) || qobject_cast<const QComboBox *>(parent) ||
            qobject_cast<const QTabBar *>(parent))
            return true;
        if (parent->isWindow())
            break;
    }
    return qobject_cast<const QTabBar *>(widget) != nullptr;
}

// Only these kinds are compared for overlap; group boxes and tab widgets are not among them.
bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLabel *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget);
}

// Returns the text that does not fit, or empty when it fits or the widget is of no kind measured
// here. Push buttons need their text's width plus 8: a text 60 wide in a button 67 wide is cut.
QString cutText(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        // Push buttons only need room for their text; the style's wider default is not a cut.
        if (button->width() < button->fontMetrics().horizontalAdvance(button->text()) + 8)
            return button->text();
        return {};
    }
    if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)) {
        const auto *button = static_cast<const QAbstractButton *>(widget);
        // Check boxes and radio buttons need their full size hint, indicator and text together.
        return button->width() < button->sizeHint().width() ? button->text() : QString();
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // Word-wrapped labels are left alone, since they can break their lines.
        if (!label->wordWrap() && label->width() < label->sizeHint().width())
            return label->text();
        return {};
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        const int title = box->fontMetrics().horizontalAdvance(box->title());
        // A group box title needs its own width plus 16.
        return box->width() < title + 16 ? box->title() : QString();
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return cutComboEntry(combo);
    if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
        // Tabs squeezed below the room they ask for are elided or scrolled.
        const QTabBar *bar = tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            // When the whole bar asks for more than it has, the first tab is named. Otherwise the
            // first tab narrower than its text plus 8 is named.
            if (bar->sizeHint().width() > bar->width() ||
                bar->tabRect(i).width() < bar->fontMetrics().horizontalAdvance(tabs->tabText(i)) + 8)
                return tabs->tabText(i);
        }
        return {};
    }
    if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
        if (list->isWrapping()) {
            // Columns side by side: each entry must fit its cell.
            for (int i = 0; i < list->count(); ++i) {
                if (list->gridSize().isValid() &&
                    list->gridSize().width() < list->fontMetrics().horizontalAdvance(list->item(i)->text()))
                    return list->item(i)->text();
            }
        } else if (list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                   list->viewport()->width() < list->sizeHintForColumn(0)) {
            // A too-narrow single column with no scroll bar has no one item to name, so the
            // message points at its widest line.
            return QStringLiteral("its longest line");
        }
        return {};
    }
    return {};
}

} // namespace

// Checks UTF-16 units against three Unicode ranges: CJK punctuation, hiragana and katakana
// (U+3000–30FF); CJK ideographs with extension A (U+3400–9FFF); and half- and full-width forms
// (U+FF00–FFEF).
bool hasJapanese(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

QStringList shownTexts(const QWidget *root, bool (*skip)(const QWidget *widget))
{
    QStringList texts;
    // Root comes first, then every descendant in findChildren's order. skip is asked per widget,
    // so skipping a widget does not skip its children.
    QList<const QWidget *> widgets{root};
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *widget : std::as_const(widgets)) {
        if (!skip || !skip(widget))
            addTextsOf(texts, widget);
    }
    return texts;
}

QStringList japaneseTexts(const QWidget *root, bool (*skip)(const QWidget *widget))
{
    QStringList found;
    for (const QString &text : shownTexts(root, skip)) {
        if (hasJapanese(text))
            found << text;
    }
    return found;
}

QString cutComboEntry(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // For each entry the style is asked how wide a closed combo box must be to show a text of that
    // size, frame and arrow included. The first entry that needs more than the current width is
    // returned.
    for (int i = 0; i < combo->count(); ++i) {
        const QSize text(combo->fontMetrics().horizontalAdvance(combo->itemText(i)),
                         combo->fontMetrics().height());
        if (combo->width() <
            combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width())
            return combo->itemText(i);
    }
    return {};
}

QStringList cutOrOverlappingTexts(const QWidget *root)
{
    QStringList problems;
    QList<const QWidget *> controls;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        // ButtonStatusAll is skipped both for cuts and for overlap.
        if (!widget->isVisible() || isPartOfAnotherControl(widget) ||
            widget->objectName() == QLatin1String("ButtonStatusAll"))
            continue;
        if (const QString cut = cutText(widget); !cut.isEmpty())
            problems << QStringLiteral("%1: \"%2\" is cut short").arg(nameOf(widget), cut);
        if (isControl(widget))
            controls << widget;
    }
    // Each pair is compared once, with j > i. Rectangles are in global coordinates, so controls
    // under different parents compare, and a control and one inside it never count as overlapping.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect first(controls[i]->mapToGlobal(QPoint(0, 0)), controls[i]->size());
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i]))
                continue;
            const QRect second(controls[j]->mapToGlobal(QPoint(0, 0)), controls[j]->size());
            if (first.intersects(second))
                problems << QStringLiteral("%1 overlaps %2").arg(nameOf(controls[i]), nameOf(controls[j]));
        }
    }
    return problems;
}

} // namespace support
