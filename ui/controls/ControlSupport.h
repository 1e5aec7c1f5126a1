// Small helpers shared by the Qt controls: geometry rules, skin paths and the framework messages
// a control sends to its Qt parent (wide text goes through the framework's QStringFromWide and
// CopyQStringToWide). GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"
#include "ui/VXFramework.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <string>

class QObject;
class QWidget;

namespace vxctl {

constexpr int kMsgCommand = 273;
constexpr int kMsgNotify = 78;

// Skin prefix followed by the name, joined without a separator.
QString SkinFile(const std::wstring& name);
// Loads prefix + name into image when the name is not empty and the file loads; returns whether it did.
bool LoadSkinImage(const std::wstring& name, QPixmap& image);

// Windows colour value 0x00BBGGRR as an opaque colour.
QColor ColorFromRef(uint32_t colour);

// The parent argument of Create: the parent's Qt widget, or null.
QWidget* ParentWidget(void* parent);

// Create's rectangle: right and bottom exclusive.
void SetCreateGeometry(QWidget* w, const RECT& rect);
// MoveWindow(RECT*): right and bottom inclusive.
void SetInclusiveGeometry(QWidget* w, const RECT* rect);
// The widget's geometry in its parent, right and bottom inclusive.
RECT InclusiveRect(const QWidget* w);

// Sends a framework message synchronously to the Qt parent of sender; nothing without a parent.
void SendToParent(QObject* sender, int message, int code, void* data, int id);

// Windows DrawText-style bits as Qt text flags (bit 0 centre, bit 1 right, bit 2 vertical centre,
// bit 4 word break, bit 5 single line); base holds the flags the caller starts from.
int TextFlagsFromDrawText(unsigned flags, bool wrapAnywhere);

} // namespace vxctl
