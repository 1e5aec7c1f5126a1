// Holds a sink's dialog window and deletes it with the sink, unless Qt has already
// deleted it together with its parent window or the application object is gone.
// GUI thread only.
#pragma once

#include <QPointer>

class CVXDialog;

class CDialogOwner {
public:
    CDialogOwner() = default;
    ~CDialogOwner();
    CDialogOwner(const CDialogOwner&) = delete;
    CDialogOwner& operator=(const CDialogOwner&) = delete;

    // Deletes the window held before.
    void Reset(CVXDialog* dialog = nullptr);
    // Null once the window is gone.
    CVXDialog* Get() const { return m_guard ? m_pDialog : nullptr; }
    CVXDialog* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    CVXDialog* m_pDialog = nullptr;
    QPointer<QObject> m_guard;
};
