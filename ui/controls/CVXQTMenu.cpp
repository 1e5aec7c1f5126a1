#include "ui/controls/CVXQTMenu.h"

#include "ui/controls/ControlSupport.h"

#include <QMouseEvent>

CVXQTMenu::CVXQTMenu(IVXMenuEvent* sink)
    : QMenu(nullptr), CVXMenu(sink)
{
}

int CVXQTMenu::Create(ULONG, const RECT&, void* parent, UINT)
{
    setParent(vxctl::ParentWidget(parent), windowFlags());
    return 1;
}

int CVXQTMenu::SetSkin(const wchar_t* name)
{
    const QPixmap image(vxctl::SkinFile(name ? std::wstring(name) : std::wstring()));
    QPalette pal;
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(image));
    setPalette(pal);
    return 1;
}

void* CVXQTMenu::AddMenu(const wchar_t* text)
{
    return addMenu(QStringFromWide(text));
}

void CVXQTMenu::Popup(int x, int y) { popup(QPoint(x, y)); }

void* CVXQTMenu::AddAction(const wchar_t* text, int id)
{
    QAction* action = addAction(QStringFromWide(text));
    action->setData(id);
    return action;
}

void CVXQTMenu::AddSeparator() { addSeparator(); }

void CVXQTMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pSink) {
        if (QAction* action = actionAt(event->position().toPoint()))
            m_pSink->Menu_OnAction(action->data().toInt());
    }
    QMenu::mouseReleaseEvent(event);
}
