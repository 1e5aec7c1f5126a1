// Parsers of the skin text forms: rectangles "x,y,w,h", colours "RRGGBB" and
// sizes "a,b". Bad texts give defined fallbacks, never an error.
#pragma once

#include "platform/WinTypes.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>
#include <utility>

// (x, y) of size w x h; empty text gives the null QRect (0, 0, -1, -1).
// Numbers a short text does not supply read as 0; each is kept within +-1000000.
QRect RectFromText(const std::wstring& strText);
QRect RectFromText(const std::string& strUtf8);
// {x, y, x + w, y + h}; empty text gives all zeros.
RECT WinRectFromText(const std::wstring& strText);
RECT WinRectFromText(const std::string& strUtf8);
// Exactly six hex digits; anything else gives opaque black.
QColor HexTextToQColor(const std::wstring& strText);
QColor HexTextToQColor(const std::string& strUtf8);
// Trimmed, split at ","; exactly two parts give (a, b), else (0, 0).
std::pair<int, int> SizeFromText(const std::wstring& strText);
std::pair<int, int> SizeFromText(const std::string& strUtf8);
std::pair<int, int> SizeFromText(const QString& strText);
// 0x00BBGGRR to an opaque colour.
QColor QColorFromColorRef(COLORREF clr);
void CopyQRect(QRect* pDst, const QRect* pSrc);
void CopyQRectValue(QRect& dst, const QRect& src);
