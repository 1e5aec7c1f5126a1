// Factories: the one place where an interface is bound to its Qt implementation.
// Each returns the interface part of a new Qt object without a Qt parent (the
// control's Create gives it one), or null when nothing could be built.
// GUI thread only.
//
// Where they are defined:
//   windows                ui/VXFactory.cpp (kw_ui)
//   controls               ui/controls/ControlFactory.cpp (kw_ui_controls: CreateVXButton ...
//                          CreateVXIPAddressCtrl, ShowVXFileDialog)
//   media                  ui/media/MediaFactory.cpp (kw_ui_media)
#pragma once

#include "platform/WinTypes.h"

class IVXDialogEvent;
class IVXViewEvent;
class IVXFrameEvent;
class IVXChildWndEvent;
class IVXScrollAreaEvent;
class IVXMenuEvent;
class IVXButtonEvent;
class IVXCheckBoxEvent;
class IVXRadioBoxEvent;
class IVXEditCtrlEvent;
class IVXComboBoxEvent;
class IVXListBoxEvent;
class IVXGroupBoxEvent;
class IVXStaticEvent;
class IVXPictureCtrlEvent;
class IVXPictureExEvent;
class IVXSliderCtrlEvent;
class IVXProgressCtrlEvent;
class IVXListCtrlEvent;
class IVXTreeCtrlEvent;
class IVXDateTimeCtrlEvent;
class IVXIPAddressCtrlEvent;
class IPlayProgressEvent;
class IVXVideoWindowEvent;
class IVXNumSpinerEvent;
class IVXImagePanelEvent;
class IVXVerticalSceneEvent;
class IVXVerticalSceneCEvent;

class CVXDialog;
class CVXView;
class CVXFrameWnd;
class CVXChildWnd;
class CVXScrollArea;
class CVXMenu;
class CVXButton;
class CVXCheckBox;
class CVXRadioBox;
class CVXEditCtrl;
class CVXComboBox;
class CVXListBox;
class CVXGroupBox;
class CVXStatic;
class CVXPictureCtrl;
class CVXPictureEx;
class CVXSliderCtrl;
class CVXProgressCtrl;
class CVXListCtrl;
class CVXTreeCtrl;
class CVXTabCtrl;
class CVXMonthCalCtrl;
class CVXDateTimeCtrl;
class CVXIPAddressCtrl;
class CVXPlayProgressPanel;
class CVXVideoWindow;
class CVXNumSpiner;
class CVXImagePanel;
class CVXVideoInFocus;
class CVXHorizontalScene;
class CVXVerticalScene;
class CVXVerticalSceneC;
class CVXSimulationScene;

// Windows. The sink's UI window is set to the new window. pParent is a QWidget*.
CVXDialog* CreateVXDialog(IVXDialogEvent* pSink, void* pParent = nullptr, int nWindowFlags = 0);
CVXDialog* CreateVXMainWindow(IVXDialogEvent* pSink, void* pParent = nullptr);
CVXView* CreateVXView(IVXViewEvent* pSink);
CVXFrameWnd* CreateVXFrameWnd(IVXFrameEvent* pSink);
CVXChildWnd* CreateVXChildWnd(IVXChildWndEvent* pSink);
CVXScrollArea* CreateVXScrollArea(IVXScrollAreaEvent* pSink);

// Controls (ui/controls/).
CVXMenu* CreateVXMenu(IVXMenuEvent* pSink);
CVXButton* CreateVXButton(IVXButtonEvent* pSink);
CVXCheckBox* CreateVXCheckBox(IVXCheckBoxEvent* pSink);
CVXRadioBox* CreateVXRadioBox(IVXRadioBoxEvent* pSink);
CVXEditCtrl* CreateVXEditCtrl(IVXEditCtrlEvent* pSink);
CVXComboBox* CreateVXComboBox(IVXComboBoxEvent* pSink);
CVXListBox* CreateVXListBox(IVXListBoxEvent* pSink);
CVXGroupBox* CreateVXGroupBox(IVXGroupBoxEvent* pSink);
CVXStatic* CreateVXStatic(IVXStaticEvent* pSink);
CVXPictureCtrl* CreateVXPictureCtrl(IVXPictureCtrlEvent* pSink);
CVXPictureEx* CreateVXPictureEx(IVXPictureExEvent* pSink);
CVXSliderCtrl* CreateVXSliderCtrl(IVXSliderCtrlEvent* pSink);
CVXProgressCtrl* CreateVXProgressCtrl(IVXProgressCtrlEvent* pSink);
CVXListCtrl* CreateVXListCtrl(IVXListCtrlEvent* pSink);
CVXTreeCtrl* CreateVXTreeCtrl(IVXTreeCtrlEvent* pSink);
// nFormat: 0 "yyyy-MM-dd", 1 "hh:mm:ss", 2 "hh:mm".
CVXDateTimeCtrl* CreateVXDateTimeCtrl(IVXDateTimeCtrlEvent* pSink, int nFormat);
CVXIPAddressCtrl* CreateVXIPAddressCtrl(IVXIPAddressCtrlEvent* pSink);
// The framework's file dialog; returns 1 when a path was chosen and delivered.
int ShowVXFileDialog(wchar_t* pFolderRecord, wchar_t* pFileBuffer, int nFileBufferLength, int nFileMode,
                     int nReserved1, const wchar_t* pszMode, int nReserved2, UINT nFlags, const wchar_t* pszFilter,
                     void* pParent);

// Kinds without an implementation: always null.
CVXTabCtrl* CreateVXTabCtrl();
CVXMonthCalCtrl* CreateVXMonthCalCtrl();

// Media widgets (ui/media/, built into kw_ui_media; a program that calls these links it).
CVXPlayProgressPanel* CreateVXPlayProgressPanel(IPlayProgressEvent* pSink);
CVXVideoWindow* CreateVXVideoWindow(int nMode, IVXVideoWindowEvent* pSink, int nMaxRows, int nMaxCols);
CVXNumSpiner* CreateVXNumSpiner(IVXNumSpinerEvent* pSink);
CVXImagePanel* CreateVXImagePanel(IVXImagePanelEvent* pSink);
CVXVideoInFocus* CreateVXVideoInFocus();
CVXHorizontalScene* CreateVXHorizontalScene();
CVXVerticalScene* CreateVXVerticalScene(IVXVerticalSceneEvent* pSink);
CVXVerticalSceneC* CreateVXVerticalSceneC(IVXVerticalSceneCEvent* pSink);
CVXSimulationScene* CreateVXSimulationScene();

// Destroy functions; each accepts null.
void DestroyVXDialog(CVXDialog* pDialog);
void DestroyVXControl(CVXButton* pButton);
void DestroyVXControl(CVXCheckBox* pCheckBox);
void DestroyVXControl(CVXRadioBox* pRadioBox);
void DestroyVXControl(CVXEditCtrl* pEdit);
// Nothing: the parent widget deletes its children.
void DestroyVXNoOp(CVXStatic* pStatic);
void DestroyVXNoOp2(CVXView* pView);
