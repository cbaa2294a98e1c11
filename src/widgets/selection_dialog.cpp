/*
 * Builds a modal picker with four fixed lists and shows only the one a choose... function asks
 * for. It keeps a hexadecimal identifier field and the lists' selections in step in both
 * directions. Selecting a row writes the field, and the field's valueChanged makes
 * followIdentifier select the matching row in every list; m_following breaks that loop. The filter
 * field hides rows by folded name or by two-digit hex identifier, and its key filter sends Down
 * into the list and holds Return back when no row is in sight. One file-level size is shared by
 * every dialog: fitSize opens at it and done records it.
 */
#include "widgets/selection_dialog.h"

#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "widgets/dialog_buttons.h"
#include "widgets/number_edit.h"
#include "widgets/push_button.h"
#include "widgets/unused_entries.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Monsters and items are listed by the identifier itself, one row for each of the 256 values a
// quint8 can hold.
constexpr int kIdentifierRows = 256;
constexpr QSize kDesignedSize(249, 281);
// A double-click on the count field sets it to this value, or to 0 when it already holds it.
constexpr int kCountToggleValue = 99;
// Room a window manager's frame and title bar take around the dialog.
constexpr QSize kFrameAllowance(16, 48);

// Each row keeps the forms the filter compares with: its text folded, and its identifier as two
// lower-case hexadecimal digits (none in the destination list, whose answer is the row).
constexpr int kFoldedTextRole = Qt::UserRole;
constexpr int kHexRole = Qt::UserRole + 1;

// Invalid until a dialog closes or setRememberedSize is called; while invalid, fitSize opens the
// dialog at its smallest.
QSize g_rememberedSize;

