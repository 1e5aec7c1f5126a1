#include "ui/VXSkinStyles.h"

namespace {

using Member = std::wstring DialogStyle::*;

const Member kDialogTexts[DialogStyle::kTextCount] = {
    &DialogStyle::strFrameImage,       &DialogStyle::strFillImage,        &DialogStyle::strFillMode,
    &DialogStyle::strBgColor,          &DialogStyle::strTopLeft,          &DialogStyle::strTopLeftMode,
    &DialogStyle::strTop,              &DialogStyle::strTopMode,          &DialogStyle::strTopRight,
    &DialogStyle::strTopRightMode,     &DialogStyle::strLeftUpper,        &DialogStyle::strLeftUpperMode,
    &DialogStyle::strLeftMiddle,       &DialogStyle::strLeftMiddleMode,   &DialogStyle::strLeftLower,
    &DialogStyle::strLeftLowerMode,    &DialogStyle::strBottomLeft,       &DialogStyle::strBottomLeftMode,
    &DialogStyle::strBottom,           &DialogStyle::strBottomMode,       &DialogStyle::strBottomRight,
    &DialogStyle::strBottomRightMode,  &DialogStyle::strRightLower,       &DialogStyle::strRightLowerMode,
    &DialogStyle::strRightMiddle,      &DialogStyle::strRightMiddleMode,  &DialogStyle::strRightUpper,
    &DialogStyle::strRightUpperMode,   &DialogStyle::strFourthBtnNormal,  &DialogStyle::strFourthBtnHover,
    &DialogStyle::strFourthBtnPressed, &DialogStyle::strMinBtnNormal,     &DialogStyle::strMinBtnHover,
    &DialogStyle::strMinBtnPressed,    &DialogStyle::strMaxBtnNormal,     &DialogStyle::strMaxBtnHover,
    &DialogStyle::strMaxBtnPressed,    &DialogStyle::strCloseBtnNormal,   &DialogStyle::strCloseBtnHover,
    &DialogStyle::strCloseBtnPressed,  &DialogStyle::strReserved40,       &DialogStyle::strFourthBtnRect,
    &DialogStyle::strMinBtnRect,       &DialogStyle::strMaxBtnRect,       &DialogStyle::strCloseBtnRect,
    &DialogStyle::strFontName,         &DialogStyle::strFontSize,         &DialogStyle::strFontWeight,
    &DialogStyle::strCaptionColor,     &DialogStyle::strReserved49,       &DialogStyle::strReserved50,
    &DialogStyle::strReserved51,       &DialogStyle::strReserved52,       &DialogStyle::strCaptionAlign,
    &DialogStyle::strTitleBar,         &DialogStyle::strClientRect,       &DialogStyle::strRoundCorner,
    &DialogStyle::strWindowSize,       &DialogStyle::strCloseImgNormal,   &DialogStyle::strCloseImgHover,
    &DialogStyle::strCloseImgPressed,  &DialogStyle::strMinImgNormal,     &DialogStyle::strMinImgHover,
    &DialogStyle::strMinImgPressed,    &DialogStyle::strMaxImgNormal,     &DialogStyle::strMaxImgHover,
    &DialogStyle::strMaxImgPressed,    &DialogStyle::strFourthImgNormal,  &DialogStyle::strFourthImgHover,
    &DialogStyle::strFourthImgPressed,
};

}  // namespace

std::wstring* DialogStyle::TextAt(int index)
{
    if (index < 0 || index >= kTextCount)
        return nullptr;
    return &(this->*kDialogTexts[index]);
}

const std::wstring* DialogStyle::TextAt(int index) const
{
    if (index < 0 || index >= kTextCount)
        return nullptr;
    return &(this->*kDialogTexts[index]);
}

void SetDialogStyleTexts(DialogStyle& style, const DialogStyleText* pTexts, size_t nCount)
{
    for (size_t i = 0; pTexts && i < nCount; ++i)
        if (std::wstring* pText = style.TextAt(pTexts[i].index))
            *pText = pTexts[i].value ? pTexts[i].value : L"";
}
