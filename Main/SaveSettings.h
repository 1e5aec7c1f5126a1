// Saving the settings after a dialog changed them. GUI thread only.
#pragma once

// Saves g_UIConfig; when the settings file cannot be written (read-only, a full disk or any
// other write error, the old file then stays) the user is told over parentWnd that the
// settings were not saved. False when nothing was saved.
bool SaveSettingsOrTell(void* parentWnd);
