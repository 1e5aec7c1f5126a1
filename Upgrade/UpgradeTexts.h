// The translation key of a device's upgrade result code, as the result dialog shows it.
#pragma once

const wchar_t* UpgradeResultTextKey(int code);
