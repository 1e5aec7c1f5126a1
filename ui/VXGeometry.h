// Geometry values over the Windows RECT, POINT and SIZE records.
// Right and bottom are exclusive; the rectangle functions follow the
// Windows rectangle functions of the same names.
#pragma once

#include "platform/WinTypes.h"

class CVXPoint;
class CVXRect;

class CVXSize : public SIZE {
public:
    CVXSize() {}
    CVXSize(int initCX, int initCY) { cx = initCX; cy = initCY; }
    CVXSize(SIZE initSize) : SIZE(initSize) {}
    CVXSize(POINT initPt) { cx = initPt.x; cy = initPt.y; }
    // Low 16 bits give cx, high 16 bits cy, each read as signed.
    explicit CVXSize(DWORD dwSize);

    bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const { return !(*this == size); }
    void operator+=(SIZE size) { cx += size.cx; cy += size.cy; }
    void operator-=(SIZE size) { cx -= size.cx; cy -= size.cy; }
    void SetSize(int CX, int CY) { cx = CX; cy = CY; }

    CVXSize operator+(SIZE size) const { return CVXSize(cx + size.cx, cy + size.cy); }
    CVXSize operator-(SIZE size) const { return CVXSize(cx - size.cx, cy - size.cy); }
    CVXSize operator-() const { return CVXSize(-cx, -cy); }
    CVXPoint operator+(POINT point) const;
    CVXPoint operator-(POINT point) const;
    CVXRect operator+(const RECT* lpRect) const;
    CVXRect operator-(const RECT* lpRect) const;
};

class CVXPoint : public POINT {
public:
    CVXPoint() {}
    CVXPoint(int initX, int initY) { x = initX; y = initY; }
    CVXPoint(POINT initPt) : POINT(initPt) {}
    CVXPoint(SIZE initSize) { x = initSize.cx; y = initSize.cy; }
    // Low 16 bits give x, high 16 bits y, each read as signed.
    explicit CVXPoint(DWORD dwPoint);

    void Offset(int xOffset, int yOffset) { x += xOffset; y += yOffset; }
    void Offset(POINT point) { Offset(point.x, point.y); }
    void Offset(SIZE size) { Offset(size.cx, size.cy); }
    void SetPoint(int X, int Y) { x = X; y = Y; }

    bool operator==(POINT point) const { return x == point.x && y == point.y; }
    bool operator!=(POINT point) const { return !(*this == point); }
    void operator+=(SIZE size) { Offset(size); }
    void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
    void operator+=(POINT point) { Offset(point); }
    void operator-=(POINT point) { Offset(-point.x, -point.y); }

    CVXPoint operator+(SIZE size) const { return CVXPoint(x + size.cx, y + size.cy); }
    CVXPoint operator-(SIZE size) const { return CVXPoint(x - size.cx, y - size.cy); }
    CVXPoint operator-() const { return CVXPoint(-x, -y); }
    CVXPoint operator+(POINT point) const { return CVXPoint(x + point.x, y + point.y); }
    CVXSize operator-(POINT point) const { return CVXSize(x - point.x, y - point.y); }
    CVXRect operator+(const RECT* lpRect) const;
    CVXRect operator-(const RECT* lpRect) const;
};

class CVXRect : public RECT {
public:
    CVXRect() {}
    CVXRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    CVXRect(const RECT& srcRect) : RECT(srcRect) {}
    CVXRect(const RECT* lpSrcRect) : RECT(*lpSrcRect) {}
    CVXRect(POINT point, SIZE size);
    CVXRect(POINT topLeft, POINT bottomRight);

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CVXSize Size() const { return CVXSize(Width(), Height()); }
    CVXPoint& TopLeft() { return *reinterpret_cast<CVXPoint*>(&left); }
    CVXPoint& BottomRight() { return *reinterpret_cast<CVXPoint*>(&right); }
    const CVXPoint& TopLeft() const { return *reinterpret_cast<const CVXPoint*>(&left); }
    const CVXPoint& BottomRight() const { return *reinterpret_cast<const CVXPoint*>(&right); }
    CVXPoint CenterPoint() const { return CVXPoint((left + right) / 2, (top + bottom) / 2); }

