#include "pages/character/identifier_rows_section.h"

#include "document/save_document.h"
#include "schema/slot_properties.h"
#include "tables/name_tables.h"
#include "widgets/group_grid.h"
#include "widgets/text_cells.h"
#include "widgets/unused_entries.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *makeNameLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(IdentifierRowsSection::tr("（空白）"), parent);
    label->setObjectName(objectName);
    // Room for the longest item name, so nothing jumps when a name changes.
    label->setMinimumWidth(fullWidthCells(label->fontMetrics(), 9));
    return label;
}

} // namespace

IdentifierRowsSection::IdentifierRowsSection(SaveDocument *document, const IdentifierRowsShape &shape,
                                             std::span<const IdentifierRow> rows, QWidget *parent)
    : EditorSection(document, parent), m_shape(shape), m_rows(rows)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    if (!shape.groupName) {
        // Bare rows: each button above its label, left-aligned.
        layout->setSpacing(2);
        int width = 0;
        for (int r = 0; r < int(rows.size()); ++r) {
            QPushButton *button = makeRow(r, this);
            layout->addWidget(button, 0, Qt::AlignLeft);
            layout->addWidget(m_labels.back(), 0, Qt::AlignLeft);
            width = std::max({width, button->sizeHint().width(), m_labels.back()->minimumWidth()});
        }
        layout->addStretch(1);
        setMinimumWidth(width);
        return;
    }

    QGridLayout *grid = nullptr;
    QGroupBox *box = makeGroupBox(QLatin1String(shape.groupName), tr(shape.groupTitle), this, &grid);
    layout->addWidget(box);
    const int firstRow = shape.headerName ? 1 : 0;
    if (shape.headerName) {
        m_header = makeRowButton(QLatin1String(shape.headerName), tr(shape.headerCaption), box);
        grid->addWidget(m_header, 0, 0, 1, 2);
    }
    for (int r = 0; r < int(rows.size()); ++r) {
        grid->addWidget(makeRow(r, box), firstRow + r, 0);
        grid->addWidget(m_labels.back(), firstRow + r, 1);
    }
    grid->setColumnStretch(1, 1);
}

QPushButton *IdentifierRowsSection::makeRow(int r, QWidget *parent)
{
    const IdentifierRow &row = m_rows[size_t(r)];
    QPushButton *button = makeRowButton(QLatin1String(row.buttonName), tr(row.caption), parent);
    connect(button, &QPushButton::clicked, this, [this, r] { choose(r); });
    m_buttons.push_back(button);
    m_labels.push_back(makeNameLabel(QLatin1String(row.labelName), parent));
    return button;
}

QString IdentifierRowsSection::nameOf(quint8 identifier) const
{
    switch (m_shape.list) {
    case SelectionDialog::List::Items:
        return tables::itemName(identifier);
    case SelectionDialog::List::Abilities:
        return tables::abilityName(identifier);
    case SelectionDialog::List::Monsters:
    case SelectionDialog::List::Destinations:
        break;
    }
    return tables::monsterName(identifier);
}

quint8 IdentifierRowsSection::identifier(int row) const
{
    const IdentifierRow &shown = m_rows[size_t(row)];
    return quint8(schema::property(shown.key).read(document()->workingSlot(), document()->currentCharacter(),
                                                   shown.element));
}

bool IdentifierRowsSection::shows(int begin, int end) const
{
    for (const IdentifierRow &row : m_rows) {
        if (overlaps(begin, end,
                     schema::property(row.key).bytes(document()->currentCharacter(), row.element)))
            return true;
    }
    return false;
}

bool IdentifierRowsSection::reveal(const schema::Leaf &leaf)
{
    if (leaf.character != document()->currentCharacter())
        return false;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (leaf.property == &schema::property(m_rows[row].key) && leaf.element == m_rows[row].element)
            return markControl(m_buttons[row]);
    }
    return false;
}

bool IdentifierRowsSection::isUnused(quint8 identifier) const
{
    switch (m_shape.list) {
    case SelectionDialog::List::Items:
        return tables::isPlaceholderItem(identifier);
    case SelectionDialog::List::Abilities:
        return tables::isPlaceholderAbility(identifier);
    case SelectionDialog::List::Monsters:
    case SelectionDialog::List::Destinations:
        break;
    }
    return false;
}

void IdentifierRowsSection::fill()
{
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const quint8 shown = identifier(row);
        m_labels[size_t(row)]->setText(nameOf(shown));
        showAsUnusedEntry(m_labels[size_t(row)], isUnused(shown));
    }
}

void IdentifierRowsSection::choose(int row)
{
    const IdentifierRow &chosenRow = m_rows[size_t(row)];
    const std::optional<quint8> chosen =
        SelectionDialog::chooseIdentifier(this, m_shape.list, tr(m_shape.titlePrefix) + tr(chosenRow.caption),
                                          identifier(row), document()->confirmByDoubleClick());
    if (!chosen)
        return;
    const int character = document()->currentCharacter();
    edit(QString(), [&](save::Slot slot) {
        schema::property(chosenRow.key).write(slot, character, chosenRow.element, *chosen);
    });
}
