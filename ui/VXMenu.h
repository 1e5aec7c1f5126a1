// The pop-up menu interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXMenuEvent {
public:
    virtual void Menu_OnAction(int /*nActionID*/) {}
};

class CVXMenu {
public:
    explicit CVXMenu(IVXMenuEvent* pSink) : m_pSink(pSink) {}
    CVXMenu(const CVXMenu&) = default;
    CVXMenu& operator=(const CVXMenu&) = default;
    virtual ~CVXMenu() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual int SetSkin(const wchar_t* /*pszImage*/) { return 0; }
    virtual void* AddMenu(const wchar_t* /*pszText*/) { return nullptr; }
    virtual void Popup(int /*x*/, int /*y*/) {}
    virtual void* AddAction(const wchar_t* /*pszText*/, int /*nActionID*/) { return nullptr; }
    virtual void AddSeparator() {}

    IVXMenuEvent* GetSink() const { return m_pSink; }

protected:
    IVXMenuEvent* m_pSink;
};
