// The trace label of the search, device-list and login sources; their tasks are posted with
// CorvaneBase::PostTask (runtime/PostTask.h).
#pragma once

#include "runtime/PostTask.h"
#include "runtime/ProgramFamily.h"

#include <string>

// ".\Main\<family>_<name>".
inline std::string MakeSourceLabel(const char* name)
{
    return CorvaneBase::TaskSourceLabel("Main", FamilyWord(), name);
}
