#pragma once

#include <QListWidget>
#include <QStringList>

#include <span>
#include <vector>

// A list of checkable entries, entry n for flag n. Bits and flags are turned into each other by the
// codecs in src/save/; this widget only handles flags.
class CheckList : public QListWidget {
    Q_OBJECT

public:
    explicit CheckList(const QStringList &texts, QWidget *parent = nullptr);

    // Entry n checked ↔ flag n set.
    std::vector<bool> flags() const;
    // Entries beyond flags.size() are left as they are.
    void setFlags(std::span<const bool> flags);
    void setFlags(const std::vector<bool> &flags); // std::vector<bool> makes no span

    bool isChecked(int entry) const;
    void setChecked(int entry, bool checked);
    // Every entry checked or every entry unchecked.
    void setAllChecked(bool checked);
};
