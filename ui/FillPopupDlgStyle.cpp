#include "ui/FillPopupDlgStyle.h"

#include "ui/VXSkinStyles.h"

namespace {

const DialogStyleText kPopupStyle[] = {
    {0, L"Frame.png"},       {1, L"background.png"}, {2, L"tile"},           {3, L"000000"},
    {4, L"0,0,10,30"},       {5, L"tile"},           {6, L"30,0,1,30"},      {7, L"stretch"},
    {8, L"138,0,10,30"},     {10, L"0,37,1,30"},     {12, L"0,37,1,30"},     {14, L"0,37,1,40"},
    {16, L"0,130,10,40"},    {18, L"10,130,30,40"},  {20, L"138,130,10,40"}, {22, L"147,37,1,40"},
    {24, L"147,37,1,30"},    {26, L"147,37,1,30"},   {37, L"11,41,23,14"},   {38, L"41,41,23,14"},
    {39, L"71,41,23,14"},    {45, L"Tahoma"},        {46, L"11"},            {47, L"normal"},
    {48, L"FFFFFF"},         {49, L"999999"},        {53, L"left"},          {54, L"10,0,1000,27"},
};

}  // namespace

void FillPopupDlgStyle(DialogStyle* style)
{
    if (!style)
        return;
    SetDialogStyleTexts(*style, kPopupStyle);
    style->bFlag = 1;
}
