#include "pages/character/character_page.h"

#include "document/save_document.h"
#include "pages/character/equippable_types_dialog.h"
#include "pages/character/job_level_dialog.h"
#include "pages/character/learned_abilities_dialog.h"
#include "save/slot_layout.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "widgets/number_edit.h"
#include "widgets/push_button.h"
#include "widgets/selection_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct NumberField {
    const char *objectName;
    const char *caption;
    int maximum;
    int gameMaximum; // what "最強" and "全て" fill in; 0 when the field has none
};

// The fields "最強" fills, in the order of CharacterStatus.
constexpr NumberField kStrongestFields[] = {
    {"NumberEditStatus1", "レベル", 255, 99}, {"NumberEditStatus2", "経験値", 16777215, 9999999},
    {"NumberEditStatus3", "HP", 65535, 9999}, {"NumberEditStatus4", "/", 65535, 9999},
    {"NumberEditStatus5", "MP", 65535, 999},  {"NumberEditStatus6", "/", 65535, 999},
    {"NumberEditStatus7", "力", 255, 99},     {"NumberEditStatus8", "素早さ", 255, 99},
    {"NumberEditStatus9", "体力", 255, 99},   {"NumberEditStatus10", "魔力", 255, 99},
};
enum StrongestIndex { Level, Experience, Hp, MaxHp, Mp, MaxMp, FirstAttribute };

constexpr NumberField kJobLevelField = {"NumberEditStatus11", "現在のジョブレベル", 255, 0};
constexpr NumberField kApField = {"NumberEditStatus12", "現在のAP", 65535, 0};

constexpr NumberField kMagicFields[save::kMagicSchoolCount] = {
    {"NumberEditMagic1", "魔法剣Lv", 6, 6}, {"NumberEditMagic2", "白魔法Lv", 6, 6},
    {"NumberEditMagic3", "黒魔法Lv", 6, 6}, {"NumberEditMagic4", "時空Lv", 6, 6},
    {"NumberEditMagic5", "召喚Lv", 5, 5},
};

constexpr const char *kConditionNames[save::kConditionCount] = {"暗闇",     "ゾンビ", "毒",   "レビテト",
                                                                "ミニマム", "カエル", "石化", "戦闘不能"};
// "全" looks at every condition but the last: knocked out alone counts as none.
constexpr int kConditionsThatCount = 7;

struct EquipmentButton {
    const char *caption;
    save::EquipmentSlot slot;
};
constexpr EquipmentButton kEquipmentButtons[save::kEquipmentSlotCount] = {
    {"右手", save::EquipmentSlot::RightHand},
    {"左手", save::EquipmentSlot::LeftHand},
    {"頭", save::EquipmentSlot::Head},
    {"体", save::EquipmentSlot::Body},
    {"アクセサリ", save::EquipmentSlot::Accessory},
};

// The main window's revert-all button lies over the lower right corner of the page.

constexpr int kPartySize = save::layout::kCharacterCount;
constexpr int kCommandCount = save::layout::record::kCommandCount;

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// One height for fields, selectors and buttons, so the rows stay tight with tall CJK fonts.
int rowHeight(const QWidget *widget)
{
    return widget->fontMetrics().height() + 4;
}

QString blank()
{
    return QStringLiteral("（空白）");
}

NumberEdit *makeNumberEdit(const NumberField &field, QWidget *parent)
{
    auto *edit = new NumberEdit(field.maximum, parent);
    edit->setObjectName(QLatin1String(field.objectName));
    edit->setGameMaximum(field.gameMaximum);
    edit->setFixedHeight(rowHeight(edit));
    return edit;
}

QPushButton *makeButton(const QString &objectName, const QString &caption, QWidget *parent)
{
    QPushButton *button = makePushButton(objectName, caption, parent);
    button->setFixedHeight(rowHeight(button));
    return button;
}

QLabel *makeNameLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(blank(), parent);
    label->setObjectName(objectName);
    // Room for the longest item name, so nothing jumps when a name changes.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString(9, QChar(0x3000))));
    return label;
}