// What the filter compares: compatibility forms (full-width letters and digits, half-width kana)
// made plain, case ignored, and hiragana as katakana, so "こけ" finds "コケネズミ".
QString foldForFilter(const QString &text)
{
    // NFKC turns full-width "Ａ" into "A" and half-width kana into full-width kana; case folding
    // then lets "A" match "a".
    QString folded = text.normalized(QString::NormalizationForm_KC).toCaseFolded();
    for (QChar &c : folded) {
        const char16_t u = c.unicode();
        // Each hiragana code point, the two iteration marks included, moves to its katakana
        // counterpart, which Unicode places 0x60 higher.
        if ((u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E)
            c = QChar(char16_t(u + 0x60));
    }
    return folded;
}

bool isHexDigits(QStringView text)
{
    // An empty string is not hex, so an empty filter never takes the identifier path.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}
} // namespace

SelectionDialog::SelectionDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(tr("捕らえているモンスター"));

    // Monster and item rows are their own identifiers. Ability rows go through
    // tables::abilityIdentifierOfRow. Destination rows carry no identifier, so the hex filter
    // never matches them.
    const auto rowIsIdentifier = [](int row) { return row; };
    m_monsters = makeList(
        QStringLiteral("ListBox1"), kIdentifierRows,
        [](int row) { return tables::monsterName(static_cast<quint8>(row)); }, rowIsIdentifier);
    m_items = makeList(
        QStringLiteral("ListBox2"), kIdentifierRows,
        [](int row) { return tables::itemName(static_cast<quint8>(row)); }, rowIsIdentifier,
        [](int row) { return tables::isPlaceholderItem(static_cast<quint8>(row)); });
    m_abilities = makeList(
        QStringLiteral("ListBox3"), tables::kAbilityRowCount,
        [](int row) { return tables::abilityName(static_cast<quint8>(tables::abilityIdentifierOfRow(row))); },
        tables::abilityIdentifierOfRow,
        [](int row) {
            return tables::isPlaceholderAbility(static_cast<quint8>(tables::abilityIdentifierOfRow(row)));
        });
    m_destinations =
        makeList(QStringLiteral("ListBox4"), tables::kDestinationCount, tables::destinationName, nullptr);

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("EditFilter"));
    m_filter->setPlaceholderText(tr("名前か番号で絞り込み"));
    m_filter->setClearButtonEnabled(true);
    // Key presses in the filter pass through eventFilter first, which handles Down, PageDown and
    // Return.
    m_filter->installEventFilter(this);
    connect(m_filter, &QLineEdit::textChanged, this, &SelectionDialog::applyFilter);

    m_identifierLabel = new QLabel(tr("種類"), this);
    m_identifierLabel->setObjectName(QStringLiteral("Label1"));
    // Identifiers run from 0 to 255 and are shown in hexadecimal, the same two-digit form the
    // filter compares with.
    m_identifier = new NumberEdit(255, this);
    m_identifier->setObjectName(QStringLiteral("NumberEdit1"));
    m_identifier->setAsHex(true);
    m_identifierLabel->setBuddy(m_identifier);

    m_countLabel = new QLabel(tr("個数"), this);
    m_countLabel->setObjectName(QStringLiteral("Label2"));
    m_countLabel->hide();
    // The count field and its label start hidden; only showCount brings them up.
    m_count = new NumberEdit(255, this);
    m_count->setObjectName(QStringLiteral("NumberEdit2"));
    m_count->hide();
    m_countLabel->setBuddy(m_count);

    QHBoxLayout *buttons = makeOkCancelRow(this, QStringLiteral("Button1"), QStringLiteral("Button2"));
    // The buttons are found again by the object names makeOkCancelRow gave them: Button1 is Cancel
    // and Button2 is OK.
    m_cancel = findChild<QPushButton *>(QStringLiteral("Button1"));
    m_ok = findChild<QPushButton *>(QStringLiteral("Button2"));

    // The filter and the list on top; below them the identifier field beside キャンセル and OK, then
    // the count field.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    // All four lists sit in the layout at stretch 1, but makeList hides each one, so only the list
    // showList picks takes room.
    for (QListWidget *list : {m_monsters, m_items, m_abilities, m_destinations})
        layout->addWidget(list, 1);
    // The identifier label and field go in front of the buttons, in the same row.
    buttons->insertWidget(0, m_identifierLabel);
    buttons->insertWidget(1, m_identifier);
    layout->addLayout(buttons);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(m_countLabel);
    countRow->addWidget(m_count);
    countRow->addStretch();
    layout->addLayout(countRow);

    // Every change of the identifier field, whether typed or set from a row, reselects the rows in
    // all lists.
    connect(m_identifier, &NumberEdit::valueChanged, this, &SelectionDialog::followIdentifier);
    connect(m_count, &NumberEdit::doubleClicked, this,
            [this] { m_count->setValue(m_count->value() == kCountToggleValue ? 0 : kCountToggleValue); });

    // Typing goes to the filter first; Down goes on into the list.
    m_filter->setFocus();
    setSizeGripEnabled(true);
    // The dialog is sized before any list is shown; showList and showCount size it again once they
    // change the minimum.
    fitSize();
}

QListWidget *SelectionDialog::makeList(const QString &name, int rows, QString (*text)(int row),
                                       int (*identifier)(int row), bool (*unused)(int row))
{
    auto *list = new QListWidget(this);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two columns filled top to bottom, scrolled sideways.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < rows; ++row) {
        auto *item = new QListWidgetItem(text(row), list);
        // The folded text is stored once per row, so each keystroke in the filter compares stored
        // strings instead of folding every name again.
        item->setData(kFoldedTextRole, foldForFilter(item->text()));
        if (identifier)
            item->setData(kHexRole, QStringLiteral("%1").arg(identifier(row), 2, 16, QLatin1Char('0')));
        if (unused && unused(row))
            showAsUnusedEntry(item, true);
    }
    // Room for two columns of the widest text.
    list->setMinimumWidth(2 * columnWidth(list) + 2 * list->frameWidth());
    list->hide();
    // Resizes of the viewport reach eventFilter, which refits the column grid.
    list->viewport()->installEventFilter(this);

    // Clicking a row, even the one already selected, and moving with the keyboard both count.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { takeIdentifierFromRow(list); });
    connect(list, &QListWidget::itemClicked, this, [this, list] { takeIdentifierFromRow(list); });
    // A double-click accepts only when the caller asked for it; otherwise it selects as a click
    // does.
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_confirmByDoubleClick)
            accept();
    });
    return list;
}

