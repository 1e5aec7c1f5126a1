/*
 * Maps a position in a skin record to the matching member. Some record types go through a table of
 * member addresses and Pick, others split the index into ranges. An index outside the record
 * yields an empty text or 0 rather than a failure. The texts are returned as references into the
 * caller's record, so the record must outlive them.
 */
#include "ui/controls/ControlsApi.h"

namespace vxctl {

namespace {
// A function-local static gives the returned reference something that lives on after the call.
const std::wstring& Empty()
{
    static const std::wstring empty;
    return empty;
}

// N is deduced from the table, so adding an entry widens the accepted range by itself.
template <size_t N>
const std::wstring& Pick(const std::wstring* const (&texts)[N], int i)
{
    return (i >= 0 && static_cast<size_t>(i) < N) ? *texts[i] : Empty();
}
} // namespace

const std::wstring& SkinText(const ImageButtonStyle& s, int i)
{
    const std::wstring* const t[] = {&s.strNormal,      &s.strHover,       &s.strPressed,     &s.strDisabled,
                                     &s.strReserved[0], &s.strReserved[1], &s.strReserved[2], &s.strReserved[3]};
    return Pick(t, i);
}

const std::wstring& SkinText(const ImageRadioBox& s, int i)
{
    // The disabled images stand last, apart from the three other states of each kind: 6 is
    // checked, 7 unchecked.
    const std::wstring* const t[] = {&s.strCheckedNormal,   &s.strCheckedHover,     &s.strCheckedPressed,
                                     &s.strUncheckedNormal, &s.strUncheckedHover,   &s.strUncheckedPressed,
                                     &s.strCheckedDisabled, &s.strUncheckedDisabled};
    return Pick(t, i);
}

const std::wstring& SkinText(const ImageComboBoxStyle& s, int i)
{
    if (i == 0)
        return s.strImage;
    if (i >= 1 && i <= 7)
        return s.strRect[i - 1];
    // Example: 10 gives strMode[2]; strRect[2] is seven places earlier, at 3.
    if (i >= 8 && i <= 14)
        return s.strMode[i - 8];
    return Empty();
}

const std::wstring& SkinText(const ImageSliderStyle& s, int i)
{
    if (i == 0)
        return s.strImage;
    if (i >= 1 && i <= 6)
        return s.strRect[i - 1];
    if (i >= 7 && i <= 12)
        return s.strReserved[i - 7];
    return Empty();
}

const std::wstring& SkinText(const ImageProgressCtrlStyle& s, int i)
{
    const std::wstring* const t[] = {&s.strChunkImage, &s.strBgImage, &s.strReserved[0], &s.strReserved[1]};
    return Pick(t, i);
}

const std::wstring& SkinText(const ImageDateTimeStyle& s, int i)
{
    const std::wstring* const t[] = {&s.strReserved1, &s.strFrameImage, &s.strDownNormal,   &s.strDownHover,
                                     &s.strDownPressed, &s.strDownDisabled, &s.strUpNormal, &s.strUpHover,
                                     &s.strUpPressed, &s.strUpDisabled, &s.strReserved11, &s.strReserved12,
                                     &s.strReserved13};
    return Pick(t, i);
}

const std::wstring& SkinText(const UITreeCtrlStyle& s, int i)
{
    const std::wstring* const t[] = {&s.strReserved[0], &s.strReserved[1], &s.strReserved[2],
                                     &s.strReserved[3], &s.strReserved[4], &s.strTextColor,
                                     &s.strHighlightColor, &s.strStateImage1, &s.strStateImage2};
    return Pick(t, i);
}

const std::wstring& SkinText(const ListCtrlStyle& s, int i)
{
    if (i == 0)
        return s.strImage;
    if (i >= 1 && i <= 20)
        return s.strPartRect[i - 1];
    // A part's mode stands 20 places after its rectangle: 5 gives strPartRect[4], 25 gives
    // strPartMode[4].
    if (i >= 21 && i <= 40)
        return s.strPartMode[i - 21];
    if (i == 41)
        return s.strEvenRowColor;
    if (i == 42)
        return s.strOddRowColor;
    if (i >= 43 && i <= 45)
        return s.strReserved[i - 43];
    return Empty();
}

int SkinNumber(const ListCtrlStyle& s, int i)
{
    // Positions count from 0 here, not on from the texts: 2 is the header height, 3 the row
    // height.
    const int n[] = {s.nReserved1, s.nReserved2, s.nHeaderHeight, s.nRowHeight};
    return (i >= 0 && i < 4) ? n[i] : 0;
}

} // namespace vxctl
