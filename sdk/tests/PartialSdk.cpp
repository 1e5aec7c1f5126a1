// A kwnetsdk / kwconfigsdk look-alike that has every operation except KW_MISSING_ORDINAL.
#include "sdk/include/KwSdkApi.h"

namespace {
void Operation() {}
}

extern "C" __attribute__((visibility("default"))) void* KwGetProcByOrdinal(int ordinal)
{
    if (ordinal == KW_MISSING_ORDINAL)
        return nullptr;
    return reinterpret_cast<void*>(&Operation);
}
