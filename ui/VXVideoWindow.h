// The video-pane grid interface and its sink. GUI thread only; the widget that
// implements it belongs to the media widgets.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXSkinStyles.h"
#include "ui/VXTypes.h"

class IVXVideoWindowEvent {
public:
    virtual ~IVXVideoWindowEvent() = default;
    virtual void OnLayoutChanged() {}
    virtual void OnBnClickedVideoClose(int /*nIndex*/, int /*nID*/) {}
    virtual void OnBnClickedVideoSnap(int /*nIndex*/, int /*nID*/) {}
    virtual void OnBnClickedVideoRecord(int /*nIndex*/, int /*nID*/, int /*bRecord*/) {}
    virtual void OnBnClickedVideoProperty(int /*nIndex*/, int /*nID*/) {}
    virtual void OnFocusWndChanged(int /*nOld*/, int /*nNew*/) {}
    virtual void OnSubWndExchanged(int /*nFrom*/, int /*nTo*/) {}
    virtual void OnSubWinZoom(int /*nIndex*/, int /*nID*/, int /*bZoom*/) {}
    virtual void OnSubWinOccupyRoom(int /*nIndex*/, int /*nID*/, int /*bOccupy*/) {}
    virtual void OnSubWinBoundChanged(int /*nIndex*/) {}
    virtual void VideoWidow_OnLButtonDown(int /*nIndex*/, int /*nID*/, POINT& /*point*/) {}
    virtual void VideoWidow_OnLButtonUp(int /*nIndex*/, int /*nID*/, POINT& /*point*/) {}
};

class CVXVideoWindow {
public:
    explicit CVXVideoWindow(IVXVideoWindowEvent* pSink) : m_pSink(pSink) {}
    CVXVideoWindow(const CVXVideoWindow&) = default;
    CVXVideoWindow& operator=(const CVXVideoWindow&) = default;
    virtual ~CVXVideoWindow() = default;

    virtual int Create(const wchar_t* /*pszTitle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual int SetSkin(ImageVideoWindowStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void* GetLayoutOverView(int /*nRows*/, int /*nCols*/, ULONG /*dwWidth*/, ULONG /*dwHeight*/)
    {
        return nullptr;
    }
    virtual int GetLayoutOverView(void* /*pOut*/, int /*nRows*/, int /*nCols*/, ULONG /*dwWidth*/, ULONG /*dwHeight*/)
    {
        return 0;
    }
    virtual VIDEOWINDOWMODE GetVideoWindowMode() { return static_cast<VIDEOWINDOWMODE>(0); }
    virtual int SetRows(int /*nRows*/) { return 0; }
    virtual int SetColumns(int /*nCols*/) { return 0; }
    virtual void SetSubWinProportion(int /*nWidth*/, int /*nHeight*/) {}
    virtual int SetLayout(const char* /*pszLayout*/) { return 0; }
    virtual int GetLayout(char* /*pszBuffer*/, int /*nSize*/) { return 0; }
    virtual int SetDefaultLayout(DEFAULT_LAYOUT /*layout*/) { return 0; }
    virtual HWND GetSubWinHandle(int /*nIndex*/) { return nullptr; }
    virtual int GetCurrentSubWinIndex() { return -1; }
    virtual int GetSubWinID(int /*nIndex*/) { return -1; }
    virtual int GetSubWinIndexFromID(int /*nID*/) { return -1; }
    virtual int GetCurrentSubWinCount() { return 0; }
    virtual void SetSubWinVideo(int /*nIndex*/, int /*bVideo*/) {}
    virtual void SetSubWinVideoByID(int /*nID*/, int /*bVideo*/) {}
    virtual void SetDragMode(int /*nMode*/) {}
    virtual void SetFrameZoomMode(int /*nMode*/) {}
    virtual int IsEnableFrameZoom() { return 0; }
    virtual void SetDrawOSDHandle(int /*nIndex*/, void* /*pHandle*/) {}
    virtual void GetFrameOSDRect(RECT& /*rect*/) {}
    virtual void SetDragSubWinCursor(UINT /*nCursor1*/, UINT /*nCursor2*/) {}
    virtual void SetSubWinCtrlsVisible(int /*bVisible*/) {}
    virtual void SetSubWinRecordState(int /*nID*/, int /*bRecord*/) {}
    virtual void EableSubWinExchange(int /*bEnable*/) {}
    virtual void ResetSubWinSizeToMin(int /*nIndex*/) {}
    virtual void ResetSubWinSizeToMinByID(int /*nID*/) {}
    virtual int SetFocusSubWin(int /*nIndex*/) { return 0; }
    virtual void SetActiveCheckMode(int /*bOn*/) {}
    virtual void SetParent(void* /*pParent*/) {}
    virtual void SetUpdatesEnabled(int /*nIndex*/, bool /*bEnable*/) {}
    virtual void SetFocus(int /*nIndex*/) {}
    virtual int RenderSubWin(int /*nIndex*/, uchar* /*pData*/, RENDER_DATA_TYPE /*type*/, int /*nWidth*/,
                             int /*nHeight*/)
    {
        return 0;
    }

    // The built-in layout text of a preset 0 to 9; null for any other value.
    static const char* GetDefaultLayout(DEFAULT_LAYOUT type);

    IVXVideoWindowEvent* GetSink() const { return m_pSink; }

protected:
    IVXVideoWindowEvent* m_pSink;
};
