// Linked whole into ZELConfig and the tests built as it: selects the program's family record
// as the program starts, before main runs.
#include "variant/FamilyRecord.h"

namespace {
[[maybe_unused]] const bool s_selected = (SelectFamily(ZELFamily()), true);
} // namespace
