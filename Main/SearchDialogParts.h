// Pieces shared by the two search-method dialogs: their check boxes, labels and address
// controls and the reading and keeping of what these hold; and, with the manual-add dialog,
// the cut of a user name or password. GUI thread only.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <string>

class CVXCheckBox;
class CVXIPAddressCtrl;
class CVXStatic;
class IVXCheckBoxEvent;
class QString;

// A visible check box, checked or not: "Select_Check.png" and "Select_unCheck.png", and, when
// the box can be disabled, "Select_Unable.png" for the disabled states.
CVXCheckBox* CreateSearchCheckBox(IVXCheckBoxEvent* sink, void* parent, UINT id, const RECT& rect, bool checked,
                                  bool withDisabled);
// A visible label with the translated text.
CVXStatic* CreateSearchLabel(void* parent, const wchar_t* textKey, const RECT& rect, UINT align);
// A visible address control showing a stored dotted address.
CVXIPAddressCtrl* CreateSearchAddress(void* parent, UINT id, const RECT& rect, const std::wstring& value);
// Puts a stored dotted address into the control.
void WriteAddress(CVXIPAddressCtrl* control, const std::wstring& text);

// What the search-method controls hold.
struct SearchMethodInput {
    uint32_t start = 0;
    uint32_t end = 0;
    std::string startText;
    std::string endText;
    bool broadcast = false;
    bool range = false;

    // 1 broadcast, 2 address range, 3 both, 0 neither.
    int Type() const { return broadcast && range ? 3 : broadcast ? 1 : range ? 2 : 0; }
    // The addresses in the range, end included.
    int Count() const { return static_cast<int>(end - start + 1); }
    // The text of what is wrong with the range when range search is on; null when nothing is.
    const wchar_t* RangeError() const;
};
SearchMethodInput ReadSearchMethod(CVXCheckBox* broadcast, CVXCheckBox* range, CVXIPAddressCtrl* start,
                                   CVXIPAddressCtrl* end);
// Keeps the method in the settings; the addresses only with range search on.
void StoreSearchMethod(const SearchMethodInput& input);

// At most 15 bytes of the UTF-8 form of text, cut at a character boundary.
std::string CutTo15Bytes(const QString& text);
