/*
 * Shows one row per party member: a radio button, a hero selector, and the presence and back-row
 * check boxes. Each change is written straight into the working image. The radio buttons set the
 * document's current character, and the other controls each write one value of that member's row
 * byte through writeRow and EditorSection::edit. fill reads every member's row back and checks the
 * current character's radio button. While it runs, the section's showing flag stops those
 * programmatic changes from being written or from switching characters.
 */
#include "pages/character/party_rows_section.h"

#include "document/save_document.h"
#include "save/character_record.h"
#include "save/slot_layout.h"
#include "schema/slot_properties.h"
#include "tables/game_texts.h"
#include "widgets/fitted_combo_box.h"
#include "widgets/group_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

PartyRowsSection::PartyRowsSection(SaveDocument *document, QWidget *parent) : EditorSection(document, parent)
{
    QGridLayout *grid = nullptr;
    QGroupBox *box = makeGroupBox(QStringLiteral("RadioGroupChara"), QString(), this, &grid);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);

    // Both captions come from the schema and are shared by all four rows.
    const QString present = schema::property("present").caption();
    const QString backRow = schema::property("back_row").caption();
    for (int c = 0; c < int(m_rows.size()); ++c) {
        Row &row = m_rows[size_t(c)];
        row.select = new QRadioButton(tr("%1人目").arg(c + 1), box);
        row.select->setObjectName(QStringLiteral("RadioButtonChara%1").arg(c + 1));
        row.hero = new FittedComboBox(box);
        row.hero->setObjectName(QStringLiteral("ComboBoxChara%1").arg(c + 1));
        row.hero->setFixedHeight(pageRowHeight(row.hero));
        // Every row lists all heroes, so a combo index equals the hero number that writeRow
        // stores.
        for (int hero = 0; hero < tables::kHeroCount; ++hero)
            row.hero->addItem(tables::heroDefaultName(hero));
        // These initial states are set before the signals below are connected, so building the
        // rows writes nothing.
        row.hero->setCurrentIndex(c);
        row.present = new QCheckBox(present, box);
        row.present->setObjectName(QStringLiteral("CheckBoxChara%1").arg(c + 1));
        row.backRow = new QCheckBox(backRow, box);
        // Back-row boxes are numbered 5 to 8, after presence boxes 1 to 4.
        row.backRow->setObjectName(QStringLiteral("CheckBoxChara%1").arg(c + 5));
        grid->addWidget(row.select, c, 0);
        grid->addWidget(row.hero, c, 1);
        grid->addWidget(row.present, c, 2);
        grid->addWidget(row.backRow, c, 3);
        row.select->setChecked(c == 0);
        // Picking a member only shows it: every edit is already in the image.
        connect(row.select, &QRadioButton::toggled, this, [this, c](bool checked) {
            // toggled fires for the button losing the check as well; only the newly checked one
            // counts, and never while fill sets it.
            if (checked && !isShowing())
                this->document()->setCurrentCharacter(c);
        });
        connect(row.hero, &QComboBox::currentIndexChanged, this, [this, c](int hero) {
            // Index -1 comes from a cleared selector, as fill leaves it for an unknown hero, and
            // is not written.
            if (hero >= 0)
                writeRow("hero", c, quint32(hero));
        });
        // The bool becomes 0 or 1 as the written value.
        connect(row.present, &QCheckBox::toggled, this, [this, c](bool on) { writeRow("present", c, on); });
        connect(row.backRow, &QCheckBox::toggled, this, [this, c](bool on) { writeRow("back_row", c, on); });
    }
}

void PartyRowsSection::writeRow(const char *key, int character, quint32 value)
{
    const schema::Property &property = schema::property(key);
    // The edit gets an empty name; EditorSection::edit drops it while the section is filling.
    edit(QString(), [&](save::Slot slot) { property.write(slot, character, 0, value); });
}

bool PartyRowsSection::shows(int begin, int end) const
{
    for (int c = 0; c < int(m_rows.size()); ++c) {
        // Each member's row is one byte at its record base plus kRow, so all four members are
        // checked, not just the current one.
        const int row = save::recordBase(c) + save::layout::record::kRow;
        if (overlaps(begin, end, {row, row + 1}))
            return true;
    }
    return false;
}

bool PartyRowsSection::reveal(const schema::Leaf &leaf)
{
    // The leaf's character picks the row; only hero, present and back_row have controls here, so
    // any other property gives false.
    const Row &row = m_rows[size_t(leaf.character)];
    const std::pair<const char *, QWidget *> controls[] = {
        {"hero", row.hero}, {"present", row.present}, {"back_row", row.backRow}};
    for (const auto &[key, control] : controls) {
        if (leaf.property == &schema::property(key))
            return markControl(control);
    }
    return false;
}

void PartyRowsSection::fill()
{
    // This is checked first and with the showing flag set, so it selects the radio button without
    // changing the current character.
    m_rows[size_t(document()->currentCharacter())].select->setChecked(true);
    const save::ConstSlot slot = document()->workingSlot();
    for (int c = 0; c < int(m_rows.size()); ++c) {
        Row &row = m_rows[size_t(c)];
        // Every member is read on each fill, because all four rows are visible at once.
        const save::CharacterRow stored = save::readCharacterRow(slot, c);
        // A hero the selector has no entry for shows as none.
        row.hero->setCurrentIndex(stored.hero < tables::kHeroCount ? stored.hero : -1);
        row.present->setChecked(stored.present);
        row.backRow->setChecked(stored.backRow);
    }
}
