#pragma once

#include "pages/editor_section.h"
#include "save/world_flags.h"

#include <array>

class QCheckBox;

// The five single progress flags, one box each in a column.
class WorldFlagsSection : public EditorSection {
    Q_OBJECT

public:
    explicit WorldFlagsSection(SaveDocument *document, QWidget *parent = nullptr);

    void load() override;
    void store() override;

private:
    std::array<QCheckBox *, save::kWorldFlagCount> m_boxes{};
};
