#pragma once

#include "EntrySectionParser.h"

// The layouts of the illness, weight and prize sections, with the column
// headers of their import pages; the widths are the pages' to set.
namespace EntryLayouts {

EntryLayout illness();
EntryLayout weight();
EntryLayout prize();

} // namespace EntryLayouts
