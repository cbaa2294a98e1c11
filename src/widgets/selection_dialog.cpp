#include "widgets/selection_dialog.h"

#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "widgets/dialog_buttons.h"
#include "widgets/number_edit.h"
#include "widgets/push_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int kIdentifierRows = 256;
constexpr QSize kDesignedSize(249, 281);
constexpr int kCountToggleValue = 99;
} // namespace

SelectionDialog::SelectionDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(tr("捕らえているモンスター"));

    m_monsters = makeList(QStringLiteral("ListBox1"), kIdentifierRows,
                          [](int row) { return tables::monsterName(static_cast<quint8>(row)); });
    m_items = makeList(QStringLiteral("ListBox2"), kIdentifierRows,
                       [](int row) { return tables::itemName(static_cast<quint8>(row)); });
    m_abilities = makeList(QStringLiteral("ListBox3"), tables::kAbilityRowCount, [](int row) {
        return tables::abilityName(static_cast<quint8>(tables::abilityIdentifierOfRow(row)));
    });
    m_destinations = makeList(QStringLiteral("ListBox4"), tables::kDestinationCount, tables::destinationName);

    m_identifierLabel = new QLabel(tr("種類"), this);
    m_identifierLabel->setObjectName(QStringLiteral("Label1"));
    m_identifier = new NumberEdit(255, this);
    m_identifier->setObjectName(QStringLiteral("NumberEdit1"));
    m_identifier->setAsHex(true);
    m_identifierLabel->setBuddy(m_identifier);

    m_countLabel = new QLabel(tr("個数"), this);
    m_countLabel->setObjectName(QStringLiteral("Label2"));
    m_countLabel->hide();
    m_count = new NumberEdit(255, this);
    m_count->setObjectName(QStringLiteral("NumberEdit2"));
    m_count->hide();
    m_countLabel->setBuddy(m_count);

    QHBoxLayout *buttons = makeOkCancelRow(this, QStringLiteral("Button1"), QStringLiteral("Button2"));
    m_cancel = findChild<QPushButton *>(QStringLiteral("Button1"));
    m_ok = findChild<QPushButton *>(QStringLiteral("Button2"));
    // Return takes the highlighted row, as in any list picker.
    m_ok->setDefault(true);

    // The list on top; below it the identifier field beside キャンセル and OK, then the count field.
    auto *layout = new QVBoxLayout(this);
    for (QListWidget *list : {m_monsters, m_items, m_abilities, m_destinations})
        layout->addWidget(list, 1);
    buttons->insertWidget(0, m_identifierLabel);
    buttons->insertWidget(1, m_identifier);
    layout->addLayout(buttons);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(m_countLabel);
    countRow->addWidget(m_count);
    countRow->addStretch();
    layout->addLayout(countRow);

    connect(m_identifier, &NumberEdit::valueChanged, this, &SelectionDialog::followIdentifier);
    connect(m_count, &NumberEdit::doubleClicked, this,
            [this] { m_count->setValue(m_count->value() == kCountToggleValue ? 0 : kCountToggleValue); });

    fitSize();
}

QListWidget *SelectionDialog::makeList(const QString &name, int rows, QString (*text)(int row))
{
    auto *list = new QListWidget(this);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two columns filled top to bottom, scrolled sideways.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < rows; ++row)
        list->addItem(text(row));
    // Room for two columns of the widest text.
    list->setMinimumWidth(2 * columnWidth(list) + 2 * list->frameWidth());
    list->hide();
    list->viewport()->installEventFilter(this);

    // Clicking a row, even the one already selected, and moving with the keyboard both count.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { takeIdentifierFromRow(list); });
    connect(list, &QListWidget::itemClicked, this, [this, list] { takeIdentifierFromRow(list); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_confirmByDoubleClick)
            accept();
    });
    return list;
}

void SelectionDialog::showList(List list)
{
    const std::pair<List, QListWidget *> lists[] = {{List::Monsters, m_monsters},
                                                    {List::Items, m_items},
                                                    {List::Abilities, m_abilities},
                                                    {List::Destinations, m_destinations}};
    for (const auto &[kind, widget] : lists)
        widget->setVisible(kind == list);
    const bool byIdentifier = list != List::Destinations;
    m_identifierLabel->setVisible(byIdentifier);
    m_identifier->setVisible(byIdentifier);
    fitSize();
}

