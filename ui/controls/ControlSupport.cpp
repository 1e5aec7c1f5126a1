/*
 * Translates between the Windows conventions used by the controls' callers and Qt's own for
 * rectangles, colours, text flags and parent messages, and loads skin images. The functions keep
 * no state of their own; loaded images are shared through Qt's application-wide pixmap cache.
 */
#include "ui/controls/ControlSupport.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QWidget>

namespace vxctl {

QString SkinFile(const std::wstring& name)
{
    return VXSkinPrefix() + QString::fromStdWString(name);
}

bool LoadSkinImage(const std::wstring& name, QPixmap& image)
{
    if (name.empty())
        return false;
    // Rows of a list load the same few images thousands of times.
    const QString path = SkinFile(name);
    QPixmap loaded;
    // A failed load is not cached, so a missing file is tried again on every call, and image keeps
    // its old pixmap.
    if (!QPixmapCache::find(path, &loaded)) {
        if (!loaded.load(path))
            return false;
        QPixmapCache::insert(path, loaded);
    }
    image = loaded;
    return true;
}

QColor ColorFromRef(uint32_t colour)
{
    return QColorFromColorRef(colour);
}

QWidget* ParentWidget(void* parent)
{
    return static_cast<QWidget*>(parent);
}

void SetCreateGeometry(QWidget* w, const RECT& rect)
{
    w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void SetInclusiveGeometry(QWidget* w, const RECT* rect)
{
    // Left 10 and right 109 give width 100 here, and InclusiveRect reports 109 again;
    // SetCreateGeometry would make it 99.
    if (rect)
        w->setGeometry(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

RECT InclusiveRect(const QWidget* w)
{
    const QRect g = w->geometry();
    return RECT{g.left(), g.top(), g.right(), g.bottom()};
}

void SendToParent(QObject* sender, int message, int code, void* data, int id)
{
    QObject* parent = sender ? sender->parent() : nullptr;
    if (!parent)
        return;
    if (message == kMsgCommand)
        VXSendCommand(parent, id);
    else
        VXSendNotify(parent, id, code, data);
}

int TextFlagsFromDrawText(unsigned flags, bool wrapAnywhere)
{
    // Right wins over centre: 0x03 gives AlignRight.
    int f = (flags & 0x02) ? Qt::AlignRight : (flags & 0x01) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (flags & 0x04)
        f |= Qt::AlignVCenter;
    if (flags & 0x10) {
        f &= ~Qt::TextSingleLine;
        f |= (wrapAnywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap) | Qt::TextDontClip;
    }
    // Tested after word break so that single line wins: 0x30 with wrapAnywhere false ends as
    // TextSingleLine with TextDontClip, left aligned.
    if (flags & 0x20) {
        f &= ~Qt::TextWordWrap;
        f |= Qt::TextSingleLine;
    }
    return f;
}

} // namespace vxctl
