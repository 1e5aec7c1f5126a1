// The radio box interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXRadioBoxEvent {
public:
    virtual void RADIO_OnClicked(int /*bChecked*/, int /*nID*/, POINT /*point*/) {}
    virtual void RADIO_OnShowWindow(int /*nID*/, UINT /*nStatus*/, int /*bShow*/) {}
};

class CVXRadioBox {
public:
    explicit CVXRadioBox(IVXRadioBoxEvent* pSink) : m_pSink(pSink) {}
    CVXRadioBox(const CVXRadioBox&) = default;
    CVXRadioBox& operator=(const CVXRadioBox&) = default;
    virtual ~CVXRadioBox() = default;

    virtual int Create(const wchar_t* /*pszText*/, ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageRadioBox* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void SetCheck(int /*nCheck*/) {}
    virtual int GetCheck() const { return 0; }
    virtual int GetWindowTextW(wchar_t* /*pszBuffer*/, int /*nSize*/) const { return 0; }
    virtual void SetWindowTextW(const wchar_t* /*pszText*/) {}
    virtual void SetBoldHeavy(int /*bBold*/) {}
    virtual void SetTextColor(ULONG /*clr*/) {}
    virtual void SetTextOffset(int /*nOffset*/) {}
    virtual void SetTextAlign(ULONG /*nAlign*/) {}
    virtual void GetRadioClientRect(RECT* /*lpRect*/) {}
    virtual void GetRadioWindowRect(RECT* /*lpRect*/) {}
    virtual void SetImageInfo(void* /*pInfo1*/, void* /*pInfo2*/) {}
    virtual void SetBkColor(ULONG /*clrNormal*/, ULONG /*clrChecked*/) {}
    virtual void SetBkRect(bool /*bRect*/) {}
    virtual void SetTooltipEnable(int /*bEnable*/) {}
    virtual void SetToolTipText(const wchar_t* /*pszText*/) {}
    virtual int IsWindowVisible() { return 0; }
    virtual int IsWindow() { return 0; }
    virtual void Invalidate(int /*bErase*/) {}
    virtual void SetEnabled(int /*bEnable*/) {}
    virtual void EnableAnimation(int /*bEnable*/) {}
    virtual void SetExpendBGImge(int /*bExpand*/) {}
    virtual void SetIconAlign(ULONG /*nAlign*/) {}

    IVXRadioBoxEvent* GetSink() const { return m_pSink; }

protected:
    IVXRadioBoxEvent* m_pSink;
};
