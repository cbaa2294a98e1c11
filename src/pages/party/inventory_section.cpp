/*
 * Edits the party inventory as a list of kInventoryPositions lines plus a panel of bulk actions:
 * fill every line to a count, tidy, and revert to the reference slot. Each line's text is cached
 * against the entry it was built from in m_shownEntries, so fill() rewrites only the lines whose
 * entry changed and tells the view once. A line is edited through a selection dialog, opened by a
 * double-click or by Return, Enter or F2, and one entry is written. Each bulk action writes
 * through one named edit; fillAll and tidy then set some lines by hand and clear their cache
 * entries, so the next fill draws them anew.
 */
#include "pages/party/inventory_section.h"

#include "document/save_document.h"
#include "save/inventory.h"
#include "schema/slot_properties.h"
#include "tables/name_tables.h"
#include "widgets/group_grid.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"
#include "widgets/text_cells.h"
#include "widgets/unused_entries.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The fill count's range, and the value that a double-click on it toggles to.
constexpr int kFillCountMaximum = 255;
constexpr int kFillCountToggle = 99;
// The list's minimum height, counted in lines.
constexpr int kVisibleLines = 12;

QString blankLine()
{
    return InventorySection::tr("（空白）");
}

// "%1:%2個": looked up once per fill rather than once per line.
QString countedLineText()
{
    return InventorySection::tr("%1:%2個");
}

// The item's name, then its count (as countedLineText words it) unless the position is empty.
QString lineText(const save::InventoryEntry &entry, const QString &counted)
{
    const QString name = tables::itemName(entry.item);
    // With a count of 12 the line reads the name, a colon, 12 and the unit; a line whose entry
    // shows no count is just the name.
    return save::showsCount(entry) ? counted.arg(name, QString::number(entry.count)) : name;
}

} // namespace

InventorySection::InventorySection(SaveDocument *document, QWidget *parent) : EditorSection(document, parent)
{
    QGridLayout *grid = nullptr;
    QGroupBox *frame = makeGroupBox(QStringLiteral("GroupBoxItem"), tr("アイテム"), this, &grid);
    QPushButton *all = makeRowButton(QStringLiteral("ButtonItem1"), tr("全て"), frame);
    // The fill count runs from 0 to kFillCountMaximum and is read only when fillAll runs.
    m_fillCount = new NumberEdit(kFillCountMaximum, frame);
    m_fillCount->setObjectName(QStringLiteral("NumberEditItem"));
    m_fillCount->setFixedHeight(pageRowHeight(m_fillCount));
    auto *unit = new QLabel(tr("個"), frame);
    QPushButton *tidyButton = makeRowButton(QStringLiteral("ButtonItem2"), tr("適正化"), frame);
    QPushButton *revertButton = makeRowButton(QStringLiteral("ButtonItem3"), tr("戻す"), frame);
    grid->addWidget(all, 0, 0, 1, 2);
    grid->addWidget(m_fillCount, 1, 0);
    grid->addWidget(unit, 1, 1);
    grid->addWidget(tidyButton, 2, 0, 1, 2);
    grid->addWidget(revertButton, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    connect(all, &QPushButton::clicked, this, &InventorySection::fillAll);
    connect(tidyButton, &QPushButton::clicked, this, &InventorySection::tidy);
    connect(revertButton, &QPushButton::clicked, this, &InventorySection::revert);
    connect(m_fillCount, &NumberEdit::doubleClicked, this, &InventorySection::cycleFillCount);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBoxParty"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    // The lines are made once as blanks; fill() replaces their texts in place and never adds or
    // removes lines.
    for (int position = 0; position < save::kInventoryPositions; ++position)
        m_list->addItem(blankLine());
    // Wide enough for the longest name with a three-digit count.
    const int width = fullWidthCells(m_list->fontMetrics(), 12) +
                      m_list->fontMetrics().horizontalAdvance(QStringLiteral(":255"));
    // At least kVisibleLines lines high, plus the frame on both sides.
    m_list->setMinimumSize(width, kVisibleLines * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth());
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { editLine(m_list->row(item)); });
    // The keyboard's way to the same dialog: Return or F2 on the current line.
    m_list->installEventFilter(this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame, 0, Qt::AlignTop);
    layout->addWidget(m_list, 1);
}

bool InventorySection::shows(int begin, int end) const
{
    // The item block and the count block are tested as one span, from the first item byte to the
    // end of the counts.
    return overlaps(
        begin, end,
        {save::layout::kInventoryItems, save::layout::kInventoryCounts + save::layout::kInventorySize});
}

