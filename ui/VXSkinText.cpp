#include "ui/VXSkinText.h"

#include <QStringList>

#include <algorithm>

namespace {

struct RectNumbers {
    int v[4] = {0, 0, 0, 0};
};

// Skin coordinates are kept in a range whose sums cannot overflow.
constexpr long long kMaxCoordinate = 1000000;

// Reads "%d,%d,%d,%d" as swscanf does: blanks before each number are skipped,
// reading stops at the first mismatch; numbers not read stay 0.
RectNumbers ReadRectNumbers(const QString& text)
{
    RectNumbers r;
    int pos = 0;
    const int n = text.size();
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            if (pos >= n || text[pos] != QLatin1Char(','))
                break;
            ++pos;
        }
        while (pos < n && text[pos].isSpace())
            ++pos;
        bool negative = false;
        if (pos < n && (text[pos] == QLatin1Char('-') || text[pos] == QLatin1Char('+'))) {
            negative = text[pos] == QLatin1Char('-');
            ++pos;
        }
        if (pos >= n || !text[pos].isDigit() || text[pos].unicode() > 127)
            break;
        long long value = 0;
        while (pos < n && text[pos].unicode() >= '0' && text[pos].unicode() <= '9') {
            if (value <= kMaxCoordinate)
                value = value * 10 + (text[pos].unicode() - '0');
            ++pos;
        }
        if (negative)
            value = -value;
        value = std::clamp(value, -kMaxCoordinate, kMaxCoordinate);
        r.v[k] = static_cast<int>(value);
    }
    return r;
}

int HexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// One "%x" pair: digits from its start; a pair that does not start with one is 0.
int HexPair(QChar a, QChar b)
{
    const int hi = HexDigit(a);
    if (hi < 0)
        return 0;
    const int lo = HexDigit(b);
    return lo < 0 ? hi : hi * 16 + lo;
}

QRect RectFrom(const QString& text)
{
    if (text.isEmpty())
        return QRect();
    const RectNumbers r = ReadRectNumbers(text);
    return QRect(r.v[0], r.v[1], r.v[2], r.v[3]);
}

RECT WinRectFrom(const QString& text)
{
    if (text.isEmpty())
        return RECT{0, 0, 0, 0};
    const RectNumbers r = ReadRectNumbers(text);
    return RECT{r.v[0], r.v[1], r.v[0] + r.v[2], r.v[1] + r.v[3]};
}

QColor ColorFrom(const QString& text)
{
    if (text.size() != 6)
        return QColor(0, 0, 0);
    return QColor(HexPair(text[0], text[1]), HexPair(text[2], text[3]), HexPair(text[4], text[5]));
}

QString FromWide(const std::wstring& s)
{
    return QString::fromWCharArray(s.c_str(), static_cast<qsizetype>(s.size()));
}

}  // namespace

QRect RectFromText(const std::wstring& strText) { return RectFrom(FromWide(strText)); }
QRect RectFromText(const std::string& strUtf8) { return RectFrom(QString::fromUtf8(strUtf8.c_str())); }
RECT WinRectFromText(const std::wstring& strText) { return WinRectFrom(FromWide(strText)); }
RECT WinRectFromText(const std::string& strUtf8) { return WinRectFrom(QString::fromUtf8(strUtf8.c_str())); }
QColor HexTextToQColor(const std::wstring& strText) { return ColorFrom(FromWide(strText)); }
QColor HexTextToQColor(const std::string& strUtf8) { return ColorFrom(QString::fromUtf8(strUtf8.c_str())); }

std::pair<int, int> SizeFromText(const QString& strText)
{
    if (strText.isEmpty())
        return {0, 0};
    const QStringList parts = strText.trimmed().split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return {0, 0};
    return {parts[0].trimmed().toInt(), parts[1].trimmed().toInt()};
}

std::pair<int, int> SizeFromText(const std::wstring& strText) { return SizeFromText(FromWide(strText)); }
std::pair<int, int> SizeFromText(const std::string& strUtf8) { return SizeFromText(QString::fromUtf8(strUtf8.c_str())); }

QColor QColorFromColorRef(COLORREF clr)
{
    return QColor(GetRValue(clr), GetGValue(clr), GetBValue(clr));
}

void CopyQRect(QRect* pDst, const QRect* pSrc)
{
    if (pDst && pSrc)
        *pDst = *pSrc;
}

void CopyQRectValue(QRect& dst, const QRect& src)
{
    dst = src;
}
