#include "widgets/check_list.h"

#include <algorithm>
#include <memory>

namespace {

// std::vector<bool> packs its flags; spans need them one bool each.
std::unique_ptr<bool[]> copyOf(const std::vector<bool> &flags)
{
    auto copy = std::make_unique<bool[]>(flags.size());
    std::copy(flags.begin(), flags.end(), copy.get());
    return copy;
}

} // namespace

CheckList::CheckList(const QStringList &texts, QWidget *parent) : QListWidget(parent)
{
    for (const QString &text : texts) {
        auto *item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

bool CheckList::isChecked(int entry) const
{
    // checkState() converts the stored Qt::CheckState through the meta-type system; every store
    // reads every entry, so the state is compared as the value it is stored as.
    const QVariant state = item(entry)->data(Qt::CheckStateRole);
    if (state.metaType() == QMetaType::fromType<Qt::CheckState>())
        return *static_cast<const Qt::CheckState *>(state.constData()) == Qt::Checked;
    return state.toInt() == Qt::Checked;
}

void CheckList::setChecked(int entry, bool checked)
{
    // A refill sets every entry and most keep their state: only changes go to the model.
    if (isChecked(entry) != checked)
        item(entry)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<bool> CheckList::flags() const
{
    std::vector<bool> result(static_cast<size_t>(count()));
    for (int entry = 0; entry < count(); ++entry)
        result[size_t(entry)] = isChecked(entry);
    return result;
}

void CheckList::setFlags(std::span<const bool> flags)
{
    const int entries = std::min(count(), int(flags.size()));
    for (int entry = 0; entry < entries; ++entry)
        setChecked(entry, flags[size_t(entry)]);
}

void CheckList::setFlags(const std::vector<bool> &flags)
{
    const std::unique_ptr<bool[]> copy = copyOf(flags);
    setFlags(std::span<const bool>(copy.get(), flags.size()));
}

void CheckList::setAllChecked(bool checked)
{
    for (int entry = 0; entry < count(); ++entry)
        setChecked(entry, checked);
}
