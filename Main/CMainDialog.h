// The creation and closing that the dialogs of Main/ share. A dialog derives from
// CMainDialog<itself, its owner>: CreateInstance makes it and calls its Create, which builds
// the hidden window with BuildWindow; the window ends with the dialog. GUI thread only.
#pragma once

#include "platform/WinTypes.h"
#include "ui/CDialogOwner.h"
#include "ui/VXDialog.h"

#include <memory>
#include <utility>

class CVXButton;
class IVXButtonEvent;

// A dialog's window: its name, the language-pack key of its title, its size and the height
// of its title strip (MSGDLG_TITLE_27 or MSGDLG_TITLE_30).
struct MainDialogWindow {
    const wchar_t* name;
    const wchar_t* titleKey;
    int width;
    int height;
    int titleHeight;
};

// Builds sink's window over parent in the standard skin at its size, then centres and hides
// it. The owner holds the window before the controls are built, so the sink's Dlg_OnInit
// already finds it at its size. 0 when the window cannot be made, else 1.
int CreateMainDialogWindow(CDialogOwner& owner, IVXDialogEvent* sink, void* parent, const MainDialogWindow& window);
// The close button (close-*.png, tool tip "Close") at the top right of a dialog width pixels wide.
CVXButton* CreateDialogCloseButton(IVXButtonEvent* sink, void* parent, int width, UINT id);
// The "OK" button (btn_*.png) at rect.
CVXButton* CreateDialogOKButton(IVXButtonEvent* sink, void* parent, const RECT& rect, UINT id,
                                const wchar_t* disabledImage = L"btn_dis.png");

template <class Self, class Owner>
class CMainDialog : public IVXDialogEvent {
public:
    enum { KEY_RETURN = 13, KEY_ESCAPE = 27 };

    static std::shared_ptr<Self> CreateInstance(std::weak_ptr<Owner> owner)
    {
        auto dialog = std::make_shared<Self>(std::move(owner));
        dialog->Create();
        return dialog;
    }

    explicit CMainDialog(std::weak_ptr<Owner> owner) : m_wpOwner(std::move(owner)) {}
    CMainDialog(const CMainDialog&) = delete;
    CMainDialog& operator=(const CMainDialog&) = delete;

    CVXDialog* GetDialog() const { return m_dialog.Get(); }

protected:
    // The owner's own window; null without an owner.
    void* OwnerWindow() const
    {
        std::shared_ptr<Owner> owner = m_wpOwner.lock();
        return owner ? owner->GetUIWnd() : nullptr;
    }
    int BuildWindow(void* parent, const MainDialogWindow& window)
    {
        return CreateMainDialogWindow(m_dialog, this, parent, window);
    }
    // Closes a modal run with answer 2.
    void Cancel()
    {
        if (m_dialog)
            m_dialog->MFCCancel();
    }
    // Closes a modal run with answer 1.
    void Accept()
    {
        if (m_dialog)
            m_dialog->MFCOK();
    }
    // Escape and Return cancel.
    void CancelOnKey(UINT nKey)
    {
        if (nKey == KEY_ESCAPE || nKey == KEY_RETURN)
            Cancel();
    }

    std::weak_ptr<Owner> m_wpOwner;
    CDialogOwner m_dialog;
};