void SelectionDialog::setIdentifier(int identifier)
{
    const QString before = m_identifier->text();
    m_identifier->setValue(identifier);
    // An unchanged field announces nothing, but the preset row must still be selected.
    if (m_identifier->text() == before)
        followIdentifier();
}

int SelectionDialog::identifier() const
{
    return m_identifier->value();
}

void SelectionDialog::showCount(int count)
{
    m_countLabel->show();
    m_count->show();
    m_count->setValue(count);
    fitSize();
}

int SelectionDialog::count() const
{
    return m_count->value();
}

int SelectionDialog::selectedDestination() const
{
    const QList<QListWidgetItem *> selected = m_destinations->selectedItems();
    return selected.isEmpty() ? -1 : m_destinations->row(selected.first());
}

void SelectionDialog::takeIdentifierFromRow(QListWidget *list)
{
    if (m_following)
        return;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty()) {
        // Ctrl+click can empty a list; the row the user last took stays the choice.
        if (QListWidgetItem *current = list->currentItem())
            current->setSelected(true);
        return;
    }
    const int row = list->row(selected.first());
    m_identifier->setValue(list == m_abilities ? tables::abilityIdentifierOfRow(row) : row);
}

void SelectionDialog::followIdentifier()
{
    // Rows selected here are not the user's choice and must not feed back into the field.
    m_following = true;
    const int identifier = m_identifier->value();
    auto select = [](QListWidget *list, int row) {
        if (row >= 0 && row < list->count())
            list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        else
            list->clearSelection();
    };
    select(m_monsters, identifier);
    select(m_items, identifier);
    if (const int row = tables::abilityRowOfIdentifier(identifier); row >= 0)
        select(m_abilities, row);
    select(m_destinations, identifier);
    m_following = false;
}

bool SelectionDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        for (QListWidget *list : {m_monsters, m_items, m_abilities, m_destinations}) {
            if (watched == list->viewport())
                fitColumns(list);
        }
    }
    return QDialog::eventFilter(watched, event);
}

int SelectionDialog::columnWidth(const QListWidget *list)
{
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int row = 0; row < list->count(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(list->item(row)->text()));
    return widest + 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 8;
}

void SelectionDialog::fitColumns(QListWidget *list)
{
    // Two columns across the list; wider only if a text would not fit.
    const int width = qMax(list->viewport()->width() / 2, columnWidth(list));
    const int height = qMax(list->sizeHintForRow(0), list->fontMetrics().height() + 2);
    if (list->gridSize() != QSize(width, height))
        list->setGridSize(QSize(width, height));
}

void SelectionDialog::fitSize()
{
    setFixedSize(kDesignedSize.expandedTo(minimumSizeHint()));
}

void SelectionDialog::prepare(List list, const QString &caption, bool confirmByDoubleClick)
{
    showList(list);
    setWindowTitle(caption);
    setConfirmByDoubleClick(confirmByDoubleClick);
}

std::optional<quint8> SelectionDialog::chooseIdentifier(QWidget *parent, List list, const QString &caption,
                                                        quint8 preset, bool confirmByDoubleClick)
{
    Q_ASSERT(list != List::Destinations);
    SelectionDialog dialog(parent);
    dialog.prepare(list, caption, confirmByDoubleClick);
    dialog.setIdentifier(preset);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return static_cast<quint8>(dialog.identifier());
}

std::optional<std::pair<quint8, quint8>> SelectionDialog::chooseItemWithCount(QWidget *parent,
                                                                              const QString &caption,
                                                                              quint8 item, quint8 count,
                                                                              bool confirmByDoubleClick)
{
    SelectionDialog dialog(parent);
    dialog.prepare(List::Items, caption, confirmByDoubleClick);
    dialog.setIdentifier(item);
    dialog.showCount(count);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::pair(static_cast<quint8>(dialog.identifier()), static_cast<quint8>(dialog.count()));
}

std::optional<int> SelectionDialog::chooseDestination(QWidget *parent, const QString &caption,
                                                      bool confirmByDoubleClick)
{
    SelectionDialog dialog(parent);
    dialog.prepare(List::Destinations, caption, confirmByDoubleClick);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedDestination();
}
