// Null factories for the kinds whose Qt widgets are not part of this build.
// Compiled only while ui/controls/ControlFactory.cpp or ui/media/MediaFactory.cpp
// does not exist (see ui/CMakeLists.txt).
#include "ui/VXFactory.h"

#ifdef KW_UI_NO_CONTROLS
CVXMenu* CreateVXMenu(IVXMenuEvent*) { return nullptr; }
CVXButton* CreateVXButton(IVXButtonEvent*) { return nullptr; }
CVXCheckBox* CreateVXCheckBox(IVXCheckBoxEvent*) { return nullptr; }
CVXRadioBox* CreateVXRadioBox(IVXRadioBoxEvent*) { return nullptr; }
CVXEditCtrl* CreateVXEditCtrl(IVXEditCtrlEvent*) { return nullptr; }
CVXComboBox* CreateVXComboBox(IVXComboBoxEvent*) { return nullptr; }
CVXListBox* CreateVXListBox(IVXListBoxEvent*) { return nullptr; }
CVXGroupBox* CreateVXGroupBox(IVXGroupBoxEvent*) { return nullptr; }
CVXStatic* CreateVXStatic(IVXStaticEvent*) { return nullptr; }
CVXPictureCtrl* CreateVXPictureCtrl(IVXPictureCtrlEvent*) { return nullptr; }
CVXPictureEx* CreateVXPictureEx(IVXPictureExEvent*) { return nullptr; }
CVXSliderCtrl* CreateVXSliderCtrl(IVXSliderCtrlEvent*) { return nullptr; }
CVXProgressCtrl* CreateVXProgressCtrl(IVXProgressCtrlEvent*) { return nullptr; }
CVXListCtrl* CreateVXListCtrl(IVXListCtrlEvent*) { return nullptr; }
CVXTreeCtrl* CreateVXTreeCtrl(IVXTreeCtrlEvent*) { return nullptr; }
CVXDateTimeCtrl* CreateVXDateTimeCtrl(IVXDateTimeCtrlEvent*, int) { return nullptr; }
CVXIPAddressCtrl* CreateVXIPAddressCtrl(IVXIPAddressCtrlEvent*) { return nullptr; }
int ShowVXFileDialog(wchar_t*, wchar_t*, int, int, int, const wchar_t*, int, UINT, const wchar_t*, void*) { return 0; }
#endif

#ifdef KW_UI_NO_MEDIA
CVXPlayProgressPanel* CreateVXPlayProgressPanel(IPlayProgressEvent*) { return nullptr; }
CVXVideoWindow* CreateVXVideoWindow(int, IVXVideoWindowEvent*, int, int) { return nullptr; }
CVXNumSpiner* CreateVXNumSpiner(IVXNumSpinerEvent*) { return nullptr; }
CVXImagePanel* CreateVXImagePanel(IVXImagePanelEvent*) { return nullptr; }
CVXVideoInFocus* CreateVXVideoInFocus() { return nullptr; }
CVXHorizontalScene* CreateVXHorizontalScene() { return nullptr; }
CVXVerticalScene* CreateVXVerticalScene(IVXVerticalSceneEvent*) { return nullptr; }
CVXVerticalSceneC* CreateVXVerticalSceneC(IVXVerticalSceneCEvent*) { return nullptr; }
CVXSimulationScene* CreateVXSimulationScene() { return nullptr; }
#endif
