#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <cstddef>
#include <span>

namespace tables {

// One line of a game-text file as the build compiled it: its key (first column) and the remaining
// columns, as tables::readTsv reads them from the file.
struct DataLine {
    QStringView key;
    std::span<const QStringView> fields;

    // Column n after the key as a QString over the compiled text (no copy: it lives as long as the
    // program); the null QString where the line is too short.
    QString field(int n) const
    {
        if (n < 0 || std::size_t(n) >= fields.size())
            return {};
        return QString::fromRawData(fields[std::size_t(n)].data(), fields[std::size_t(n)].size());
    }
};

// A game-text file data/*.tsv compiled into the program (tools/make_game_tables.py): its lines in
// file order without comments and blank lines. Nothing is read or parsed at run time.
struct DataFile {
    const char *name; // "jobs.tsv"
    std::span<const DataLine> lines;
    // The line of each numeric key, -1 where no line has it; empty for a file keyed by name.
    std::span<const qint16> lineOfKey;

    // The line keyed by the number; nullptr when there is none.
    constexpr const DataLine *lineOf(int key) const
    {
        if (key < 0 || std::size_t(key) >= lineOfKey.size() || lineOfKey[std::size_t(key)] < 0)
            return nullptr;
        return &lines[std::size_t(lineOfKey[std::size_t(key)])];
    }
};

// The compiled game-text files, named after them (learned_abilities.tsv: data::learnedAbilities).
namespace data {
extern const DataFile abilities;
extern const DataFile characterCodes;
extern const DataFile chestPlaces;
extern const DataFile chests;
extern const DataFile destinations;
extern const DataFile heroes;
extern const DataFile items;
extern const DataFile jobs;
extern const DataFile keyItems;
extern const DataFile learnedAbilities;
extern const DataFile monsters;
extern const DataFile places;
extern const DataFile spells;
extern const DataFile worldTexts;
// Every compiled file, in the order of their names.
std::span<const DataFile *const> allFiles();
} // namespace data

} // namespace tables
