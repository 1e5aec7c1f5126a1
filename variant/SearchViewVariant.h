// The search view and search-method dialog behaviour in which the two programs differ.
// Defined once per program by its variant library. Stateless; any thread.
#pragma once

// The search view offers "Manual Add" (its button is shown).
bool SearchViewHasManualAdd();
// Every row offers the Web Login button.
bool SearchViewHasWebLogin();
// Translation key of the tool tip of a row's address-change button.
const wchar_t* SearchViewModifyTipKey();
// The search-method dialog offers the address-range search.
bool SearchDialogHasAddressRange();
