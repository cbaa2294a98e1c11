/*
 * Declares the section that keeps the world flags as a column of check boxes.
 */
#pragma once

#include "pages/editor_section.h"
#include "save/world_flags.h"

#include <array>

class QCheckBox;

namespace schema {
struct Property;
}

// The five single progress flags, one box each in a column.
class WorldFlagsSection : public EditorSection {
    Q_OBJECT

public:
    explicit WorldFlagsSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

protected:
    void fill() override;

private:
    // Entry i of the properties goes with entry i of the boxes; the constructor fills both.
    std::array<const schema::Property *, save::kWorldFlagCount> m_flags{};
    std::array<QCheckBox *, save::kWorldFlagCount> m_boxes{};
};
