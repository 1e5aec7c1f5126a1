// Saving the settings after a dialog changed them. GUI thread only.
#pragma once

// Saves g_UIConfig; when the settings file is read-only the user is told (over parentWnd)
// that the settings were not saved. False when nothing was saved.
bool SaveSettingsOrTell(void* parentWnd);
