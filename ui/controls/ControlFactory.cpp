/*
 * Creates the Qt controls and hands them out as the framework's interface types, so callers need
 * none of the Qt classes. Each creator passes its event sink to the control's constructor through
 * Build. No Qt parent or geometry is given at this point; the tree, for one, takes both in its
 * later Create call. The file dialog differs: it is a plain call forwarded to VXFileDialog.
 */
#include "ui/VXFactory.h"

#include "ui/controls/ControlsApi.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTCheckBox.h"
#include "ui/controls/CVXQTComboBox.h"
#include "ui/controls/CVXQTDateTimeCtrl.h"
#include "ui/controls/CVXQTEditCtrl.h"
#include "ui/controls/CVXQTFileDialog.h"
#include "ui/controls/CVXQTGroupBox.h"
#include "ui/controls/CVXQTIPAddressCtrl.h"
#include "ui/controls/CVXQTListBox.h"
#include "ui/controls/CVXQTListCtrl.h"
#include "ui/controls/CVXQTMenu.h"
#include "ui/controls/CVXQTPictureCtrl.h"
#include "ui/controls/CVXQTPictureEx.h"
#include "ui/controls/CVXQTProgressCtrl.h"
#include "ui/controls/CVXQTRadioBox.h"
#include "ui/controls/CVXQTSliderCtrl.h"
#include "ui/controls/CVXQTStatic.h"
#include "ui/controls/CVXQTTreeCtrl.h"

#include <new>

namespace {
template <typename Impl, typename... Args>
Impl* Build(Args... args)
{
    // Null comes back only when memory for the object itself can't be allocated; an exception
    // thrown inside the constructor still reaches the caller.
    return new (std::nothrow) Impl(args...);
}
} // namespace

CVXMenu* CreateVXMenu(IVXMenuEvent* sink) { return Build<CVXQTMenu>(sink); }
CVXButton* CreateVXButton(IVXButtonEvent* sink) { return Build<CVXQTButton>(sink); }
CVXCheckBox* CreateVXCheckBox(IVXCheckBoxEvent* sink) { return Build<CVXQTCheckBox>(sink); }
CVXRadioBox* CreateVXRadioBox(IVXRadioBoxEvent* sink) { return Build<CVXQTRadioBox>(sink); }
CVXEditCtrl* CreateVXEditCtrl(IVXEditCtrlEvent* sink) { return Build<CVXQTEditCtrl>(sink); }
CVXComboBox* CreateVXComboBox(IVXComboBoxEvent* sink) { return Build<CVXQTComboBox>(sink); }
CVXListBox* CreateVXListBox(IVXListBoxEvent* sink) { return Build<CVXQTListBox>(sink); }
CVXGroupBox* CreateVXGroupBox(IVXGroupBoxEvent* sink) { return Build<CVXQTGroupBox>(sink); }
CVXStatic* CreateVXStatic(IVXStaticEvent* sink) { return Build<CVXQTStatic>(sink); }
CVXPictureCtrl* CreateVXPictureCtrl(IVXPictureCtrlEvent* sink) { return Build<CVXQTPictureCtrl>(sink); }
CVXPictureEx* CreateVXPictureEx(IVXPictureExEvent* sink) { return Build<CVXQTPictureEx>(sink); }
CVXSliderCtrl* CreateVXSliderCtrl(IVXSliderCtrlEvent* sink) { return Build<CVXQTSliderCtrl>(sink); }
CVXProgressCtrl* CreateVXProgressCtrl(IVXProgressCtrlEvent* sink) { return Build<CVXQTProgressCtrl>(sink); }
CVXListCtrl* CreateVXListCtrl(IVXListCtrlEvent* sink) { return Build<CVXQTListCtrl>(sink); }
// The tree inherits QTreeWidget first and CVXTreeCtrl second, so this implicit conversion shifts
// the pointer. Casting the result through void* to QWidget* would give a wrong address.
CVXTreeCtrl* CreateVXTreeCtrl(IVXTreeCtrlEvent* sink) { return Build<CVXQTTreeCtrl>(sink); }
CVXDateTimeCtrl* CreateVXDateTimeCtrl(IVXDateTimeCtrlEvent* sink, int format)
{
    return Build<CVXQTDateTimeCtrl>(sink, format);
}
CVXIPAddressCtrl* CreateVXIPAddressCtrl(IVXIPAddressCtrlEvent* sink) { return Build<CVXQTIPAddressCtrl>(sink); }

int ShowVXFileDialog(wchar_t* folderRecord, wchar_t* fileBuf, int fileBufLen, int fileMode, int reserved,
                     const wchar_t* mode, int reserved2, UINT flags, const wchar_t* filter, void* parent)
{
    // A cast from void* adjusts nothing, so parent must have been a QWidget* when it became void*;
    // a control's interface pointer won't do.
    return VXFileDialog(folderRecord, fileBuf, fileBufLen, fileMode, reserved, mode, reserved2, flags, filter,
                        static_cast<QWidget*>(parent));
}