    operator RECT*() { return this; }
    operator const RECT*() const { return this; }

    bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    void SetRect(int x1, int y1, int x2, int y2) { left = x1; top = y1; right = x2; bottom = y2; }
    void SetRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(const RECT* lpSrcRect) { *static_cast<RECT*>(this) = *lpSrcRect; }
    bool EqualRect(const RECT* lpRect) const;

    void InflateRect(int x, int y) { InflateRect(x, y, x, y); }
    void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    void InflateRect(const RECT* lpRect) { InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    void DeflateRect(int x, int y) { DeflateRect(x, y, x, y); }
    void DeflateRect(SIZE size) { DeflateRect(size.cx, size.cy); }
    void DeflateRect(const RECT* lpRect) { DeflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    void DeflateRect(int l, int t, int r, int b) { left += l; top += t; right -= r; bottom -= b; }

    void OffsetRect(int x, int y) { left += x; right += x; top += y; bottom += y; }
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
    void MoveToX(int x) { right = Width() + x; left = x; }
    void MoveToY(int y) { bottom = Height() + y; top = y; }
    void MoveToXY(int x, int y) { MoveToX(x); MoveToY(y); }
    void MoveToXY(POINT point) { MoveToXY(point.x, point.y); }

    bool IntersectRect(const RECT* lpRect1, const RECT* lpRect2);
    bool UnionRect(const RECT* lpRect1, const RECT* lpRect2);
    bool SubtractRect(const RECT* lpRectSrc1, const RECT* lpRectSrc2);

    CVXRect& operator=(const RECT& srcRect) { CopyRect(&srcRect); return *this; }
    bool operator==(const RECT& rect) const { return EqualRect(&rect); }
    bool operator!=(const RECT& rect) const { return !EqualRect(&rect); }
    void operator+=(POINT point) { OffsetRect(point); }
    void operator+=(SIZE size) { OffsetRect(size); }
    void operator+=(const RECT* lpRect) { InflateRect(lpRect); }
    void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
    void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
    void operator-=(const RECT* lpRect) { DeflateRect(lpRect); }
    void operator&=(const RECT& rect) { IntersectRect(this, &rect); }
    void operator|=(const RECT& rect) { UnionRect(this, &rect); }

    CVXRect operator+(POINT point) const { CVXRect r(*this); r.OffsetRect(point); return r; }
    CVXRect operator-(POINT point) const { CVXRect r(*this); r.OffsetRect(-point.x, -point.y); return r; }
    CVXRect operator+(const RECT* lpRect) const { CVXRect r(*this); r.InflateRect(lpRect); return r; }
    CVXRect operator+(SIZE size) const { CVXRect r(*this); r.OffsetRect(size); return r; }
    CVXRect operator-(SIZE size) const { CVXRect r(*this); r.OffsetRect(-size.cx, -size.cy); return r; }
    CVXRect operator-(const RECT* lpRect) const { CVXRect r(*this); r.DeflateRect(lpRect); return r; }
    // Without it a non-const RECT* also matches the built-in pointer difference through
    // operator RECT*(), and the call is ambiguous.
    CVXRect operator-(RECT* lpRect) const { return operator-(static_cast<const RECT*>(lpRect)); }
    CVXRect operator&(const RECT& rect2) const { CVXRect r; r.IntersectRect(this, &rect2); return r; }
    CVXRect operator|(const RECT& rect2) const { CVXRect r; r.UnionRect(this, &rect2); return r; }

    void NormalizeRect();
    // Each member times nNumerator / nDenominator, rounded half away from zero;
    // a zero denominator gives -1 everywhere.
    CVXRect MulDiv(int nMultiplier, int nDivisor) const;
    void SwapLeftRight() { SwapLeftRight(this); }
    static void SwapLeftRight(RECT* lpRect);
};

static_assert(sizeof(CVXRect) == sizeof(RECT), "CVXRect is laid out as a RECT");
static_assert(sizeof(CVXPoint) == sizeof(POINT), "CVXPoint is laid out as a POINT");
static_assert(sizeof(CVXSize) == sizeof(SIZE), "CVXSize is laid out as a SIZE");
