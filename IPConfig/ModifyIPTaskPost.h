// The trace label of this folder's sources; the IP-modification tasks are posted with
// CorvaneBase::PostTask (runtime/PostTask.h).
#pragma once

#include "runtime/PostTask.h"

#include <string>

// ".\IPConfig\<family>_<name>".
std::string ModifyIPSourceLabel(const char* name);
