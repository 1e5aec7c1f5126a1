// The Upgrade page's list decisions as plain functions: which records the filter bar lets
// through, which records an export writes and which an import adds. Stateless; GUI thread.
#pragma once

#include "Main/device/DeviceInfo.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

// The Upgrade page's copies of the listed devices. Not one block: a page of thousands of
// records grows without a copy of them all.
using UpgradeRecords = std::deque<DEVICE_INFO>;

// The filter bar's choice: address family, device category and a text.
struct CUpgradeFilter {
    int nIpType = 4;
    int nDevType = 32;
    std::string strText;
};

// The record's address family and category (of its type or its model) match, and the text,
// upper-cased, is empty or found in its type, its version (any case) or its address.
bool UpgradeFilterPasses(const DEVICE_NET_INFO_EX& record, const CUpgradeFilter& filter);

// The page's record a row shows: its address, and its MAC in any letter case unless the row
// shows none; -1 when the page holds no such record.
int FindUpgradeRecord(const UpgradeRecords& devices, const std::string& ip, const std::string& mac);

// The address and MAC a list row shows.
struct CUpgradeRowIdentity {
    std::string ip;
    std::string mac;
};

// The records an export writes for the checked rows, in row order; a row without a record of
// its own is left out, never given another's.
struct CUpgradeExportPick {
    std::vector<size_t> records;
    int nLeftOut = 0;
};
CUpgradeExportPick PickUpgradeExport(const UpgradeRecords& devices,
                                     const std::vector<CUpgradeRowIdentity>& checkedRows);

// The message key of an export's outcome.
const wchar_t* UpgradeExportResultKey(bool bReadOnly, bool bSaved, int nLeftOut);

// The key of the message that refuses an import while the device list is busy; nullptr when
// the import may run.
const wchar_t* UpgradeImportRefusalKey(bool bSearching, bool bManualAdding);

// The devices an import adds, in file order: each whose address neither the page nor an
// earlier device of the file holds, as an IPv4 record in the list (tag -1, no conflict) with
// the given login.
std::vector<DEVICE_INFO> PickUpgradeImport(const std::vector<DEVICE_INFO>& read,
                                           const UpgradeRecords& onPage, const std::string& user,
                                           const unsigned char (&password)[16]);
