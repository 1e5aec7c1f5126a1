// Windows integer widths, geometry records and constants used across the tree.
// Only what the code needs; nothing here is taken from any platform header.
#pragma once

#include <cstddef>
#include <cstdint>

// Fixed-width types keep the Windows sizes even where the compiler's own long has 64 bits, so
// records laid out with these names do not change between platforms.
typedef uint32_t DWORD;
typedef uint32_t UINT;
typedef uint32_t ULONG;
typedef int32_t LONG;
typedef int BOOL;
typedef uint16_t WORD;
typedef uint8_t BYTE;
typedef uint32_t COLORREF;
// As wide as a pointer, so a message parameter can carry an address. All three are signed here: a
// value with its top bit set compares as negative.
typedef intptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
// Every handle kind is a plain void*, so the compiler does not notice when one kind is passed for
// another.
typedef void* HANDLE;
typedef void* HWND;
typedef void* HMODULE;
typedef void* FARPROC;

// All bits set, not null, so a test against null does not catch it.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#ifndef MAX_PATH
#define MAX_PATH 260
#endif

// Same bits as WAIT_FAILED below: this one is a timeout that goes into a wait, the other a result
// that comes out.
constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;

constexpr DWORD WAIT_ABANDONED = 0x80;

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD GENERIC_ALL = 0x10000000u;
constexpr DWORD FILE_SHARE_READ = 1;
constexpr DWORD FILE_SHARE_WRITE = 2;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;

constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;

constexpr UINT WM_COMMAND = 273;
constexpr UINT WM_NOTIFY = 78;
constexpr UINT WM_TIMER = 275;

constexpr DWORD WS_CHILD = 0x40000000u;
constexpr DWORD WS_VISIBLE = 0x10000000u;
constexpr DWORD WS_TABSTOP = 0x00010000u;
constexpr DWORD WS_BORDER = 0x00800000u;
constexpr DWORD LVS_REPORT = 0x0001u;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

static_assert(sizeof(RECT) == 16, "RECT is four 32-bit values");
static_assert(sizeof(POINT) == 8, "POINT is two 32-bit values");
static_assert(sizeof(SIZE) == 8, "SIZE is two 32-bit values");

// Red lies in the lowest byte: RGB(0x1F, 0x4E, 0x8C) gives 0x008C4E1F. The top byte stays zero, so
// there is no alpha.
inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
inline constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
inline constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
inline constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }
