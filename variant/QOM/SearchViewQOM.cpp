#include "variant/SearchViewVariant.h"

bool SearchViewHasManualAdd() { return false; }
bool SearchViewHasWebLogin() { return false; }
const wchar_t* SearchViewModifyTipKey() { return L"IP Modify"; }
bool SearchDialogHasAddressRange() { return false; }
