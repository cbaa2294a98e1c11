#include "pages/character/equippable_types_dialog.h"

#include "document/save_document.h"
#include "pages/document_dialog.h"
#include "tables/game_texts.h"
#include "widgets/dialog_buttons.h"
#include "widgets/push_button.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
// Caption of each category's box; a few categories are named after the job that wears them.
struct Category {
    const char *caption;
    int job = -1; // caption is this job's name followed by the caption
};
constexpr Category kCategories[save::kEquippableTypeCount] = {
    {"刀"},     {"ハンマー"},     {"斧"},       {"槍"},       {"騎士剣"},
    {"剣"},     {"忍者刀・特殊"}, {"短剣"},     {"鐘"},       {"ムチ"},
    {"竪琴"},   {"弓"},           {"杖"},       {"ロッド"},   {"アクセサリ・服・帽子"},
    {"ローブ"}, {"軽装鎧"},       {"鎧"},       {"装備", 19}, {"戦闘帽子"},
    {"兜"},     {"盾"},           {"魔法帽子"}, {"装備", 16}, {"装備", 2},
    {"腕輪"},   {"小手"},
};
constexpr int kLeftColumnRows = 15;

QString captionOf(const Category &category)
{
    const QString caption = QString::fromUtf8(category.caption);
    return category.job < 0 ? caption : tables::jobName(category.job) + caption;
}

} // namespace

EquippableTypesDialog::EquippableTypesDialog(const SaveDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("装備可能"));

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(16);
    for (int k = 0; k < save::kEquippableTypeCount; ++k) {
        auto *box = new QCheckBox(captionOf(kCategories[k]), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        m_boxes[k] = box;
        const bool left = k < kLeftColumnRows;
        grid->addWidget(box, left ? k : k - kLeftColumnRows, left ? 0 : 1);
    }

    QHBoxLayout *buttons = makeOkCancelRow(this, QStringLiteral("Button2"), QStringLiteral("Button3"));
    QPushButton *all = makePushButton(QStringLiteral("Button1"), QStringLiteral("全て"), this);
    buttons->insertWidget(1, all);
    const int rightRows = save::kEquippableTypeCount - kLeftColumnRows;
    grid->addLayout(buttons, rightRows, 1, kLeftColumnRows - rightRows, 1, Qt::AlignBottom);

    connect(all, &QPushButton::clicked, this, &EquippableTypesDialog::checkAll);

    const save::EquippableTypes types =
        save::readEquippableTypes(document->workingSlot(), document->currentCharacter());
    for (int k = 0; k < save::kEquippableTypeCount; ++k)
        m_boxes[k]->setChecked(types[k]);
}

save::EquippableTypes EquippableTypesDialog::types() const
{
    save::EquippableTypes types{};
    for (int k = 0; k < save::kEquippableTypeCount; ++k)
        types[k] = m_boxes[k]->isChecked();
    return types;
}

void EquippableTypesDialog::writeTo(SaveDocument *document) const
{
    const save::EquippableTypes chosen = types();
    const int character = document->currentCharacter();
    document->edit(windowTitle(),
                   [&](save::Slot slot) { save::writeEquippableTypes(slot, character, chosen); });
}

bool EquippableTypesDialog::run(QWidget *parent, SaveDocument *document)
{
    return runDocumentDialog<EquippableTypesDialog>(parent, document);
}

void EquippableTypesDialog::checkAll()
{
    for (QCheckBox *box : m_boxes)
        box->setChecked(true);
}
