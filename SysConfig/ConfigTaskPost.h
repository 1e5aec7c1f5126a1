// The trace label of this folder's sources; the configuration tasks are posted with
// CorvaneBase::PostTask (runtime/PostTask.h).
#pragma once

#include "runtime/PostTask.h"
#include "runtime/ProgramFamily.h"

#include <string>

namespace sysconfig {

// ".\SysConfig\<family>_<name>".
inline std::string SourceLabel(const char* name)
{
    return CorvaneBase::TaskSourceLabel("SysConfig", FamilyWord(), name);
}

}  // namespace sysconfig