bool showsGameMaxima(const auto &edits)
{
    return std::all_of(edits.begin(), edits.end(),
                       [](const NumberEdit *edit) { return edit->value() == edit->gameMaximum(); });
}

} // namespace

CharacterPage::CharacterPage(SaveDocument *document, QWidget *parent) : EditorPage(document, parent)
{
    setObjectName(QStringLiteral("TabSheet1"));

    for (size_t i = 0; i < m_strongest.size(); ++i)
        m_strongest[i] = makeNumberEdit(kStrongestFields[i], this);
    m_jobLevel = makeNumberEdit(kJobLevelField, this);
    m_ap = makeNumberEdit(kApField, this);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);

    auto *top = new QHBoxLayout;
    top->addWidget(buildPartyRows(), 0, Qt::AlignTop);
    top->addWidget(buildVitals(), 0, Qt::AlignTop);
    top->addStretch(1);
    page->addLayout(top);

    auto *groups = new QVBoxLayout;
    groups->addWidget(buildEquipment());
    groups->addWidget(buildCommands());
    groups->addStretch(1);

    auto *rest = new QVBoxLayout;
    rest->setSpacing(4);
    rest->addWidget(buildAttributes());
    rest->addWidget(buildConditions(), 0, Qt::AlignLeft);
    rest->addWidget(buildMagic(), 0, Qt::AlignLeft);
    rest->addStretch(1);
    rest->addWidget(buildCapturedMonster());

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(groups);
    bottom->addLayout(rest, 1);
    page->addLayout(bottom, 1);
}

QGroupBox *CharacterPage::buildPartyRows()
{
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("RadioGroupChara"));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);
    const QStringList ordinals = {QStringLiteral("1人目"), QStringLiteral("2人目"), QStringLiteral("3人目"),
                                  QStringLiteral("4人目")};
    for (int c = 0; c < kPartySize; ++c) {
        PartyRow &row = m_rows[c];
        row.select = new QRadioButton(ordinals[c], box);
        row.select->setObjectName(QStringLiteral("RadioButtonChara%1").arg(c + 1));
        row.select->installEventFilter(this);
        row.hero = new QComboBox(box);
        row.hero->setObjectName(QStringLiteral("ComboBoxChara%1").arg(c + 1));
        row.hero->setFixedHeight(rowHeight(row.hero));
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
    return box;
}

QWidget *CharacterPage::buildVitals()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);

    m_job = new QComboBox(panel);
    m_job->setObjectName(QStringLiteral("ComboBoxStatus"));
    m_job->setFixedHeight(rowHeight(m_job));
    for (int job = 0; job < tables::kJobCount; ++job)
        m_job->addItem(tables::jobName(job));
    m_job->setCurrentIndex(tables::kJobCount - 1);
    connect(m_job, &QComboBox::activated, this, &CharacterPage::jobChosen);

    auto caption = [panel](const char *utf8) { return new QLabel(text(utf8), panel); };
    auto pair = [&](NumberEdit *first, NumberEdit *second) {
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(first);
        row->addWidget(caption("/"));
        row->addWidget(second);
        row->addStretch(1);
        return row;
    };

    auto *jobRow = new QHBoxLayout;
    jobRow->addWidget(m_job);
    jobRow->addWidget(caption(kStrongestFields[Level].caption));
    jobRow->addWidget(m_strongest[Level]);
    jobRow->addStretch(1);
    grid->addLayout(jobRow, 0, 0, 1, 2);
    grid->addWidget(caption(kStrongestFields[Experience].caption), 1, 0);
    grid->addWidget(m_strongest[Experience], 1, 1, Qt::AlignLeft);
    grid->addWidget(caption(kStrongestFields[Hp].caption), 2, 0);
    grid->addLayout(pair(m_strongest[Hp], m_strongest[MaxHp]), 2, 1);
    grid->addWidget(caption(kStrongestFields[Mp].caption), 3, 0);
    grid->addLayout(pair(m_strongest[Mp], m_strongest[MaxMp]), 3, 1);
    return panel;
}

