// Skin records: plain structures of wide texts that the application fills and
// hands to a window's or control's SetSkin. Image texts are file names under the
// skin prefix; rectangles are "x,y,width,height"; colours are "RRGGBB"; sizes "a,b".
// SetSkin copies or loads what it needs, so a record may die right after the call.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <string>

// Dialogs and the main window: 70 texts and one flag, in this order.
struct DialogStyle {
    std::wstring strFrameImage;        // 0
    std::wstring strFillImage;         // 1
    std::wstring strFillMode;          // 2
    std::wstring strBgColor;           // 3
    std::wstring strTopLeft;           // 4
    std::wstring strTopLeftMode;       // 5
    std::wstring strTop;               // 6
    std::wstring strTopMode;           // 7
    std::wstring strTopRight;          // 8
    std::wstring strTopRightMode;      // 9
    std::wstring strLeftUpper;         // 10
    std::wstring strLeftUpperMode;     // 11
    std::wstring strLeftMiddle;        // 12
    std::wstring strLeftMiddleMode;    // 13
    std::wstring strLeftLower;         // 14
    std::wstring strLeftLowerMode;     // 15
    std::wstring strBottomLeft;        // 16
    std::wstring strBottomLeftMode;    // 17
    std::wstring strBottom;            // 18
    std::wstring strBottomMode;        // 19
    std::wstring strBottomRight;       // 20
    std::wstring strBottomRightMode;   // 21
    std::wstring strRightLower;        // 22
    std::wstring strRightLowerMode;    // 23
    std::wstring strRightMiddle;       // 24
    std::wstring strRightMiddleMode;   // 25
    std::wstring strRightUpper;        // 26
    std::wstring strRightUpperMode;    // 27
    std::wstring strFourthBtnNormal;   // 28: parts of the frame image
    std::wstring strFourthBtnHover;    // 29
    std::wstring strFourthBtnPressed;  // 30
    std::wstring strMinBtnNormal;      // 31
    std::wstring strMinBtnHover;       // 32
    std::wstring strMinBtnPressed;     // 33
    std::wstring strMaxBtnNormal;      // 34
    std::wstring strMaxBtnHover;       // 35
    std::wstring strMaxBtnPressed;     // 36
    std::wstring strCloseBtnNormal;    // 37
    std::wstring strCloseBtnHover;     // 38
    std::wstring strCloseBtnPressed;   // 39
    std::wstring strReserved40;        // 40
    std::wstring strFourthBtnRect;     // 41: places in the window; negative x counts from the right
    std::wstring strMinBtnRect;        // 42
    std::wstring strMaxBtnRect;        // 43
    std::wstring strCloseBtnRect;      // 44
    std::wstring strFontName;          // 45
    std::wstring strFontSize;          // 46
    std::wstring strFontWeight;        // 47
    std::wstring strCaptionColor;      // 48
    std::wstring strReserved49;        // 49
    std::wstring strReserved50;        // 50
    std::wstring strReserved51;        // 51
    std::wstring strReserved52;        // 52
    std::wstring strCaptionAlign;      // 53: "left", "center" or "right"
    std::wstring strTitleBar;          // 54: drag area
    BYTE bFlag = 0;
    std::wstring strClientRect;        // 55
    std::wstring strRoundCorner;       // 56: "rx,ry"
    std::wstring strWindowSize;        // 57: "w,h"
    std::wstring strCloseImgNormal;    // 58
    std::wstring strCloseImgHover;     // 59
    std::wstring strCloseImgPressed;   // 60
    std::wstring strMinImgNormal;      // 61
    std::wstring strMinImgHover;       // 62
    std::wstring strMinImgPressed;     // 63
    std::wstring strMaxImgNormal;      // 64
    std::wstring strMaxImgHover;       // 65
    std::wstring strMaxImgPressed;     // 66
    std::wstring strFourthImgNormal;   // 67
    std::wstring strFourthImgHover;    // 68
    std::wstring strFourthImgPressed;  // 69

    static constexpr int kTextCount = 70;
    // The text numbered index in record order, or null outside 0..69.
    std::wstring* TextAt(int index);
    const std::wstring* TextAt(int index) const;
};

// One text of a DialogStyle by its number in record order: the rows of a skin table.
struct DialogStyleText {
    int index;
    const wchar_t* value;
};

