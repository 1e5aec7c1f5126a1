// The framework API the Qt controls implement, and typed access to the skin records' texts by
// their position in the record.
#pragma once

#include "ui/VXControls.h"

#include <string>

namespace vxctl {

const std::wstring& SkinText(const ImageButtonStyle& skin, int i);
const std::wstring& SkinText(const ImageRadioBox& skin, int i);
const std::wstring& SkinText(const ImageComboBoxStyle& skin, int i);
const std::wstring& SkinText(const ImageSliderStyle& skin, int i);
const std::wstring& SkinText(const ImageProgressCtrlStyle& skin, int i);
const std::wstring& SkinText(const ImageDateTimeStyle& skin, int i);
// The nine texts after the six integers.
const std::wstring& SkinText(const UITreeCtrlStyle& skin, int i);
// The 46 texts; SkinNumber gives the four integers that follow them.
const std::wstring& SkinText(const ListCtrlStyle& skin, int i);
int SkinNumber(const ListCtrlStyle& skin, int i);

inline RECT WinRectFrom(const std::wstring& text) { return WinRectFromText(text); }
inline QColor ColorFromText(const std::wstring& text) { return HexTextToQColor(text); }
inline const QString& VXSkinPrefix() { return GetVXSkinPath(); }

} // namespace vxctl