QWidget *CharacterPage::buildAttributes()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto caption = [panel](const char *utf8) { return new QLabel(text(utf8), panel); };

    auto *attributes = new QHBoxLayout;
    for (int a = 0; a < save::kAttributeCount; ++a) {
        attributes->addWidget(caption(kStrongestFields[FirstAttribute + a].caption));
        attributes->addWidget(m_strongest[FirstAttribute + a]);
    }
    attributes->addStretch(1);
    layout->addLayout(attributes);

    auto *job = new QHBoxLayout;
    job->addWidget(caption(kJobLevelField.caption));
    job->addWidget(m_jobLevel);
    job->addWidget(caption(kApField.caption));
    job->addWidget(m_ap);
    job->addStretch(1);
    layout->addLayout(job);

    auto *strongest = makeButton(QStringLiteral("ButtonStatus2"), QStringLiteral("最強"), panel);
    connect(strongest, &QPushButton::clicked, this, &CharacterPage::toggleStrongest);
    auto *jobLevels = makeButton(QStringLiteral("ButtonStatus3"), QStringLiteral("ジョブレベル　AP"), panel);
    connect(jobLevels, &QPushButton::clicked, this, &CharacterPage::editJobLevels);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(strongest);
    buttons->addWidget(jobLevels);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return panel;
}

QWidget *CharacterPage::buildConditions()
{
    auto *panel = new QWidget(this);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_conditions = new QListWidget(panel);
    m_conditions->setObjectName(QStringLiteral("CheckListBoxStatus"));
    for (const char *name : kConditionNames) {
        auto *item = new QListWidgetItem(text(name), m_conditions);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Two columns of four, every entry in view without scrolling; entry order runs down each column.
    m_conditions->setFlow(QListView::TopToBottom);
    m_conditions->setWrapping(true);
    m_conditions->setResizeMode(QListView::Adjust);
    m_conditions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_conditions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * m_conditions->frameWidth();
    const int rowHeight = m_conditions->sizeHintForRow(0);
    const int columnWidth = m_conditions->sizeHintForColumn(0) + 6;
    m_conditions->setGridSize(QSize(columnWidth, rowHeight));
    m_conditions->setFixedSize(2 * columnWidth + frame + 2, 4 * rowHeight + frame + 2);

    auto *all = makeButton(QStringLiteral("Button1"), QStringLiteral("全"), panel);
    all->setFixedWidth(all->fontMetrics().horizontalAdvance(all->text()) + 14);
    connect(all, &QPushButton::clicked, this, &CharacterPage::toggleConditions);

    layout->addWidget(m_conditions);
    layout->addWidget(all, 0, Qt::AlignTop);
    return panel;
}

QGroupBox *CharacterPage::buildMagic()
{
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("GroupBoxMagic"));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);
    // Two schools a row, as they pair up in the record; "全て" takes the place beside the last.
    for (int i = 0; i < save::kMagicSchoolCount; ++i) {
        m_magic[i] = makeNumberEdit(kMagicFields[i], box);
        grid->addWidget(new QLabel(text(kMagicFields[i].caption), box), i / 2, (i % 2) * 2);
        grid->addWidget(m_magic[i], i / 2, (i % 2) * 2 + 1);
    }
    auto *all = makeButton(QStringLiteral("ButtonMagicAll"), QStringLiteral("全て"), box);
    connect(all, &QPushButton::clicked, this, &CharacterPage::toggleMagic);
    grid->addWidget(all, save::kMagicSchoolCount / 2, 2, 1, 2);
    return box;
}

