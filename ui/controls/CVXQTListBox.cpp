/*
 * Keeps lines of text in a QListWidget behind an index-based interface. The mouse handlers tell
 * the sink, if there is one, and do not call the base class, so a press selects nothing by itself;
 * SetCurSel does that. An index out of range is answered with -1 or, when deleting, ignored.
 */
#include "ui/controls/CVXQTListBox.h"

#include "ui/controls/ControlSupport.h"

CVXQTListBox::CVXQTListBox(IVXListBoxEvent* sink)
    : QListWidget(nullptr), CVXListBox(sink)
{
    hide();
}

int CVXQTListBox::Create(ULONG style, const RECT& rect, void* parent, UINT)
{
    setParent(vxctl::ParentWidget(parent));
    vxctl::SetCreateGeometry(this, rect);
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CVXQTListBox::SetCursor() {}
int CVXQTListBox::SetSkin() { return 0; }
void CVXQTListBox::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTListBox::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTListBox::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }
int CVXQTListBox::GetCount() const { return count(); }

int CVXQTListBox::GetText(int index, wchar_t* buf) const
{
    return GetText(index, buf, kTextLimit);
}

int CVXQTListBox::GetText(int index, wchar_t* buf, int size) const
{
    if (index < 0 || index >= count())
        return -1;
    const QString text = item(index)->text();
    CopyQStringToWide(text, buf, size);
    // The length of the whole text, not of the part copied, so a caller can tell that its buffer
    // was too short.
    return static_cast<int>(text.toStdWString().size());
}

int CVXQTListBox::GetCurSel() const { return currentRow(); }

int CVXQTListBox::SetCurSel(int index)
{
    if (index < 0 || index >= count())
        return -1;
    setCurrentRow(index);
    return currentRow();
}

int CVXQTListBox::AddString(const wchar_t* text)
{
    addItem(QStringFromWide(text));
    return count() - 1;
}

int CVXQTListBox::DeleteString(UINT index)
{
    // takeItem hands the item over, so it is deleted here. A negative index turned into UINT is
    // huge and fails the test too.
    if (index < static_cast<UINT>(count()))
        delete takeItem(static_cast<int>(index));
    return count();
}

void CVXQTListBox::mousePressEvent(QMouseEvent*)
{
    if (m_pSink)
        m_pSink->LISTBOX_OnReserved0();
}

void CVXQTListBox::mouseReleaseEvent(QMouseEvent*)
{
    if (m_pSink)
        m_pSink->LISTBOX_OnReserved1();
}

void CVXQTListBox::mouseMoveEvent(QMouseEvent*)
{
    if (m_pSink)
        m_pSink->LISTBOX_OnReserved2();
}
