#include "ui/VXGeometry.h"

#include <algorithm>
#include <cstdint>

namespace {

LONG LowSigned(DWORD v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFFu)); }
LONG HighSigned(DWORD v) { return static_cast<int16_t>(static_cast<uint16_t>(v >> 16)); }

bool Empty(const RECT& r) { return r.right - r.left <= 0 || r.bottom - r.top <= 0; }

LONG MulDivRound(LONG value, int n, int d)
{
    const int64_t num = static_cast<int64_t>(value) * n;
    const int64_t den = d;
    const bool negative = (num < 0) != (den < 0);
    const int64_t a = num < 0 ? -num : num;
    const int64_t b = den < 0 ? -den : den;
    const int64_t q = (a + b / 2) / b;
    return static_cast<LONG>(negative ? -q : q);
}

}  // namespace

CVXSize::CVXSize(DWORD dwSize)
{
    cx = LowSigned(dwSize);
    cy = HighSigned(dwSize);
}

CVXPoint CVXSize::operator+(POINT point) const { return CVXPoint(point.x + cx, point.y + cy); }
CVXPoint CVXSize::operator-(POINT point) const { return CVXPoint(point.x - cx, point.y - cy); }
CVXRect CVXSize::operator+(const RECT* lpRect) const { return CVXRect(lpRect) + *this; }
CVXRect CVXSize::operator-(const RECT* lpRect) const { return CVXRect(lpRect) - *this; }

CVXPoint::CVXPoint(DWORD dwPoint)
{
    x = LowSigned(dwPoint);
    y = HighSigned(dwPoint);
}

CVXRect CVXPoint::operator+(const RECT* lpRect) const { return CVXRect(lpRect) + *this; }
CVXRect CVXPoint::operator-(const RECT* lpRect) const { return CVXRect(lpRect) - *this; }

CVXRect::CVXRect(POINT point, SIZE size)
{
    left = point.x;
    top = point.y;
    right = point.x + size.cx;
    bottom = point.y + size.cy;
}

CVXRect::CVXRect(POINT topLeft, POINT bottomRight)
{
    SetRect(topLeft, bottomRight);
}

bool CVXRect::EqualRect(const RECT* lpRect) const
{
    return left == lpRect->left && top == lpRect->top && right == lpRect->right && bottom == lpRect->bottom;
}

bool CVXRect::IntersectRect(const RECT* lpRect1, const RECT* lpRect2)
{
    const RECT a = *lpRect1;
    const RECT b = *lpRect2;
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    if (Empty(a) || Empty(b) || Empty(r)) {
        SetRectEmpty();
        return false;
    }
    CopyRect(&r);
    return true;
}

bool CVXRect::UnionRect(const RECT* lpRect1, const RECT* lpRect2)
{
    const RECT a = *lpRect1;
    const RECT b = *lpRect2;
    const bool emptyA = Empty(a);
    const bool emptyB = Empty(b);
    if (emptyA && emptyB) {
        SetRectEmpty();
        return false;
    }
    if (emptyA) {
        CopyRect(&b);
    } else if (emptyB) {
        CopyRect(&a);
    } else {
        SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
    }
    return true;
}

bool CVXRect::SubtractRect(const RECT* lpRectSrc1, const RECT* lpRectSrc2)
{
    RECT r = *lpRectSrc1;
    const RECT b = *lpRectSrc2;
    if (!Empty(r) && !Empty(b)) {
        if (b.top <= r.top && b.bottom >= r.bottom) {
            if (b.left <= r.left && b.right > r.left)
                r.left = std::min(b.right, r.right);
            else if (b.right >= r.right && b.left < r.right)
                r.right = std::max(b.left, r.left);
        } else if (b.left <= r.left && b.right >= r.right) {
            if (b.top <= r.top && b.bottom > r.top)
                r.top = std::min(b.bottom, r.bottom);
            else if (b.bottom >= r.bottom && b.top < r.bottom)
                r.bottom = std::max(b.top, r.top);
        }
    }
    if (Empty(r)) {
        SetRectEmpty();
        return false;
    }
    CopyRect(&r);
    return true;
}

void CVXRect::NormalizeRect()
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
}

CVXRect CVXRect::MulDiv(int nMultiplier, int nDivisor) const
{
    if (nDivisor == 0)
        return CVXRect(-1, -1, -1, -1);
    return CVXRect(MulDivRound(left, nMultiplier, nDivisor), MulDivRound(top, nMultiplier, nDivisor),
                   MulDivRound(right, nMultiplier, nDivisor), MulDivRound(bottom, nMultiplier, nDivisor));
}

void CVXRect::SwapLeftRight(RECT* lpRect)
{
    std::swap(lpRect->left, lpRect->right);
}