QGroupBox *CharacterPage::buildEquipment()
{
    auto *box = new QGroupBox(QStringLiteral("装備"), this);
    box->setObjectName(QStringLiteral("GroupBoxEqu"));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);

    auto *types = makeButton(QStringLiteral("ButtonEqu6"), QStringLiteral("装備可能"), box);
    connect(types, &QPushButton::clicked, this, &CharacterPage::editEquippableTypes);
    grid->addWidget(types, 0, 0, 1, 2);
    for (int t = 0; t < save::kEquipmentSlotCount; ++t) {
        const QString name = QStringLiteral("ButtonEqu%1").arg(t + 1);
        auto *button = makeButton(name, text(kEquipmentButtons[t].caption), box);
        connect(button, &QPushButton::clicked, this, [this, t] { chooseEquipment(t); });
        m_equipment[t] = makeNameLabel(QStringLiteral("LabelEqu%1").arg(t + 1), box);
        grid->addWidget(button, t + 1, 0);
        grid->addWidget(m_equipment[t], t + 1, 1);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

QGroupBox *CharacterPage::buildCommands()
{
    auto *box = new QGroupBox(QStringLiteral("コマンド"), this);
    box->setObjectName(QStringLiteral("GroupBoxCmd"));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);

    auto *abilities = makeButton(QStringLiteral("ButtonCmd5"), QStringLiteral("覚えているアビリティ"), box);
    connect(abilities, &QPushButton::clicked, this, &CharacterPage::editLearnedAbilities);
    grid->addWidget(abilities, 0, 0, 1, 2);
    for (int i = 0; i < kCommandCount; ++i) {
        const QString name = QStringLiteral("ButtonCmd%1").arg(i + 1);
        auto *button = makeButton(name, QStringLiteral("コマンド%1").arg(i + 1), box);
        connect(button, &QPushButton::clicked, this, [this, i] { chooseCommand(i); });
        m_commands[i] = makeNameLabel(QStringLiteral("LabelCmd%1").arg(i + 1), box);
        grid->addWidget(button, i + 1, 0);
        grid->addWidget(m_commands[i], i + 1, 1);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget *CharacterPage::buildCapturedMonster()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *button =
        makeButton(QStringLiteral("ButtonStatus4"), QStringLiteral("捕らえているモンスター"), panel);
    connect(button, &QPushButton::clicked, this, &CharacterPage::chooseCapturedMonster);
    m_capturedMonster = makeNameLabel(QStringLiteral("Label23"), panel);
    layout->addWidget(button, 0, Qt::AlignLeft);
    layout->addWidget(m_capturedMonster, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // Last in its column and as tall as the revert-all button, so nothing wider lies beside that button;
    // the column keeps the button's width free to the right of this panel.
    const int reserved = kRevertAllButtonSize.width() + 8;
    panel->setMinimumSize(std::max(button->sizeHint().width(), m_capturedMonster->minimumWidth()) + reserved,
                          kRevertAllButtonSize.height() + 4);
    return panel;
}

void CharacterPage::load()
{
    m_filling = true;
    m_rows[document()->currentCharacter()].select->setChecked(true);
    m_filling = false;
    loadRows();
    loadStatus();
}

void CharacterPage::store()
{
    storeRows();
    storeStatus();
}

void CharacterPage::loadRows()
{
    const save::ConstSlot slot = document()->workingSlot();
    for (int c = 0; c < kPartySize; ++c) {
        PartyRow &row = m_rows[c];
        const save::CharacterRow stored = save::readCharacterRow(slot, c);
        row.loadedHero = stored.hero;
        row.hero->setCurrentIndex(stored.hero < tables::kHeroCount ? stored.hero : -1);
        row.present->setChecked(stored.present);
        row.backRow->setChecked(stored.backRow);
    }
}

void CharacterPage::storeRows()
{
    for (int c = 0; c < kPartySize; ++c) {
        const PartyRow &row = m_rows[c];
        save::CharacterRow stored;
        // A hero the selector cannot show goes back as it came.
        stored.hero = row.hero->currentIndex() >= 0 ? quint8(row.hero->currentIndex()) : row.loadedHero;
        stored.present = row.present->isChecked();
        stored.backRow = row.backRow->isChecked();
        save::writeCharacterRow(document()->workingSlot(), c, stored);
    }
}

void CharacterPage::loadStatus()
{
    const save::ConstSlot slot = document()->workingSlot();
    const int c = document()->currentCharacter();
    const save::CharacterStatus status = save::readCharacterStatus(slot, c);

    m_loadedJob = status.job;
    m_job->setCurrentIndex(status.job < tables::kJobCount ? status.job : -1);
    m_strongest[Level]->setValue(status.level);
    m_strongest[Experience]->setValue(int(status.experience));
    m_strongest[Hp]->setValue(status.hp);
    m_strongest[MaxHp]->setValue(status.maxHp);
    m_strongest[Mp]->setValue(status.mp);
    m_strongest[MaxMp]->setValue(status.maxMp);
    for (int t = 0; t < save::kEquipmentSlotCount; ++t)
        m_equipment[t]->setText(tables::itemName(save::readEquipment(slot, c, kEquipmentButtons[t].slot)));
    m_capturedMonster->setText(tables::monsterName(save::readCapturedMonster(slot, c)));
    for (int i = 0; i < kCommandCount; ++i)
        m_commands[i]->setText(tables::abilityName(save::readCommand(slot, c, i)));
    for (int i = 0; i < save::kConditionCount; ++i)
        m_conditions->item(i)->setCheckState(status.conditions[i] ? Qt::Checked : Qt::Unchecked);
    for (int a = 0; a < save::kAttributeCount; ++a)
        m_strongest[FirstAttribute + a]->setValue(status.attributes[a]);
    m_jobLevel->setValue(status.jobLevel);
    m_ap->setValue(status.ap);
    for (int i = 0; i < save::kMagicSchoolCount; ++i)
        m_magic[i]->setValue(status.magicLevels[i]);
}

void CharacterPage::storeStatus()
{
    save::CharacterStatus status;
    // A job the selector cannot show goes back as it came.
    status.job = m_job->currentIndex() >= 0 ? quint8(m_job->currentIndex()) : m_loadedJob;
    status.level = quint8(m_strongest[Level]->value());
    status.experience = quint32(m_strongest[Experience]->value());
    status.hp = quint16(m_strongest[Hp]->value());
    status.maxHp = quint16(m_strongest[MaxHp]->value());
    status.mp = quint16(m_strongest[Mp]->value());
    status.maxMp = quint16(m_strongest[MaxMp]->value());
    for (int i = 0; i < save::kConditionCount; ++i)
        status.conditions[i] = m_conditions->item(i)->checkState() == Qt::Checked;
    for (int a = 0; a < save::kAttributeCount; ++a)
        status.attributes[a] = quint8(m_strongest[FirstAttribute + a]->value());
    status.jobLevel = quint8(m_jobLevel->value());
    status.ap = quint16(m_ap->value());
    for (int i = 0; i < save::kMagicSchoolCount; ++i)
        status.magicLevels[i] = quint8(m_magic[i]->value());
    save::writeCharacterStatus(document()->workingSlot(), document()->currentCharacter(), status);
}

std::span<const save::layout::Range> CharacterPage::revertRanges() const
{
    return save::layout::kCharacterPageRanges;
}

bool CharacterPage::eventFilter(QObject *watched, QEvent *event)
{
    // A press on any row's radio button stores first, also on the one already selected.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && qobject_cast<QRadioButton *>(watched))
        storeBeforeCharacterChange();
    return EditorPage::eventFilter(watched, event);
}

void CharacterPage::storeBeforeCharacterChange()
{
    storeRows();
    storeStatus();
}

void CharacterPage::changeCharacter(int character)
{
    // Keyboard selection has had no press: store here too (storing twice writes the same bytes).
    storeBeforeCharacterChange();
    document()->setCurrentCharacter(character);
    document()->requestRefill();
}

void CharacterPage::jobChosen(int job)
{
    if (job < 0)
        return;
    const save::JobProgress progress =
        save::readJobProgress(document()->workingSlot(), document()->currentCharacter(), job);
    m_jobLevel->setValue(progress.level);
    m_ap->setValue(progress.ap);
}

void CharacterPage::toggleStrongest()
{
    if (!showsGameMaxima(m_strongest)) {
        for (NumberEdit *edit : m_strongest)
            edit->setValue(edit->gameMaximum());
        return;
    }
    const save::CharacterStatus saved =
        save::readCharacterStatus(document()->referenceSlot(), document()->currentCharacter());
    m_strongest[Level]->setValue(saved.level);
    m_strongest[Experience]->setValue(int(saved.experience));
    m_strongest[Hp]->setValue(saved.hp);
    m_strongest[MaxHp]->setValue(saved.maxHp);
    m_strongest[Mp]->setValue(saved.mp);
    m_strongest[MaxMp]->setValue(saved.maxMp);
    for (int a = 0; a < save::kAttributeCount; ++a)
        m_strongest[FirstAttribute + a]->setValue(saved.attributes[a]);
}

void CharacterPage::toggleMagic()
{
    if (!showsGameMaxima(m_magic)) {
        for (NumberEdit *edit : m_magic)
            edit->setValue(edit->gameMaximum());
        return;
    }
    const save::CharacterStatus saved =
        save::readCharacterStatus(document()->referenceSlot(), document()->currentCharacter());
    for (int i = 0; i < save::kMagicSchoolCount; ++i)
        m_magic[i]->setValue(saved.magicLevels[i]);
}

void CharacterPage::toggleConditions()
{
    bool anyChecked = false;
    for (int i = 0; i < kConditionsThatCount; ++i)
        anyChecked = anyChecked || m_conditions->item(i)->checkState() == Qt::Checked;
    for (int i = 0; i < save::kConditionCount; ++i)
        m_conditions->item(i)->setCheckState(anyChecked ? Qt::Unchecked : Qt::Checked);
}

void CharacterPage::chooseEquipment(int tag)
{
    const save::EquipmentSlot slot = kEquipmentButtons[tag].slot;
    const int c = document()->currentCharacter();
    const std::optional<quint8> chosen = SelectionDialog::chooseIdentifier(
        this, SelectionDialog::List::Items, QStringLiteral("装備：") + text(kEquipmentButtons[tag].caption),
        save::readEquipment(document()->workingSlot(), c, slot), document()->confirmByDoubleClick());
    if (!chosen)
        return;
    save::writeEquipment(document()->workingSlot(), c, slot, *chosen);
    m_equipment[tag]->setText(tables::itemName(*chosen));
}

void CharacterPage::chooseCommand(int command)
{
    const int c = document()->currentCharacter();
    const std::optional<quint8> chosen = SelectionDialog::chooseIdentifier(
        this, SelectionDialog::List::Abilities, QStringLiteral("コマンド%1").arg(command + 1),
        save::readCommand(document()->workingSlot(), c, command), document()->confirmByDoubleClick());
    if (!chosen)
        return;
    save::writeCommand(document()->workingSlot(), c, command, *chosen);
    m_commands[command]->setText(tables::abilityName(*chosen));
}

void CharacterPage::chooseCapturedMonster()
{
    const int c = document()->currentCharacter();
    const std::optional<quint8> chosen = SelectionDialog::chooseIdentifier(
        this, SelectionDialog::List::Monsters, QStringLiteral("捕らえているモンスター"),
        save::readCapturedMonster(document()->workingSlot(), c), document()->confirmByDoubleClick());
    if (!chosen)
        return;
    save::writeCapturedMonster(document()->workingSlot(), c, *chosen);
    m_capturedMonster->setText(tables::monsterName(*chosen));
}

// The three dialogs write into the working image themselves; the page shows none of what they edit.
void CharacterPage::editEquippableTypes()
{
    EquippableTypesDialog::run(this, document());
}

void CharacterPage::editLearnedAbilities()
{
    LearnedAbilitiesDialog::run(this, document());
}

void CharacterPage::editJobLevels()
{
    JobLevelDialog::run(this, document());
}
