#include "variant/SearchViewVariant.h"

bool SearchViewHasManualAdd() { return true; }
bool SearchViewHasWebLogin() { return true; }
const wchar_t* SearchViewModifyTipKey() { return L"IP Modification"; }
bool SearchDialogHasAddressRange() { return true; }
