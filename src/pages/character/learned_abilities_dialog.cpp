/*
 * Builds a modal dialog with one check box for each learned-ability flag of the current character,
 * plus an editable count, and writes both back when the user confirms. The constructor reads the
 * flags and the stored count from the working image, then connects every box to recount so that
 * the count follows the checked boxes from then on. A change to the count sets m_countEdited, and
 * writeTo stores the count only when that flag is set, while the flags are always stored.
 * runDocumentDialog handles construction, exec and writeTo.
 */
#include "pages/character/learned_abilities_dialog.h"

#include "document/save_document.h"
#include "pages/document_dialog.h"
#include "pages/number_fields.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "widgets/dialog_buttons.h"
#include "widgets/number_edit.h"
#include "widgets/push_button.h"
#include "widgets/screen_fit.h"
#include "widgets/tab_order.h"
#include "widgets/unused_entries.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kColumns = 4;
// Boxes fill column by column; with 108 flags this gives 27 rows in each of the 4 columns.
constexpr int kRowsPerColumn = save::kLearnedAbilityFlagCount / kColumns;

// The boxes "適正化" clears (check boxes 1, 2, 3, 5, 28, 34, 36, 37); the others keep their state.
constexpr int kTidiedBoxes[] = {0, 1, 2, 4, 27, 33, 35, 36};

} // namespace

LearnedAbilitiesDialog::LearnedAbilitiesDialog(const SaveDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(tr("覚えているアビリティ"));

    auto *layout = new QVBoxLayout(this);
    // The dialog takes its layout's size hint and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *boxes = new QWidget;
    auto *grid = new QGridLayout(boxes);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    for (int k = 0; k < save::kLearnedAbilityFlagCount; ++k) {
        auto *box = new QCheckBox(tables::learnedAbilityCaption(k), this);
        // Object names count from 1, so CheckBox1 is index 0; the numbers in kTidiedBoxes' comment
        // use this naming.
        box->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        showAsUnusedEntry(box, tables::isPlaceholderAbility(quint8(tables::learnedAbilityIdentifier(k))));
        m_boxes[k] = box;
        // Row k % 27 and column k / 27: box 30 lands in row 3 of column 1, and box 27 at the top
        // of column 1.
        grid->addWidget(box, k % kRowsPerColumn, k / kRowsPerColumn);
    }
    // 108 boxes are taller than a small screen: they scroll there, the buttons stay.
    auto *area = new ScreenFittingArea(boxes, this);
    layout->addWidget(area);

    QHBoxLayout *bottom = makeOkCancelRow(this, QStringLiteral("Button3"), QStringLiteral("Button4"));
    auto *countLabel = new QLabel(tr("アビリティの数"), this);
    countLabel->setObjectName(QStringLiteral("Label1"));
    m_count = makeFieldEdit("learned_ability_count", 0, this);
    m_count->setObjectName(QStringLiteral("NumberEdit1"));
    auto *unitLabel = new QLabel(tr("個"), this);
    unitLabel->setObjectName(QStringLiteral("Label2"));
    QPushButton *all = makePushButton(QStringLiteral("Button1"), tr("全て"), this);
    QPushButton *tidy = makePushButton(QStringLiteral("Button2"), tr("適正化"), this);
    // These three go in front of the row's existing items, which shifts the stretch and both
    // buttons right by three.
    bottom->insertWidget(0, countLabel);
    bottom->insertWidget(1, m_count);
    bottom->insertWidget(2, unitLabel);
    // After the stretch, before キャンセル and OK.
    bottom->insertWidget(4, all);
    bottom->insertWidget(5, tidy);
    layout->addSpacing(8);
    layout->addLayout(bottom);

    area->fitDialog(this);
    // Tab as the bottom row reads: the count, "全て", "適正化", then キャンセル and OK.
    chainTabOrder({m_boxes.back(), m_count, all, tidy, findChild<QPushButton *>(QStringLiteral("Button3")),
                   findChild<QPushButton *>(QStringLiteral("Button4"))});
    connect(all, &QPushButton::clicked, this, &LearnedAbilitiesDialog::toggleAll);
    connect(tidy, &QPushButton::clicked, this, &LearnedAbilitiesDialog::tidyUp);

    // The stored count shows only while no box is checked; with boxes checked, their number.
    const save::ConstSlot slot = document->workingSlot();
    const int character = document->currentCharacter();
    // The count and the boxes are set before any signal is connected, so neither marks the count
    // edited nor triggers a recount here.
    m_count->setValue(save::readLearnedAbilityCount(slot, character));
    const save::LearnedAbilities learned = save::readLearnedAbilities(slot, character);
    for (int k = 0; k < save::kLearnedAbilityFlagCount; ++k)
        m_boxes[k]->setChecked(learned[k]);
    // Example: a stored count of 5 with no flag set shows 5; with three flags set it shows 3.
    // Because this recount runs before valueChanged is connected, m_countEdited stays false.
    if (std::find(learned.begin(), learned.end(), true) != learned.end())
        recount();
    // From here on every change of a box, by the user or by a button, recounts, and a count that
    // changes, recounted or typed, is the user's: until then OK keeps the stored byte.
    for (QCheckBox *box : m_boxes)
        connect(box, &QCheckBox::toggled, this, &LearnedAbilitiesDialog::recount);
    connect(m_count, &NumberEdit::valueChanged, this, [this] { m_countEdited = true; });
}

