// The search settings as start-up leaves them for the search view and the search-method
// dialog, so that what is searched is what the dialog shows. GUI thread, before the main
// frame is created.
#pragma once

class CUIConfig;

// After the settings were loaded: without the address-range search in the dialog (QOMConfig)
// the range is switched off and cleared to 0.0.0.0; with neither search type stored (a fresh
// installation) the broadcast search is chosen. Changes are in memory until the next save.
void ApplySearchSettingsAtStart(CUIConfig& config);
