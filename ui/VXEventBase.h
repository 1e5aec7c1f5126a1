// Base of the window sinks and the message maps they carry.
//
// A sink class declares its table with VX_DECLARE_MSGMAP() in the class body and
// defines it in its source file:
//
//   VX_BEGIN_MSGMAP(CAboutDlgEventImp)
//       VX_ON_COMMAND(IDC_BTN_OK, OnBtnOK)                     // void OnBtnOK()
//       VX_ON_NOTIFY(2, IDC_LIST, OnListClick)                 // void OnListClick(void* data, LPARAM id)
//       VX_ON_UIMESSAGE(1117, OnMsgBox)                        // void OnMsgBox(void* data, LPARAM id)
//   VX_END_MSGMAP()
//
// Rows are matched in table order on (message, code, first id <= id <= last id),
// ids compared unsigned. GUI thread only: tables are built on first use and the
// cached id list is unguarded.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"

#include <memory>
#include <vector>

class CVXEventBase;

// The framework's UI message number (message and code of a posted message).
constexpr UINT VX_UI_MESSAGE = 275;

// Handler kinds of a message-map row; 0 ends the table.
enum VXSignatureKind : UINT {
    VXSig_End = 0,
    VXSig_v = 1,          // void handler()
    VXSig_Notify = 2,     // void handler(void* data, LPARAM value)
    VXSig_UIMessage = 3,  // void handler(void* data, LPARAM value)
};

typedef void (CVXEventBase::*VX_PMSG)();
typedef void (CVXEventBase::*VX_PMSG_DATA)(void* data, LPARAM value);

struct VX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    UINT nSig;
    // The handler: pfn for kind 1, pfnData for kinds 2 and 3.
    VX_PMSG pfn;
    VX_PMSG_DATA pfnData;
};

struct VX_MSGMAP {
    const VX_MSGMAP_ENTRY* lpEntries;
};

// First row matching (message, code, id), or null.
const VX_MSGMAP_ENTRY* FindVXMessageEntry(const VX_MSGMAP_ENTRY* lpEntry, UINT nMessage, UINT nCode, UINT nID);

// Calls the row's handler on sink by the row's kind (1 without arguments, 2 and 3
// with data and value); rows of another kind or without a handler call nothing.
void CallVXHandler(CVXEventBase* pSink, const VX_MSGMAP_ENTRY* pEntry, void* pData, LPARAM value);

class CVXEventBase {
public:
    CVXEventBase() = default;
    CVXEventBase(const CVXEventBase&) = default;
    CVXEventBase& operator=(const CVXEventBase&) = default;
    virtual ~CVXEventBase() = default;

    virtual const VX_MSGMAP* GetVXMessageMap() const = 0;
    // First ids of the rows with message 275, ended by -1; null when there are none.
    virtual int* GetThisMessageIDs() { return nullptr; }

    // Drive the sink's map directly.
    void Dlg_OnCommand(UINT nID);
    void OnNotifyClick(UINT nCode, UINT nID, tagNMHDR* pHeader, LRESULT* pResult);
    void OnUIMessage(UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam);

    // Forgets the cached id list; the next GetThisMessageIDs builds it again.
    void ResetThisMessageIDs() { m_spMessageIDs.reset(); }

protected:
    // The standard GetThisMessageIDs of a sink with a map (used by VX_BEGIN_MSGMAP).
    int* BuildThisMessageIDs();

private:
    // Shared so that copies of a sink name the same list and none frees it twice.
    std::shared_ptr<std::vector<int>> m_spMessageIDs;
};

template <class T>
VX_PMSG VXHandlerV(void (T::*fn)())
{
    return static_cast<VX_PMSG>(fn);
}

template <class T>
VX_PMSG_DATA VXHandlerData(void (T::*fn)(void*, LPARAM))
{
    return static_cast<VX_PMSG_DATA>(fn);
}

#define VX_DECLARE_MSGMAP()                                   \
public:                                                       \
    const VX_MSGMAP* GetVXMessageMap() const override;        \
    int* GetThisMessageIDs() override;

#define VX_BEGIN_MSGMAP(theClass)                                     \
    int* theClass::GetThisMessageIDs() { return BuildThisMessageIDs(); } \
    const VX_MSGMAP* theClass::GetVXMessageMap() const                \
    {                                                                 \
        /* unused by an empty table */                                \
        using ThisClass [[maybe_unused]] = theClass;                  \
        static const VX_MSGMAP_ENTRY s_entries[] = {

#define VX_MSGMAP_ROW(msg, code, id, lastId, sig, pfn, pfnData)                                                  \
    {static_cast<UINT>(msg), static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(lastId), sig, pfn, \
     pfnData},

// Command 273 (code 0) from a control.
#define VX_ON_COMMAND(id, fn) VX_MSGMAP_ROW(WM_COMMAND, 0, id, id, VXSig_v, VXHandlerV(&ThisClass::fn), nullptr)
#define VX_ON_COMMAND_RANGE(id, lastId, fn) \
    VX_MSGMAP_ROW(WM_COMMAND, 0, id, lastId, VXSig_v, VXHandlerV(&ThisClass::fn), nullptr)
// Notify 78 with a code; the handler gets (data, id).
#define VX_ON_NOTIFY(code, id, fn) VX_MSGMAP_ROW(WM_NOTIFY, code, id, id, VXSig_Notify, nullptr, VXHandlerData(&ThisClass::fn))
#define VX_ON_NOTIFY_RANGE(code, id, lastId, fn) \
    VX_MSGMAP_ROW(WM_NOTIFY, code, id, lastId, VXSig_Notify, nullptr, VXHandlerData(&ThisClass::fn))
// Notify 78 whose data is not needed.
#define VX_ON_NOTIFY_V(code, id, fn) VX_MSGMAP_ROW(WM_NOTIFY, code, id, id, VXSig_v, VXHandlerV(&ThisClass::fn), nullptr)
// UI message 275 posted with PostVXMessage; the handler gets (payload, id).
#define VX_ON_UIMESSAGE(id, fn) \
    VX_MSGMAP_ROW(VX_UI_MESSAGE, VX_UI_MESSAGE, id, id, VXSig_UIMessage, nullptr, VXHandlerData(&ThisClass::fn))

#define VX_END_MSGMAP()                                   \
    {0, 0, 0, 0, VXSig_End, nullptr, nullptr}                      \
    }                                                     \
    ;                                                     \
    static const VX_MSGMAP s_map = {s_entries};           \
    return &s_map;                                        \
    }
