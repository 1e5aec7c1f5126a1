#include "ui/CDialogOwner.h"

#include "ui/VXDialog.h"
#include "ui/VXFactory.h"

#include <QCoreApplication>
#include <QObject>

CDialogOwner::~CDialogOwner()
{
    Reset();
}

void CDialogOwner::Reset(CVXDialog* dialog)
{
    // A window left after the application object is gone ends with the process.
    if (CVXDialog* old = Get()) {
        m_guard.clear();
        if (QCoreApplication::instance())
            DestroyVXDialog(old);
    }
    m_pDialog = dialog;
    m_guard = dynamic_cast<QObject*>(dialog);
}