void SelectionDialog::showList(List list)
{
    const std::pair<List, QListWidget *> lists[] = {{List::Monsters, m_monsters},
                                                    {List::Items, m_items},
                                                    {List::Abilities, m_abilities},
                                                    {List::Destinations, m_destinations}};
    for (const auto &[kind, widget] : lists) {
        // The matching list is shown and placed after the filter in tab order; every other list is
        // hidden.
        widget->setVisible(kind == list);
        if (kind == list)
            setTabOrder(m_filter, widget);
    }
    // For destinations the answer is the row itself, so the identifier field and its label are
    // hidden.
    const bool byIdentifier = list != List::Destinations;
    m_identifierLabel->setVisible(byIdentifier);
    m_identifier->setVisible(byIdentifier);
    // A different list, or a hidden identifier field, changes the minimum size, so the dialog is
    // sized again.
    fitSize();
}

void SelectionDialog::setIdentifier(int identifier)
{
    // The field starts at 0, so a preset of 0 leaves its text unchanged and emits nothing;
    // comparing the text catches that case.
    const QString before = m_identifier->text();
    m_identifier->setValue(identifier);
    // An unchanged field announces nothing, but the preset row must still be selected.
    if (m_identifier->text() == before)
        followIdentifier();
}

int SelectionDialog::identifier() const
{
    return m_identifier->value();
}

void SelectionDialog::showCount(int count)
{
    m_countLabel->show();
    m_count->show();
    // The count field's range is 0 to 255, which covers the quint8 count callers pass.
    m_count->setValue(count);
    fitSize();
}

int SelectionDialog::count() const
{
    return m_count->value();
}

int SelectionDialog::selectedDestination() const
{
    const QList<QListWidgetItem *> selected = m_destinations->selectedItems();
    // The row index is returned directly, because a destination's answer is its row.
    return selected.isEmpty() ? -1 : m_destinations->row(selected.first());
}

void SelectionDialog::takeIdentifierFromRow(QListWidget *list)
{
    // The setCurrentRow calls inside followIdentifier emit itemSelectionChanged; this early return
    // keeps those signals from writing the field again.
    if (m_following)
        return;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty()) {
        // Ctrl+click can empty a list; the row the user last took stays the choice.
        if (QListWidgetItem *current = list->currentItem())
            current->setSelected(true);
        return;
    }
    const int row = list->row(selected.first());
    // An ability row is turned back into its identifier; in the other lists the row is the
    // identifier. The field's valueChanged then runs followIdentifier, which brings every list to
    // the same identifier.
    m_identifier->setValue(list == m_abilities ? tables::abilityIdentifierOfRow(row) : row);
}

void SelectionDialog::followIdentifier()
{
    // Rows selected here are not the user's choice and must not feed back into the field.
    m_following = true;
    const int identifier = m_identifier->value();
    auto select = [](QListWidget *list, int row) {
        // A negative identifier, or one past a list's last row, clears that list's selection.
        if (row >= 0 && row < list->count())
            list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        else
            list->clearSelection();
    };
    select(m_monsters, identifier);
    select(m_items, identifier);
    // abilityRowOfIdentifier returns a negative row for an identifier that has none; the ability
    // list is then left untouched rather than cleared.
    if (const int row = tables::abilityRowOfIdentifier(identifier); row >= 0)
        select(m_abilities, row);
    select(m_destinations, identifier);
    m_following = false;
}

QListWidget *SelectionDialog::shownList() const
{
    // isHidden reflects only an explicit hide, so this finds the chosen list even before the
    // dialog is shown, when isVisible would be false for all four.
    for (QListWidget *list : {m_monsters, m_items, m_abilities, m_destinations}) {
        if (!list->isHidden())
            return list;
    }
    return nullptr;
}