save::LearnedAbilities LearnedAbilitiesDialog::abilities() const
{
    // Value-initialised, so every flag starts false before the boxes are copied in.
    save::LearnedAbilities abilities{};
    for (int k = 0; k < save::kLearnedAbilityFlagCount; ++k)
        abilities[k] = m_boxes[k]->isChecked();
    return abilities;
}

int LearnedAbilitiesDialog::count() const
{
    return m_count->value();
}

void LearnedAbilitiesDialog::writeTo(SaveDocument *document) const
{
    const int character = document->currentCharacter();
    const save::LearnedAbilities chosen = abilities();
    // The count is stored as a single byte.
    const quint8 chosenCount = quint8(count());
    // Everything the write needs is copied into locals first, so the callback reads no widgets.
    const bool countEdited = m_countEdited;
    // Both writes run inside one document edit, named with the dialog's title.
    document->edit(windowTitle(), [&](save::Slot slot) {
        if (countEdited)
            save::writeLearnedAbilityCount(slot, character, chosenCount);
        // The flags are written on every confirm, even when no box changed.
        save::writeLearnedAbilities(slot, character, chosen);
    });
}

bool LearnedAbilitiesDialog::run(QWidget *parent, SaveDocument *document)
{
    return runDocumentDialog<LearnedAbilitiesDialog>(parent, document);
}

void LearnedAbilitiesDialog::recount()
{
    // After construction, the setValue below fires valueChanged, which marks the count as the
    // user's.
    int checked = 0;
    for (const QCheckBox *box : m_boxes)
        checked += box->isChecked() ? 1 : 0;
    m_count->setValue(checked);
}

void LearnedAbilitiesDialog::toggleAll()
{
    // If every box is checked, all are cleared; otherwise all are checked. Example: with 107 of
    // 108 checked, all 108 end up checked.
    bool allChecked = true;
    for (const QCheckBox *box : m_boxes)
        allChecked = allChecked && box->isChecked();
    for (QCheckBox *box : m_boxes)
        box->setChecked(!allChecked);
    // Each toggled box has already recounted; this leaves the count matching the final state.
    recount();
}

void LearnedAbilitiesDialog::tidyUp()
{
    // Only the listed indices are cleared; every other box keeps its state.
    for (int k : kTidiedBoxes)
        m_boxes[k]->setChecked(false);
    recount();
}
