// Small Qt windows the factories offer but the programs never create: the scroll
// area, the frame window and the child window. GUI thread only.
#pragma once

#include "ui/VXChildWnd.h"
#include "ui/VXFrameWnd.h"
#include "ui/VXScrollArea.h"

#include <QFrame>
#include <QScrollArea>
#include <QString>
#include <QWidget>

class CVXQTScrollArea : public QScrollArea, public CVXScrollArea {
    Q_OBJECT

public:
    explicit CVXQTScrollArea(IVXScrollAreaEvent* pSink);
    ~CVXQTScrollArea() override;

    int Create(ULONG dwStyle, const RECT& rect, UINT nContentWidth, UINT nContentHeight, void* pParent,
               UINT nID) override;
    void ShowWindow(int bShow) override;
    void MoveWindow(RECT* lpRect) override;
    void MoveWindow(int x, int y, int nWidth, int nHeight) override;
    void SetTooltipEnable(int bEnable) override;
    void SetToolTipText(const wchar_t* pszText) override;
    int IsWindowVisible() override;
    int IsWindow() override;
    void SetEnabled(int bEnable) override;
    // The content widget: controls of the scroll area take it as their parent.
    void* GetUIWnd() override;
    void SetSkin(ScrollAreaStyle* pStyle) override;
    void SetEnableScrollBar(int bOn) override;
    void ResizeScrollArea(UINT nWidth, UINT nHeight) override;

private:
    QWidget* m_pContent;
    QString m_strSkinPath;
    int m_nID = 0;
};

class CVXQTFrame : public QFrame, public CVXFrameWnd {
    Q_OBJECT

public:
    CVXQTFrame();
    explicit CVXQTFrame(IVXFrameEvent* pSink);

    int Create(const wchar_t* pszClassName, const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent,
               const wchar_t* pszMenuName, ULONG dwExStyle, void* pContext) override;
    CVXChildWnd* CreateChildWnd() override;
    void ShowWindow(int bShow) override;
    void DockControlBar(void* pBar, UINT nDockBarID, const RECT* lpRect) override;
    void UIEnableDocking(ULONG dwDockStyle) override;
    void SetSkin(DialogStyle* pStyle) override;
};

class CVXQTChildWnd : public QWidget, public CVXChildWnd {
    Q_OBJECT

public:
    CVXQTChildWnd();
    explicit CVXQTChildWnd(IVXChildWndEvent* pSink);

    int Create(UINT nID, const char* pszTitle, int bShow) override;
    void ShowWindow(int bShow) override;
};