void SelectionDialog::applyFilter()
{
    const QString folded = foldForFilter(m_filter->text().trimmed());
    // "0x2e" asks for identifiers alone; bare hexadecimal digits match identifiers and names.
    const QStringView afterPrefix = QStringView(folded).mid(2);
    // For "0x2e", identifierOnly is true and hex is "2e", so only rows whose identifier contains
    // "2e" stay. "0x" alone gives an empty hex, which every identifier contains, so every row with
    // an identifier stays and every destination row is hidden. "2e" matches by identifier or by
    // name. "こけ" is not hex, so hex stays empty and only names count.
    const bool identifierOnly =
        folded.startsWith(QLatin1String("0x")) && (afterPrefix.isEmpty() || isHexDigits(afterPrefix));
    const QString hex = identifierOnly ? afterPrefix.toString() : (isHexDigits(folded) ? folded : QString());
    // Every list is filtered, whether shown or not, and each row matches by identifier or by
    // folded name.
    for (QListWidget *list : {m_monsters, m_items, m_abilities, m_destinations}) {
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            const QVariant identifier = item->data(kHexRole);
            // With no hex digits to compare, byIdentifier is false, so a plain-text filter matches
            // names only.
            const bool byIdentifier = identifier.isValid() && (identifierOnly || !hex.isEmpty()) &&
                                      identifier.toString().contains(hex);
            // An empty filter is contained in every folded text, so clearing the field shows every
            // row again.
            const bool byText = !identifierOnly && item->data(kFoldedTextRole).toString().contains(folded);
            list->setRowHidden(row, !(byIdentifier || byText));
        }
    }
    QListWidget *list = shownList();
    if (!list)
        return;
    QListWidgetItem *selected = list->selectedItems().isEmpty() ? nullptr : list->selectedItems().first();
    // An empty filter never moves the selection, and a selection the filter still shows is kept.
    if ((!selected || selected->isHidden()) && !folded.isEmpty()) {
        // The first match becomes the choice, so that Return takes what the filter found.
        for (int row = 0; row < list->count(); ++row) {
            if (!list->isRowHidden(row)) {
                list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
                selected = list->item(row);
                break;
            }
        }
    }
    // When every row is hidden, nothing is selected or scrolled.
    if (selected && !selected->isHidden())
        list->scrollToItem(selected);
}

void SelectionDialog::enterList()
{
    QListWidget *list = shownList();
    if (!list)
        return;
    // Focus moves into the list even when every row is hidden; in that case no row is made
    // current.
    list->setFocus(Qt::TabFocusReason);
    QListWidgetItem *current = list->currentItem();
    // A current row the filter still shows is kept, so Down returns to where the user was.
    if (current && !current->isHidden())
        return;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->isRowHidden(row)) {
            list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}

bool SelectionDialog::chooseVisibleRow()
{
    QListWidget *list = shownList();
    // Without a filter every row is in sight, and the choice is what the fields hold.
    if (!list || foldForFilter(m_filter->text().trimmed()).isEmpty())
        return true;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (!selected.isEmpty() && !selected.first()->isHidden())
        return true;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->isRowHidden(row)) {
            list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    // With every row hidden, eventFilter consumes the Return key press.
    return false;
}

void SelectionDialog::setRememberedSize(const QSize &size)
{
    g_rememberedSize = size;
}

QSize SelectionDialog::rememberedSize()
{
    return g_rememberedSize;
}

void SelectionDialog::done(int result)
{
    // Any ending, OK or Cancel, records the size, so the next dialog opens at the size this one
    // closed at.
    g_rememberedSize = size();
    QDialog::done(result);
}

