#include "pages/character/equippable_types_dialog.h"

#include "document/save_document.h"
#include "pages/document_dialog.h"
#include "tables/game_texts.h"
#include "widgets/dialog_buttons.h"
#include "widgets/push_button.h"
#include "widgets/screen_fit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Caption of each category's box; a few categories are named after the job that wears them.
struct Category {
    const char *caption;
    int job = -1; // caption is a pattern that puts this job's name in place of %1
};
constexpr Category kCategories[save::kEquippableTypeCount] = {
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "刀")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "ハンマー")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "斧")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "槍")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "騎士剣")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "剣")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "忍者刀・特殊")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "短剣")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "鐘")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "ムチ")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "竪琴")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "弓")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "杖")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "ロッド")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "アクセサリ・服・帽子")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "ローブ")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "軽装鎧")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "鎧")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "%1装備"), 19},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "戦闘帽子")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "兜")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "盾")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "魔法帽子")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "%1装備"), 16},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "%1装備"), 2},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "腕輪")},
    {QT_TRANSLATE_NOOP("EquippableTypesDialog", "小手")},
};
constexpr int kLeftColumnRows = 15;

QString captionOf(const Category &category)
{
    const QString caption = EquippableTypesDialog::tr(category.caption);
    return category.job < 0 ? caption : caption.arg(tables::jobName(category.job));
}

} // namespace

EquippableTypesDialog::EquippableTypesDialog(const SaveDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(tr("装備可能"));

    auto *boxes = new QWidget(this);
    auto *grid = new QGridLayout(boxes);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    for (int k = 0; k < save::kEquippableTypeCount; ++k) {
        auto *box = new QCheckBox(captionOf(kCategories[k]), boxes);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        m_boxes[k] = box;
        const bool left = k < kLeftColumnRows;
        grid->addWidget(box, left ? k : k - kLeftColumnRows, left ? 0 : 1);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(boxes);

    // The buttons stand below the shorter right column, beside the last boxes of the left one.
    QHBoxLayout *buttons = makeOkCancelRow(this, QStringLiteral("Button2"), QStringLiteral("Button3"));
    QPushButton *all = makePushButton(QStringLiteral("Button1"), tr("全て"), this);
    buttons->insertWidget(1, all);
    const int rightRows = save::kEquippableTypeCount - kLeftColumnRows;
    grid->addLayout(buttons, rightRows, 1, kLeftColumnRows - rightRows, 1, Qt::AlignBottom);
    if (!fitsScreen(this)) {
        // A screen too low for the boxes: they scroll, and the buttons stay in view beneath them.
        grid->removeItem(buttons);
        layout->removeWidget(boxes);
        auto *area = new ScreenFittingArea(boxes, this);
        layout->addWidget(area);
        layout->addLayout(buttons);
        area->fitDialog(this);
    }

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
