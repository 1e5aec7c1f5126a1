// The 48-byte record a list control sends as the data of notify message 78 (click, double
// click, item changed).
#pragma once

#include <cstddef>
#include <cstdint>

struct VX_LISTNOTIFY {
    uint8_t hdr[12] = {};
    int32_t iItem = 0;    // row, -1 when the item has no table
    int32_t iSubItem = 0; // column, -1 when the item has no table
    uint8_t reserved[20] = {};
    int32_t lParam = 0;   // the item's Qt::UserRole int
    int32_t reserved2 = 0;
};
static_assert(sizeof(VX_LISTNOTIFY) == 48, "list notification record is 48 bytes");
static_assert(offsetof(VX_LISTNOTIFY, iItem) == 12, "row at offset 12");
static_assert(offsetof(VX_LISTNOTIFY, iSubItem) == 16, "column at offset 16");
static_assert(offsetof(VX_LISTNOTIFY, lParam) == 40, "item data at offset 40");

// Notification codes of message 78 sent by the list control.
constexpr int kListNotifyClick = 2;
constexpr int kListNotifyDblClick = 3;
constexpr int kListNotifyHeaderClick = 9;
constexpr int kListNotifyItemChanged = 10;

// Fixed control ids of the list's cell controls.
constexpr int kListIdCheckAll = 2132;
constexpr int kListIdRowCheck = 2133;
constexpr int kListIdGroupSecond = 2134;
constexpr int kListIdGroupThird = 2135;
constexpr int kListIdGroupFirst = 2137;
constexpr int kListIdOperateProgress = 1113;
