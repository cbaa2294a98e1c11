/*
 * Lays out five rows, each with a hero's default name, a label for the name stored in the slot,
 * and a "変更" button that opens NameEntryDialog, plus one button that writes every default name.
 * fill decodes each stored name field of the working slot. changeName and restoreDefaultNames
 * write through the document and then set the labels themselves. shows claims the bytes from the
 * first name field to the end of the last, and reveal points a hero_names element at its row's
 * button.
 */
#include "pages/party/names_section.h"

#include "document/save_document.h"
#include "pages/party/name_entry_dialog.h"
#include "save/name_fields.h"
#include "schema/slot_properties.h"
#include "tables/character_codes.h"
#include "tables/game_texts.h"
#include "widgets/group_grid.h"
#include "widgets/text_cells.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The default-name labels of the five rows, as the form names them.
constexpr const char *kDefaultNameLabels[save::kNameFieldCount] = {"LabelName1", "LabelName2", "LabelName3",
                                                                   "LabelName4", "Label24"};
} // namespace

NamesSection::NamesSection(SaveDocument *document, QWidget *parent) : EditorSection(document, parent)
{
    QGridLayout *grid = nullptr;
    QGroupBox *box = makeGroupBox(QStringLiteral("GroupBoxName"), tr("名前"), this, &grid);
    grid->setHorizontalSpacing(12);
    // Room for six full-width characters, the longest a stored name can show.
    const int nameWidth = fullWidthCells(box->fontMetrics(), tables::kNameLength);
    for (int hero = 0; hero < save::kNameFieldCount; ++hero) {
        auto *defaultName = new QLabel(tables::heroDefaultName(hero), box);
        defaultName->setObjectName(QLatin1String(kDefaultNameLabels[hero]));
        m_stored[hero] = new QLabel(box);
        // Stored-name labels are named LabelName6 to LabelName10 for heroes 0 to 4.
        m_stored[hero]->setObjectName(QStringLiteral("LabelName%1").arg(hero + 6));
        m_stored[hero]->setMinimumWidth(nameWidth);
        QPushButton *change = makeRowButton(QStringLiteral("ButtonName%1").arg(hero + 1), tr("変更"), box);
        connect(change, &QPushButton::clicked, this, [this, hero] { changeName(hero); });
        m_change[size_t(hero)] = change;
        grid->addWidget(defaultName, hero, 0);
        grid->addWidget(m_stored[hero], hero, 1);
        grid->addWidget(change, hero, 2);
    }
    QPushButton *defaults = makeRowButton(QStringLiteral("ButtonName6"), tr("適正化"), box);
    connect(defaults, &QPushButton::clicked, this, &NamesSection::restoreDefaultNames);
    grid->addWidget(defaults, save::kNameFieldCount, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
}

bool NamesSection::shows(int begin, int end) const
{
    return overlaps(begin, end,
                    {save::layout::heroName(0),
                     save::layout::heroName(save::kNameFieldCount - 1) + save::kNameFieldSize});
}

bool NamesSection::reveal(const schema::Leaf &leaf)
{
    if (leaf.property != &schema::property("hero_names[]"))
        return false;
    // The element number picks the hero whose "変更" button is marked.
    return markControl(m_change[size_t(leaf.element)]);
}

void NamesSection::fill()
{
    for (int hero = 0; hero < save::kNameFieldCount; ++hero)
        m_stored[hero]->setText(tables::decodeName(save::readNameField(document()->workingSlot(), hero)));
}

void NamesSection::changeName(int hero)
{
    // The label keeps the dialog's own forms (a full-width blank, "‥") until the names are shown again.
    if (const std::optional<QString> preview = NameEntryDialog::run(this, document(), hero))
        m_stored[hero]->setText(*preview);
}

void NamesSection::restoreDefaultNames()
{
    // All five names are written inside one edit, so restoring them is a single step under this
    // title.
    edit(tr("名前の適正化"), [](save::Slot slot) {
        for (int hero = 0; hero < save::kNameFieldCount; ++hero)
            save::writeNameField(slot, hero, tables::heroDefaultNameCodes(hero));
    });
    // The game stores its own characters whatever the interface's language: the label shows them.
    for (int hero = 0; hero < save::kNameFieldCount; ++hero)
        m_stored[hero]->setText(tables::heroDefaultName(hero, tables::Language::Japanese));
}
