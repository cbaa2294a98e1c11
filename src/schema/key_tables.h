#pragma once

#include "schema/slot_properties.h"

#include <QString>

namespace schema {

// The Markdown table of the group's keys in docs/json-schema.md: key, kind, range, where stored, all
// from the field table, so that the document cannot drift from what export and import do.
QString keyTable(Group group);

} // namespace schema