// Sets each text of the table; a number outside the record is skipped.
void SetDialogStyleTexts(DialogStyle& style, const DialogStyleText* pTexts, size_t nCount);
template <size_t N>
void SetDialogStyleTexts(DialogStyle& style, const DialogStyleText (&texts)[N])
{
    SetDialogStyleTexts(style, texts, N);
}

// Buttons: normal, hover (also while clicked), pressed, disabled; 4 to 7 unused.
struct ImageButtonStyle {
    std::wstring strNormal;
    std::wstring strHover;
    std::wstring strPressed;
    std::wstring strDisabled;
    std::wstring strReserved[4];
};

// Check boxes, radio boxes and check cells share this order of eight images.
struct ImageRadioBox {
    std::wstring strCheckedNormal;
    std::wstring strCheckedHover;
    std::wstring strCheckedPressed;
    std::wstring strUncheckedNormal;
    std::wstring strUncheckedHover;
    std::wstring strUncheckedPressed;
    std::wstring strCheckedDisabled;
    std::wstring strUncheckedDisabled;
};
struct ImageCheckBox : ImageRadioBox {};

// Combo boxes: skin image, seven state rectangles, seven mode words.
struct ImageComboBoxStyle {
    std::wstring strImage;
    std::wstring strRect[7];
    std::wstring strMode[7];
};

// Sliders: skin image; groove filled, groove empty, handle normal, hover,
// pressed, disabled rectangles; the rest unused.
struct ImageSliderStyle {
    std::wstring strImage;
    std::wstring strRect[6];
    std::wstring strReserved[6];
};

// Progress bars: chunk and background images.
struct ImageProgressCtrlStyle {
    std::wstring strChunkImage;
    std::wstring strBgImage;
    std::wstring strReserved[2];
};

// Date-time pickers: 13 texts.
struct ImageDateTimeStyle {
    std::wstring strReserved1;
    std::wstring strFrameImage;
    std::wstring strDownNormal;  // normal and hover
    std::wstring strDownHover;
    std::wstring strDownPressed;
    std::wstring strDownDisabled;
    std::wstring strUpNormal;  // normal and hover
    std::wstring strUpHover;
    std::wstring strUpPressed;
    std::wstring strUpDisabled;
    std::wstring strReserved11;
    std::wstring strReserved12;
    std::wstring strReserved13;
};

// Tree controls: six unused integers, then nine texts.
struct UITreeCtrlStyle {
    int nReserved[6] = {0, 0, 0, 0, 0, 0};
    std::wstring strReserved[5];
    std::wstring strTextColor;
    std::wstring strHighlightColor;
    std::wstring strStateImage1;
    std::wstring strStateImage2;
};

// List controls: skin image, 20 part rectangles, their 20 mode words, row
// colours, then four integers (the third the header height, the fourth the row height).
struct ListCtrlStyle {
    std::wstring strImage;
    std::wstring strPartRect[20];
    std::wstring strPartMode[20];
    std::wstring strEvenRowColor;
    std::wstring strOddRowColor;
    std::wstring strReserved[3];
    int nReserved1 = 0;
    int nReserved2 = 0;
    int nHeaderHeight = 0;
    int nRowHeight = 0;
};

// Scroll areas: the background image.
struct ScrollAreaStyle {
    std::wstring strBgImage;
    std::wstring strReserved[3];
};

// No control reads it.
struct ImageMonthCalStyle {
    std::wstring strItem[8];
};

// Media records, read item by item by the media widgets.
struct ImageVideoWindowStyle {
    std::wstring strItem[21];
    int nMaxZoomWidth = 0;
    int nMaxZoomHeight = 0;
};
struct ImageNumSpinerStyle {
    std::wstring strItem[12];
};
struct UIImagePanelStyle {
    std::wstring strItem[16];
    int nThumbHeight = 0;
    int nThumbWidth = 0;
    int nMargin = 0;
    int nTopOffset = 0;
    int nSpacing = 0;
};
struct ImageHorizontalStyle {
    std::wstring strItem[3];  // camera, marker, active marker
};
struct ImageVericalStyle {
    std::wstring strItem[12];
};
struct ImageSimulationlStyle {
    std::wstring strItem[2];
};
