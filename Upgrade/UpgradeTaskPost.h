// The trace label of this folder's sources; the upgrade tasks are posted with
// CorvaneBase::PostTask (runtime/PostTask.h).
#pragma once

#include "runtime/PostTask.h"
#include "runtime/ProgramFamily.h"

#include <string>

namespace upgrade {

// ".\Upgrade\<family>_<name>".
inline std::string SourceLabel(const char* name)
{
    return CorvaneBase::TaskSourceLabel("Upgrade", FamilyWord(), name);
}

} // namespace upgrade
