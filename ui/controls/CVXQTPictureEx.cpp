/*
 * Shows an animation in a label through a single QMovie that lives as long as the label. Load
 * gives the movie a skin file and starts it, while ShowWindow and SetAnimation start and stop that
 * same movie.
 */
#include "ui/controls/CVXQTPictureEx.h"

#include "ui/controls/ControlSupport.h"

#include <QMovie>

CVXQTPictureEx::CVXQTPictureEx(IVXPictureExEvent* sink)
    : QLabel(nullptr), CVXPictureEx(sink), m_pMovie(new QMovie(this))
{
    hide();
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAutoFillBackground(true);
}

int CVXQTPictureEx::Create(const wchar_t*, ULONG, const RECT& rect, void* parent, UINT)
{
    vxctl::SetInclusiveGeometry(this, &rect);
    setParent(vxctl::ParentWidget(parent));
    return 1;
}

void CVXQTPictureEx::SetCursor() {}
int CVXQTPictureEx::SetSkin() { return 0; }

void CVXQTPictureEx::ShowWindow(int show)
{
    if (show) {
        this->show();
        m_pMovie->start();
    } else {
        hide();
        m_pMovie->stop();
    }
}

void CVXQTPictureEx::MoveWindow(RECT* rect)
{
    // Right and bottom are exclusive here: left 10 and right 110 give a width of 100. A null
    // rectangle moves nothing.
    if (rect)
        setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

void CVXQTPictureEx::MoveWindow(int, int, int, int) {}
int CVXQTPictureEx::Draw() { return 0; }

int CVXQTPictureEx::Load(const wchar_t* path, int)
{
    m_pMovie->stop();
    setMovie(m_pMovie);
    m_pMovie->setFileName(vxctl::SkinFile(path ? std::wstring(path) : std::wstring()));
    m_pMovie->start();
    return 1;
}

int CVXQTPictureEx::SetAnimation(int on)
{
    // Without a readable movie file there is nothing to play, and 0 tells the caller so.
    if (!m_pMovie->isValid())
        return 0;
    if (on)
        m_pMovie->start();
    else
        m_pMovie->stop();
    return 1;
}
