// The image button interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXButtonEvent {
public:
    virtual void BTN_OnLButtonDown(int /*nID*/, UINT /*nFlags*/, POINT /*point*/) {}
    virtual void BTN_OnLButtonUp(int /*nID*/, UINT /*nFlags*/, POINT /*point*/) {}
    virtual void BTN_OnMouseMove(int /*nID*/, UINT /*nFlags*/, POINT /*point*/) {}
    virtual void BTN_OnMouseLeave(int /*nID*/, UINT /*nFlags*/, LONG /*lParam*/) {}
    virtual void BTN_OnClicked(int /*nID*/) {}
    virtual void BTN_OnCustomerClicked() {}
};

class CVXButton {
public:
    CVXButton(IVXButtonEvent* pSink = nullptr) : m_pSink(pSink) {}
    CVXButton(const CVXButton&) = default;
    CVXButton& operator=(const CVXButton&) = default;
    virtual ~CVXButton() = default;

    virtual int Create(const wchar_t* /*pszText*/, ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageButtonStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void EnableWindow(int /*bEnable*/) {}
    virtual void SetTextColor(ULONG /*clr*/) {}
    virtual void SetTextOffset(int /*x*/, int /*y*/) {}
    virtual void SetTextAlign(UINT /*nFlags*/) {}
    virtual void SetTooltipEnable(int /*bEnable*/) {}
    virtual void SetToolTipText(const wchar_t* /*pszText*/) {}
    virtual int GetWindowTextW(wchar_t* /*pszBuffer*/, int /*nSize*/) const { return 0; }
    virtual void SetWindowTextW(const wchar_t* /*pszText*/) {}
    virtual void GetBTNWindowRect(RECT* /*lpRect*/) {}
    virtual void EnableAnimation(int /*bEnable*/) {}
    virtual bool IsEnabled() { return true; }
    virtual void SetBtnState(int /*nState*/) {}
    virtual void SetIconPos(ICON_POS /*pos*/) {}
    virtual void SetBoldHeavy(int /*bBold*/) {}

    IVXButtonEvent* GetSink() const { return m_pSink; }

protected:
    IVXButtonEvent* m_pSink;
};
