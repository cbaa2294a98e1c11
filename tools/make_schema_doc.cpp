// Writes the key tables of docs/json-schema.md from the field table, so that the document cannot drift
// from what export and import do. Reads the document, replaces what lies between each pair of markers
// and writes the result to the second path (which may be the first).

#include "schema/key_tables.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

struct Block {
    schema::Group group;
    const char *name;
};

const Block kBlocks[] = {
    {schema::Group::Character, "character"},
    {schema::Group::Party, "party"},
    {schema::Group::World, "world"},
};

const QString kEnd = QStringLiteral("<!-- end of generated keys -->\n");

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_schema_doc IN.md OUT.md\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_schema_doc: cannot read %s\n", argv[1]);
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    for (const Block &block : kBlocks) {
        const QString begin = QStringLiteral("<!-- generated: %1 keys -->\n").arg(QLatin1String(block.name));
        const qsizetype from = text.indexOf(begin);
        const qsizetype to = from < 0 ? -1 : text.indexOf(kEnd, from);
        if (to < 0) {
            std::fprintf(stderr, "make_schema_doc: no markers for the %s keys\n", block.name);
            return 1;
        }
        // Blank lines around the table, so that no Markdown reader takes a marker for a row.
        text.replace(from + begin.size(), to - from - begin.size(),
                     QLatin1Char('\n') + schema::keyTable(block.group) + QLatin1Char('\n'));
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "make_schema_doc: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