bool SelectionDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        // Down and PageDown are consumed here and never reach the line edit.
        if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
            enterList();
            return true;
        }
        // Return confirms only a row the user can see; with none in sight it does nothing.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !chooseVisibleRow())
            return true;
    }
    // When a list's viewport is resized, its column grid is refitted to the new width.
    if (event->type() == QEvent::Resize) {
        for (QListWidget *list : {m_monsters, m_items, m_abilities, m_destinations}) {
            if (watched == list->viewport())
                fitColumns(list);
        }
    }
    // Everything else, including Return with a row in sight, is handled as usual.
    return QDialog::eventFilter(watched, event);
}

int SelectionDialog::columnWidth(const QListWidget *list)
{
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int row = 0; row < list->count(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(list->item(row)->text()));
    // For example, a widest text of 90 px with focus-frame margins of 2 px gives 90 + 4 + 8 = 102
    // px per column.
    return widest + 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 8;
}

void SelectionDialog::fitColumns(QListWidget *list)
{
    // At least two columns across the list, more as the dialog is widened; wider only if a text would
    // not fit.
    const int widest = columnWidth(list);
    // For a viewport of 300 and a widest text of 100, max(2, 3) gives 3 columns of 100. For a
    // viewport of 150 there are still 2 columns, each max(75, 100) = 100, so the grid runs past
    // the viewport and scrolls sideways.
    const int columns = qMax(2, list->viewport()->width() / qMax(1, widest));
    const int width = qMax(list->viewport()->width() / columns, widest);
    // The row height is the height of the first row, but never less than the font height plus 2.
    const int height = qMax(list->sizeHintForRow(0), list->fontMetrics().height() + 2);
    if (list->gridSize() != QSize(width, height))
        list->setGridSize(QSize(width, height));
}

void SelectionDialog::fitSize()
{
    // The designed size is a floor, raised wherever the layout needs more.
    const QSize smallest = kDesignedSize.expandedTo(minimumSizeHint());
    setMinimumSize(smallest);
    QSize wanted = g_rememberedSize.isValid() ? g_rememberedSize.expandedTo(smallest) : smallest;
    // A size remembered from a larger screen is cut to this one.
    const QWidget *anchor = parentWidget() ? parentWidget()->window() : this;
    if (const QScreen *screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() - kFrameAllowance).expandedTo(smallest);
    resize(wanted);
}

void SelectionDialog::prepare(List list, const QString &caption, bool confirmByDoubleClick)
{
    showList(list);
    setWindowTitle(caption);
    setConfirmByDoubleClick(confirmByDoubleClick);
}

std::optional<quint8> SelectionDialog::chooseIdentifier(QWidget *parent, List list, const QString &caption,
                                                        quint8 preset, bool confirmByDoubleClick)
{
    // The destination list answers with a row, not an identifier; chooseDestination handles it.
    Q_ASSERT(list != List::Destinations);
    SelectionDialog dialog(parent);
    dialog.prepare(list, caption, confirmByDoubleClick);
    dialog.setIdentifier(preset);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The field's range is 0 to 255, so the cast to quint8 keeps the value whole.
    return static_cast<quint8>(dialog.identifier());
}

std::optional<std::pair<quint8, quint8>> SelectionDialog::chooseItemWithCount(QWidget *parent,
                                                                              const QString &caption,
                                                                              quint8 item, quint8 count,
                                                                              bool confirmByDoubleClick)
{
    SelectionDialog dialog(parent);
    dialog.prepare(List::Items, caption, confirmByDoubleClick);
    dialog.setIdentifier(item);
    // showCount runs after prepare, so its fitSize accounts for both the item list and the count
    // field.
    dialog.showCount(count);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::pair(static_cast<quint8>(dialog.identifier()), static_cast<quint8>(dialog.count()));
}

std::optional<int> SelectionDialog::chooseDestination(QWidget *parent, const QString &caption,
                                                      bool confirmByDoubleClick)
{
    SelectionDialog dialog(parent);
    // No identifier is preset here, so no destination row is selected until the user picks one; OK
    // with none selected gives -1.
    dialog.prepare(List::Destinations, caption, confirmByDoubleClick);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedDestination();
}
