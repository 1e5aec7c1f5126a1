// Sees the modal dialogs the program shows while it is installed as the application's event
// filter. GUI thread only.
#pragma once

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

// Sees every modal dialog that is shown; one still up after 10 s is closed here and counts
// as a failure.
class CModalWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && dialog->isModal()) {
            m_bSeen = true;
            m_box = dialog;
            QPointer<CModalWatch> self(this);
            QTimer::singleShot(10000, dialog, [self, dialog] {
                if (self && dialog->isVisible()) {
                    self->m_bClosedByTest = true;
                    dialog->reject();
                }
            });
        }
        return false;
    }
    bool m_bSeen = false;
    bool m_bClosedByTest = false;
    QPointer<QDialog> m_box;
};

