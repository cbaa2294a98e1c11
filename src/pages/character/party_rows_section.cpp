#include "pages/character/party_rows_section.h"

#include "document/save_document.h"
#include "save/character_record.h"
#include "save/slot_layout.h"
#include "tables/game_texts.h"
#include "widgets/fitted_combo_box.h"
#include "widgets/group_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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

    for (int c = 0; c < int(m_rows.size()); ++c) {
        Row &row = m_rows[size_t(c)];
        row.select = new QRadioButton(QStringLiteral("%1人目").arg(c + 1), box);
        row.select->setObjectName(QStringLiteral("RadioButtonChara%1").arg(c + 1));
        row.select->installEventFilter(this);
        row.hero = new FittedComboBox(box);
        row.hero->setObjectName(QStringLiteral("ComboBoxChara%1").arg(c + 1));
        row.hero->setFixedHeight(pageRowHeight(row.hero));
        for (int hero = 0; hero < tables::kHeroCount; ++hero)
            row.hero->addItem(tables::heroDefaultName(hero));
        row.hero->setCurrentIndex(c);
        row.loadedHero = quint8(c);
        row.present = new QCheckBox(QStringLiteral("存在"), box);
        row.present->setObjectName(QStringLiteral("CheckBoxChara%1").arg(c + 1));
        row.backRow = new QCheckBox(QStringLiteral("後列"), box);
        row.backRow->setObjectName(QStringLiteral("CheckBoxChara%1").arg(c + 5));
        grid->addWidget(row.select, c, 0);
        grid->addWidget(row.hero, c, 1);
        grid->addWidget(row.present, c, 2);
        grid->addWidget(row.backRow, c, 3);
        row.select->setChecked(c == 0);
        connect(row.select, &QRadioButton::toggled, this, [this, c](bool checked) {
            if (checked && !m_filling)
                changeCharacter(c);
        });
    }
}

void PartyRowsSection::load()
{
    m_filling = true;
    m_rows[size_t(document()->currentCharacter())].select->setChecked(true);
    m_filling = false;
    const save::ConstSlot slot = document()->workingSlot();
    for (int c = 0; c < int(m_rows.size()); ++c) {
        Row &row = m_rows[size_t(c)];
        const save::CharacterRow stored = save::readCharacterRow(slot, c);
        row.loadedHero = stored.hero;
        row.hero->setCurrentIndex(stored.hero < tables::kHeroCount ? stored.hero : -1);
        row.present->setChecked(stored.present);
        row.backRow->setChecked(stored.backRow);
    }
}

void PartyRowsSection::store()
{
    for (int c = 0; c < int(m_rows.size()); ++c) {
        const Row &row = m_rows[size_t(c)];
        save::CharacterRow stored;
        // A hero the selector cannot show goes back as it came.
        stored.hero = row.hero->currentIndex() >= 0 ? quint8(row.hero->currentIndex()) : row.loadedHero;
        stored.present = row.present->isChecked();
        stored.backRow = row.backRow->isChecked();
        save::writeCharacterRow(document()->workingSlot(), c, stored);
    }
}

bool PartyRowsSection::eventFilter(QObject *watched, QEvent *event)
{
    // A press on any row's radio button stores first, also on the one already selected.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && qobject_cast<QRadioButton *>(watched))
        emit storeRequested();
    return EditorSection::eventFilter(watched, event);
}

void PartyRowsSection::changeCharacter(int character)
{
    // Keyboard selection has had no press: store here too (storing twice writes the same bytes).
    emit storeRequested();
    document()->setCurrentCharacter(character);
    document()->requestRefill();
}
