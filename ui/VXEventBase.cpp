#include "ui/VXEventBase.h"

#include <cstdint>
#include <limits>

const VX_MSGMAP_ENTRY* FindVXMessageEntry(const VX_MSGMAP_ENTRY* lpEntry, UINT nMessage, UINT nCode, UINT nID)
{
    if (!lpEntry)
        return nullptr;
    for (; lpEntry->nSig != VXSig_End; ++lpEntry) {
        if (lpEntry->nMessage == nMessage && lpEntry->nCode == nCode && lpEntry->nID <= nID && nID <= lpEntry->nLastID)
            return lpEntry;
    }
    return nullptr;
}

void CallVXHandler(CVXEventBase* pSink, const VX_MSGMAP_ENTRY* pEntry, void* pData, LPARAM value)
{
    if (!pSink || !pEntry)
        return;
    switch (pEntry->nSig) {
    case VXSig_v:
        if (pEntry->pfn)
            (pSink->*(pEntry->pfn))();
        break;
    case VXSig_Notify:
    case VXSig_UIMessage:
        if (pEntry->pfnData)
            (pSink->*(pEntry->pfnData))(pData, value);
        break;
    default:
        break;
    }
}

namespace {

const VX_MSGMAP_ENTRY* FindInMap(const VX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID)
{
    return pMap ? FindVXMessageEntry(pMap->lpEntries, nMessage, nCode, nID) : nullptr;
}

}  // namespace

void CVXEventBase::Dlg_OnCommand(UINT nID)
{
    const VX_MSGMAP_ENTRY* pEntry = FindInMap(GetVXMessageMap(), WM_COMMAND, 0, nID);
    if (pEntry && pEntry->nSig == VXSig_v)
        CallVXHandler(this, pEntry, nullptr, 0);
}

void CVXEventBase::OnNotifyClick(UINT nCode, UINT nID, tagNMHDR* pHeader, LRESULT* pResult)
{
    const VX_MSGMAP_ENTRY* pEntry = FindInMap(GetVXMessageMap(), WM_NOTIFY, nCode & 0xFFFFu, nID);
    if (pEntry && (pEntry->nSig == VXSig_v || pEntry->nSig == VXSig_Notify))
        CallVXHandler(this, pEntry, pHeader, reinterpret_cast<LPARAM>(pResult));
}

void CVXEventBase::OnUIMessage(UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam)
{
    const VX_MSGMAP_ENTRY* pEntry = FindInMap(GetVXMessageMap(), VX_UI_MESSAGE, nCode & 0xFFFFu, nID);
    if (pEntry && pEntry->nSig == VXSig_UIMessage)
        CallVXHandler(this, pEntry, reinterpret_cast<void*>(wParam), lParam);
}

int* CVXEventBase::BuildThisMessageIDs()
{
    if (m_spMessageIDs)
        return m_spMessageIDs->data();
    const VX_MSGMAP* pMap = GetVXMessageMap();
    if (!pMap || !pMap->lpEntries)
        return nullptr;
    size_t nCount = 0;
    for (const VX_MSGMAP_ENTRY* p = pMap->lpEntries; p->nSig != VXSig_End; ++p) {
        if (p->nMessage == VX_UI_MESSAGE)
            ++nCount;
    }
    if (nCount == 0)
        return nullptr;
    // An element count whose byte size overflows 32 bits cannot be allocated.
    if (nCount + 1 > std::numeric_limits<uint32_t>::max() / sizeof(int))
        return nullptr;
    auto spList = std::make_shared<std::vector<int>>();
    spList->reserve(nCount + 1);
    for (const VX_MSGMAP_ENTRY* p = pMap->lpEntries; p->nSig != VXSig_End; ++p) {
        if (p->nMessage == VX_UI_MESSAGE)
            spList->push_back(static_cast<int>(p->nID));
    }
    spList->push_back(-1);
    m_spMessageIDs = spList;
    return m_spMessageIDs->data();
}
