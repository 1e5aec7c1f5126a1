// The progress bar interface and its sink (the sink's operations are never called).
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXProgressCtrlEvent {
public:
    virtual void PROGRESS_OnReserved0() = 0;
    virtual void PROGRESS_OnReserved1() = 0;
    virtual void PROGRESS_OnReserved2() = 0;
};

class CVXProgressCtrl {
public:
    explicit CVXProgressCtrl(IVXProgressCtrlEvent* pSink) : m_pSink(pSink) {}
    CVXProgressCtrl(const CVXProgressCtrl&) = default;
    CVXProgressCtrl& operator=(const CVXProgressCtrl&) = default;
    virtual ~CVXProgressCtrl() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageProgressCtrlStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int ModifyStyleEx(ULONG /*dwRemove*/, ULONG /*dwAdd*/, UINT /*nFlags*/) { return 0; }
    virtual int GetPos() { return 0; }
    virtual void GetRange(int& /*nLower*/, int& /*nUpper*/) {}
    virtual void SetPos(int /*nPos*/) {}
    virtual void SetRange(int /*nLower*/, int /*nUpper*/) {}
    virtual int SetStep(int /*nStep*/) { return 0; }
    virtual int StepIt() { return 0; }
    virtual void SetTextVisible(int /*bVisible*/) {}

    IVXProgressCtrlEvent* GetSink() const { return m_pSink; }

protected:
    IVXProgressCtrlEvent* m_pSink;
};