bool InventorySection::reveal(const schema::Leaf &leaf)
{
    // An item leaf and a count leaf of the same position both mark that position's line.
    if (leaf.property != &schema::property("inventory[].item") &&
        leaf.property != &schema::property("inventory[].count"))
        return false;
    return markRow(m_list, leaf.element);
}

void InventorySection::fill()
{
    // The 256 texts are set in place, only on lines whose entry changed since they were filled, and
    // the view hears of the changed lines once instead of once per line.
    QAbstractItemModel *model = m_list->model();
    const QString counted = countedLineText();
    int first = -1;
    int last = -1;
    {
        // Blocking the model's signals stops a dataChanged for every setText; the blocker ends
        // with this scope, before the single emit below.
        const QSignalBlocker quiet(model);
        const save::ConstSlot slot = document()->workingSlot();
        for (int position = 0; position < save::kInventoryPositions; ++position) {
            const save::InventoryEntry entry = save::readInventoryEntry(slot, position);
            std::optional<save::InventoryEntry> &shown = m_shownEntries[size_t(position)];
            // An unchanged cached entry skips both the name lookup and the text comparison.
            if (shown == entry)
                continue;
            // The cache is updated even when the text turns out the same, so the next fill skips
            // this line.
            shown = entry;
            QListWidgetItem *item = m_list->item(position);
            const QString text = lineText(entry, counted);
            if (item->text() == text)
                continue;
            item->setText(text);
            // A placeholder's name differs from every other, so its look changes with the text.
            showAsUnusedEntry(item, tables::isPlaceholderItem(entry.item));
            first = first < 0 ? position : first;
            last = position;
        }
    }
    // One dataChanged covers first to last, including any unchanged lines between them.
    if (first >= 0)
        emit model->dataChanged(model->index(first, 0), model->index(last, 0),
                                {Qt::DisplayRole, Qt::ForegroundRole, Qt::ToolTipRole});
}

bool InventorySection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // The keypad modifier is accepted so that keypad Enter also opens the dialog.
        const bool opens = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        if (opens &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F2)) {
            editLine(m_list->currentRow());
            // Consumed, so the list does not also act on the key.
            return true;
        }
    }
    return EditorSection::eventFilter(watched, event);
}

void InventorySection::editLine(int position)
{
    // currentRow() is -1 when no line is current, so there is nothing to edit.
    if (position < 0)
        return;
    const save::InventoryEntry stored = save::readInventoryEntry(document()->workingSlot(), position);
    // The dialog starts at the stored item and count; an empty result means it was cancelled.
    const auto chosen = SelectionDialog::chooseItemWithCount(this, tr("アイテム"), stored.item, stored.count,
                                                             document()->confirmByDoubleClick());
    if (!chosen)
        return;
    edit(QString(), [&](save::Slot slot) {
        save::writeInventoryEntry(slot, position, {chosen->first, chosen->second});
    });
}

void InventorySection::fillAll()
{
    bool filled = false;
    // filled records what fillInventory reported; when it is false, the lines are left as fill()
    // drew them.
    edit(tr("アイテム 全て"),
         [&](save::Slot slot) { filled = save::fillInventory(slot, quint8(m_fillCount->value())); });
    if (!filled)
        return;
    // Every line shows its count, the empty identifier's too, until the list is next shown.
    const QString shownCount = m_fillCount->text();
    const QString counted = countedLineText();
    // Clearing every cache entry makes the next fill() compare and redraw every line.
    m_shownEntries.fill(std::nullopt);
    for (int position = 0; position < save::kInventoryPositions; ++position)
        m_list->item(position)->setText(counted.arg(tables::itemName(quint8(position)), shownCount));
}

void InventorySection::tidy()
{
    QList<int> cleared;
    edit(tr("アイテム 適正化"), [&](save::Slot slot) { cleared = save::tidyInventory(slot); });
    // The cleared lines read blank until the list is next shown.
    for (int position : std::as_const(cleared)) {
        // Resetting the cache entry makes the next fill() redraw this line from the slot.
        m_shownEntries[size_t(position)].reset();
        m_list->item(position)->setText(blankLine());
    }
}

void InventorySection::revert()
{
    // The reference slot is taken before the edit, and the lambda reads from it.
    const save::ConstSlot reference = document()->referenceSlot();
    edit(tr("アイテム 戻す"), [&](save::Slot slot) { save::revertInventory(slot, reference); });
}

void InventorySection::cycleFillCount()
{
    // Anything other than 99 becomes 99, and 99 becomes 0: 255 gives 99, 99 gives 0, 0 gives 99.
    m_fillCount->setValue(m_fillCount->value() == kFillCountToggle ? 0 : kFillCountToggle);
}
