// The number spinner interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXNumSpinerEvent {
public:
    virtual void OnCurrentNumChanged(UINT /*nID*/, int /*nValue*/) {}
};

class CVXNumSpiner {
public:
    CVXNumSpiner(IVXNumSpinerEvent* pSink = nullptr) : m_pSink(pSink) {}
    CVXNumSpiner(const CVXNumSpiner&) = default;
    CVXNumSpiner& operator=(const CVXNumSpiner&) = default;
    virtual ~CVXNumSpiner() = default;

    virtual int Create(const wchar_t* /*pszTitle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetRange(int /*nMin*/, int /*nMax*/) {}
    virtual void GetRange(int& /*nMin*/, int& /*nMax*/) {}
    virtual void SetStep(int /*nStep*/) {}
    virtual int GetStep() { return 0; }
    virtual void SetCurrentNum(int /*nValue*/) {}
    virtual int GetCurrentNum() { return 0; }
    virtual void StepUp() {}
    virtual void StepDown() {}
    virtual int SetSkin(ImageNumSpinerStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void EnableWindow(int /*bEnable*/) {}
    virtual void SetCircleStep(int /*bCircle*/) {}
    virtual void SetOriginStyle(int /*bOrigin*/) {}

    IVXNumSpinerEvent* GetSink() const { return m_pSink; }

protected:
    IVXNumSpinerEvent* m_pSink;
};
