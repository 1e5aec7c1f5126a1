#include "ui/FillMsgDlgStyle.h"

#include "ui/VXSkinStyles.h"

#include <string>

namespace {

// Texts shared by both forms, by their number in the record.
const DialogStyleText kCommonTexts[] = {
    {0, L"Frame.png"},       {1, L"bgColorWhite.png"}, {2, L"tile"},          {3, L"000000"},
    {5, L"tile"},            {7, L"stretch"},          {10, L"0,27,1,80"},    {12, L"0,110,1,20"},
    {14, L"0,110,1,20"},     {16, L"0,139,10,1"},      {18, L"10,139,1,1"},   {20, L"138,139,10,1"},
    {22, L"147,110,1,20"},   {24, L"147,110,1,20"},    {26, L"147,27,1,80"},  {37, L"11,41,23,14"},
    {38, L"41,41,23,14"},    {39, L"71,41,23,14"},     {45, L"Tahoma"},       {46, L"11"},
    {47, L"normal"},         {48, L"FFFFFF"},          {49, L"999999"},       {53, L"left"},
    {54, L"10,0,1000,27"},   {55, L"0,0,-1,-1"},
};

} // namespace

void FillMsgDlgStyle(DialogStyle* style, int titleHeight)
{
    if (!style)
        return;
    SetDialogStyleTexts(*style, kCommonTexts);
    const std::wstring h = std::to_wstring(titleHeight == MSGDLG_TITLE_30 ? 30 : 27);
    *style->TextAt(4) = L"0,0,10," + h;
    *style->TextAt(6) = L"30,0,1," + h;
    *style->TextAt(8) = L"138,0,10," + h;
    style->bFlag = 1;
}
