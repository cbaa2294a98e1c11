#include "pages/character/character_page.h"

#include "pages/character/equippable_types_dialog.h"
#include "pages/character/identifier_rows_section.h"
#include "pages/character/learned_abilities_dialog.h"
#include "pages/character/magic_section.h"
#include "pages/character/party_rows_section.h"
#include "pages/character/status_section.h"
#include "save/character_record.h"
#include "save/learned_abilities.h"
#include "widgets/tab_order.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr IdentifierRowsShape kEquipmentShape = {"GroupBoxEqu",
                                                 QT_TRANSLATE_NOOP("IdentifierRowsSection", "装備"),
                                                 SelectionDialog::List::Items,
                                                 QT_TRANSLATE_NOOP("IdentifierRowsSection", "装備："),
                                                 "ButtonEqu6",
                                                 QT_TRANSLATE_NOOP("IdentifierRowsSection", "装備可能")};
constexpr IdentifierRow kEquipmentRows[] = {
    {"ButtonEqu1", QT_TRANSLATE_NOOP("IdentifierRowsSection", "右手"), "LabelEqu1", "equipment.right_hand"},
    {"ButtonEqu2", QT_TRANSLATE_NOOP("IdentifierRowsSection", "左手"), "LabelEqu2", "equipment.left_hand"},
    {"ButtonEqu3", QT_TRANSLATE_NOOP("IdentifierRowsSection", "頭"), "LabelEqu3", "equipment.head"},
    {"ButtonEqu4", QT_TRANSLATE_NOOP("IdentifierRowsSection", "体"), "LabelEqu4", "equipment.body"},
    {"ButtonEqu5", QT_TRANSLATE_NOOP("IdentifierRowsSection", "アクセサリ"), "LabelEqu5",
     "equipment.accessory"},
};

constexpr IdentifierRowsShape kCommandShape = {
    "GroupBoxCmd",
    QT_TRANSLATE_NOOP("IdentifierRowsSection", "コマンド"),
    SelectionDialog::List::Abilities,
    "",
    "ButtonCmd5",
    QT_TRANSLATE_NOOP("IdentifierRowsSection", "覚えているアビリティ")};
constexpr IdentifierRow kCommandRows[] = {
    {"ButtonCmd1", QT_TRANSLATE_NOOP("IdentifierRowsSection", "コマンド1"), "LabelCmd1", "commands[]", 0},
    {"ButtonCmd2", QT_TRANSLATE_NOOP("IdentifierRowsSection", "コマンド2"), "LabelCmd2", "commands[]", 1},
    {"ButtonCmd3", QT_TRANSLATE_NOOP("IdentifierRowsSection", "コマンド3"), "LabelCmd3", "commands[]", 2},
    {"ButtonCmd4", QT_TRANSLATE_NOOP("IdentifierRowsSection", "コマンド4"), "LabelCmd4", "commands[]", 3},
};
static_assert(std::size(kCommandRows) == save::kCommandCount);

constexpr IdentifierRowsShape kMonsterShape = {nullptr, "", SelectionDialog::List::Monsters, "", nullptr, ""};
constexpr IdentifierRow kMonsterRows[] = {
    {"ButtonStatus4", QT_TRANSLATE_NOOP("IdentifierRowsSection", "捕らえているモンスター"), "Label23",
     "captured_monster"},
};

} // namespace

CharacterPage::CharacterPage(SaveDocument *document, QWidget *parent) : EditorPage(document, parent)
{
    setObjectName(QStringLiteral("TabSheet1"));

    auto *rows = new PartyRowsSection(document, this);
    auto *status = new StatusSection(document, this);
    auto *magic = new MagicSection(document, this);
    auto *equipment = new IdentifierRowsSection(document, kEquipmentShape, kEquipmentRows, this);
    auto *commands = new IdentifierRowsSection(document, kCommandShape, kCommandRows, this);
    auto *monster = new IdentifierRowsSection(document, kMonsterShape, kMonsterRows, this);
    // The dialogs write into the working image themselves; the page shows none of what they edit.
    connect(equipment->headerButton(), &QPushButton::clicked, this,
            [this] { EquippableTypesDialog::run(this, this->document()); });
    connect(commands->headerButton(), &QPushButton::clicked, this,
            [this] { LearnedAbilitiesDialog::run(this, this->document()); });
    addDialogButton(equipment->headerButton(), {"equippable_types[]"});
    addDialogButton(commands->headerButton(), {"learned_abilities[]", "learned_ability_count"});
    for (EditorSection *section :
         {static_cast<EditorSection *>(rows), static_cast<EditorSection *>(status),
          static_cast<EditorSection *>(magic), static_cast<EditorSection *>(equipment),
          static_cast<EditorSection *>(commands), static_cast<EditorSection *>(monster)})
        addSection(section);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);

    auto *top = new QHBoxLayout;
    top->addWidget(rows, 0, Qt::AlignTop);
    top->addWidget(status->vitalsPanel(), 0, Qt::AlignTop);
    top->addStretch(1);
    page->addLayout(top);

    auto *groups = new QVBoxLayout;
    groups->addWidget(equipment);
    groups->addWidget(commands);
    groups->addStretch(1);

    // The captured monster is last in its column and as tall as the revert-all button, and the column
    // keeps that button's width free beside it.
    monster->setMinimumHeight(kRevertAllButtonSize.height() + 4);
    auto *corner = new QHBoxLayout;
    corner->setSpacing(0);
    corner->addWidget(monster, 0, Qt::AlignLeft);
    corner->addSpacing(kRevertAllButtonSize.width() + 8);
    corner->addStretch(1);

    auto *rest = new QVBoxLayout;
    rest->setSpacing(4);
    rest->addWidget(status);
    rest->addWidget(magic, 0, Qt::AlignLeft);
    rest->addStretch(1);
    rest->addLayout(corner);

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(groups);
    bottom->addLayout(rest, 1);
    page->addLayout(bottom, 1);
    setTabOrderAsLaidOut(this);
}

std::span<const save::layout::Range> CharacterPage::revertRanges() const
{
    namespace layout = save::layout;
    // The four records, and the job table with the ability counts and the bits of every ability.
    static constexpr layout::Range kRanges[] = {
        {layout::characterRecord(0), layout::characterRecord(layout::kCharacterCount)},
        {layout::kJobTable,
         layout::learnedAbilities(layout::kCharacterCount - 1) + save::kLearnedAbilityFlagBytes},
    };
    return kRanges;
}
