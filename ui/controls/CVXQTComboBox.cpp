#include "ui/controls/CVXQTComboBox.h"

#include "platform/DebugOutput.h"
#include "ui/controls/ControlSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCommonStyle>
#include <QDebug>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

CVXQTComboBox::CVXQTComboBox(IVXComboBoxEvent* sink)
    : QComboBox(nullptr), CVXComboBox(sink), m_pStyle(new QCommonStyle)
{
    hide();
    setStyle(m_pStyle);
    setFrame(false);
    view()->viewport()->setFocusPolicy(Qt::NoFocus);
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(OnSelectChanged(int)));
}

CVXQTComboBox::~CVXQTComboBox()
{
    setStyle(nullptr);
    delete m_pStyle;
}

int CVXQTComboBox::Create(ULONG style, const RECT& rect, void* parent, UINT id)
{
    setParent(vxctl::ParentWidget(parent));
    vxctl::SetCreateGeometry(this, rect);
    setVisible((style & WS_VISIBLE) != 0);
    m_nCtrlID = static_cast<int>(id);
    return 1;
}

void CVXQTComboBox::SetCursor() {}

int CVXQTComboBox::SetSkin(ImageComboBoxStyle* skin)
{
    if (!skin || m_nOriginStyle == 1)
        return 0;
    vxctl::LoadSkinImage(vxctl::SkinText(*skin, 0), m_skin);
    for (int i = 0; i < 7; ++i) {
        const std::wstring& text = vxctl::SkinText(*skin, i + 1);
        if (text.empty())
            continue;
        const RECT r = vxctl::WinRectFrom(text);
        m_rects[i] = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    }
    setStyleSheet(QStringLiteral(
        "QComboBox {subcontrol-position: bottom;}"
        "QComboBox QAbstractItemView {border: 1px solid gray;border-top-width: 0px;outline:0px;border-radius:3px;"
        "background-color: rgb(237,239,245);"
        "selection-background-color: rgb(112,178,255);"
        "subcontrol-origin: content;"
        "background-clip:content;"
        "position: absolute;}"
        "QComboBox QAbstractItemView::item:selected {Background: rgba(255,0,0,50%);}"));
    return 1;
}

void CVXQTComboBox::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTComboBox::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTComboBox::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

void CVXQTComboBox::Quiet(bool quiet)
{
    if (quiet)
        disconnect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(OnSelectChanged(int)));
    else
        connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(OnSelectChanged(int)));
}

int CVXQTComboBox::AddString(const wchar_t* text)
{
    Quiet(true);
    QPixmap spacer(1, 25);
    spacer.fill(Qt::transparent);
    addItem(QIcon(spacer), QStringFromWide(text));
    setIconSize(QSize(1, 25));
    Quiet(false);
    return count() - 1;
}

int CVXQTComboBox::DeleteString(UINT index)
{
    if (index >= static_cast<UINT>(count()))
        return -1;
    Quiet(true);
    removeItem(static_cast<int>(index));
    Quiet(false);
    return count();
}

int CVXQTComboBox::GetLBText(int index, wchar_t* buf) const
{
    return GetLBText(index, buf, kTextLimit);
}

int CVXQTComboBox::GetLBText(int index, wchar_t* buf, int size) const
{
    if (index < 0 || index >= count())
        return -1;
    CopyQStringToWide(itemText(index), buf, size);
    return static_cast<int>(itemText(index).toStdWString().size());
}

int CVXQTComboBox::GetCurSel() const { return currentIndex(); }

int CVXQTComboBox::SetCurSel(int index)
{
    if (index < 0 || index >= count())
        return -1;
    Quiet(true);
    setCurrentIndex(index);
    Quiet(false);
    return currentIndex();
}

int CVXQTComboBox::GetCount() const { return count(); }
void CVXQTComboBox::EnableWindow(int enable) { setEnabled(enable != 0); }
// Qt 6's common style no longer draws combo boxes, so the standard look is the application's.
void CVXQTComboBox::SetOriginStyle(int origin)
{
    m_nOriginStyle = origin;
    setStyle(origin == 1 ? QApplication::style() : m_pStyle);
}

void CVXQTComboBox::Clear()
{
    Quiet(true);
    clear();
    Quiet(false);
}

void CVXQTComboBox::ResetContent()
{
    for (int i = count() - 1; i >= 0; --i)
        DeleteString(static_cast<UINT>(i));
}

void CVXQTComboBox::OnSelectChanged(int index)
{
    if (m_pSink)
        m_pSink->SelectChanged(m_nCtrlID, index);
}

int CVXQTComboBox::PaintedRectIndex() const
{
    if (m_nState == 3)
        return 5;
    if (m_nState != 2)
        return 1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int bottom = screen ? screen->geometry().bottom() : 0;
    const int listHeight = 25 * std::min(count(), maxVisibleItems());
    const bool fitsBelow = mapToGlobal(QPoint(0, 0)).y() + height() + listHeight <= bottom;
    return fitsBelow ? 3 : 4;
}

void CVXQTComboBox::paintEvent(QPaintEvent* event)
{
    if (m_nOriginStyle == 1) {
        QComboBox::paintEvent(event);
        return;
    }
    m_nState = !isEnabled() ? 3 : (m_nListOpen ? 2 : 0);
    QPainter painter(this);
    const QRect& source = m_rects[PaintedRectIndex() - 1];
    if (!m_skin.isNull() && source.isValid())
        painter.drawPixmap(rect(), m_skin, source);
    QRect textRect = rect();
    textRect.setRight(textRect.right() - height());
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter, currentText());
}

void CVXQTComboBox::mousePressEvent(QMouseEvent* event)
{
    m_nState = 2;
    update();
    QComboBox::mousePressEvent(event);
}

void CVXQTComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_nState = 0;
    update();
    QComboBox::mouseReleaseEvent(event);
}

bool CVXQTComboBox::PopupActive() const
{
    return view()->window()->isActiveWindow() && view()->isVisible();
}

void CVXQTComboBox::enterEvent(QEnterEvent* event)
{
    if (!PopupActive()) {
        m_nState = 1;
        update();
    }
    QComboBox::enterEvent(event);
}

void CVXQTComboBox::leaveEvent(QEvent* event)
{
    if (!PopupActive()) {
        DebugOutputLine("leave");
        m_nState = 0;
        update();
    }
    QComboBox::leaveEvent(event);
}

void CVXQTComboBox::focusInEvent(QFocusEvent* event)
{
    m_nState = 0;
    m_nListOpen = 0;
    QComboBox::focusInEvent(event);
}

void CVXQTComboBox::wheelEvent(QWheelEvent* event) { event->accept(); }

void CVXQTComboBox::showPopup()
{
    m_nState = 2;
    m_nListOpen = 1;
    QComboBox::showPopup();
}

void CVXQTComboBox::hidePopup()
{
    m_nState = 0;
    m_nListOpen = 0;
    QComboBox::hidePopup();
}
