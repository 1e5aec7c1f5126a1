/*
 * Divides a widget into panes with one sub window each and one shared set of close, snap, record
 * and property buttons. m_layout works out the pane rectangles; Create builds sub windows for the
 * largest grid, and later layout and size changes only move, show or hide them. SetSkin must run
 * before Create, which hands the stored skins, background colour and button size to the children.
 * An index is a pane's place and an id the sub window's own number; button clicks reach the sink
 * with both. Create makes sub windows and buttons only in mode 0.
 */
#include "ui/media/CVXQTVideoWindow.h"

#include "ui/VXFramework.h"
#include "ui/VXSkinText.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTRadioBox.h"
#include "ui/controls/ControlSupport.h"
#include "ui/media/CVXQTVideoWindowPlayWnd.h"
#include "ui/media/CVXQTVideoWindowSubWnd.h"

#include <QEvent>

#include <cstring>

// A negative limit becomes 0; otherwise -1 by -1 would multiply to a pool of one sub window.
CVXQTVideoWindow::CVXQTVideoWindow(int mode, IVXVideoWindowEvent* sink, int maxRows, int maxCols)
    : CVXVideoWindow(sink), m_nMode(mode), m_nMaxRows(std::max(0, maxRows)), m_nMaxCols(std::max(0, maxCols))
{
    // Queued, so the sink hears of a resize only once control is back in the event loop and the
    // panes have been moved.
    connect(this, &CVXQTVideoWindow::LayoutChanged, this, &CVXQTVideoWindow::CastLayoutChangedEvent,
            Qt::QueuedConnection);
    setMouseTracking(true);
}

CVXQTVideoWindow::~CVXQTVideoWindow() = default;

CVXQTVideoWindowSubWnd* CVXQTVideoWindow::SubWin(int index) const
{
    const auto it = m_subWins.find(index);
    return it == m_subWins.end() ? nullptr : it->second;
}

QWidget* CVXQTVideoWindow::ControlButton(int controlId) const
{
    switch (controlId) {
    case kCloseId: return m_pClose;
    case kSnapId: return m_pSnap;
    case kRecordId: return m_pRecord;
    case kPropertyId: return m_pProperty;
    default: return nullptr;
    }
}

int CVXQTVideoWindow::SetSkin(ImageVideoWindowStyle* style)
{
    if (!style)
        return 0;
    const std::wstring* item = style->strItem;
    m_logo = QPixmap(VXSkinFile(item[0]));
    m_bkColor = HexTextToQColor(item[13]);
    m_segColor = HexTextToQColor(item[14]);
    m_segHotColor = HexTextToQColor(item[15]);
    m_hiddenColor = HexTextToQColor(item[16]);
    m_hiddenHotColor = HexTextToQColor(item[17]);
    m_focusColor = HexTextToQColor(item[18]);
    m_nLineWidth = QString::fromStdWString(item[19]).toInt();
    m_nDashWidth = QString::fromStdWString(item[20]).toInt();
    m_nMaxZoomWidth = style->nMaxZoomWidth;
    m_nMaxZoomHeight = style->nMaxZoomHeight;
    if (m_nMode != 0)
        return 0;
    m_closeSkin.strNormal = item[1];
    m_closeSkin.strHover = item[2];
    m_closeSkin.strPressed = item[3];
    m_snapSkin.strNormal = item[4];
    m_snapSkin.strHover = item[5];
    m_snapSkin.strPressed = item[6];
    m_propertySkin.strNormal = item[7];
    m_propertySkin.strHover = item[9];
    m_propertySkin.strPressed = item[8];
    // One picture serves each check state, whatever the mouse does.
    m_recordSkin.strCheckedNormal = m_recordSkin.strCheckedHover = m_recordSkin.strCheckedPressed =
        m_recordSkin.strCheckedDisabled = item[10];
    m_recordSkin.strUncheckedNormal = m_recordSkin.strUncheckedHover = m_recordSkin.strUncheckedPressed =
        m_recordSkin.strUncheckedDisabled = item[11];
    const auto size = SizeFromText(item[12]);
    m_nButtonWidth = size.first;
    m_nButtonHeight = size.second;
    return 0;
}

int CVXQTVideoWindow::Create(const wchar_t* title, const RECT& rect, void* parent, UINT id)
{
    setParent(vxctl::ParentWidget(parent));
    if (m_layout.Width() != rect.right - rect.left || m_layout.Height() != rect.bottom - rect.top)
        m_layout.Resize(rect.right - rect.left, rect.bottom - rect.top);
    setWindowTitle(QStringFromWide(title));
    setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)));
    m_nWindowId = static_cast<int>(id);
    m_recordStates.clear();
    if (m_nMode != 0)
        return 1;

    const RECT buttonRect{0, 0, m_nButtonWidth - 1, m_nButtonHeight - 1};
    m_pClose = new CVXQTButton(nullptr);
    m_pClose->SetSkin(&m_closeSkin);
    m_pClose->Create(L"", 0, buttonRect, this, kCloseId);
    m_pSnap = new CVXQTButton(nullptr);
    m_pSnap->SetSkin(&m_snapSkin);
    m_pSnap->Create(L"", 0, buttonRect, this, kSnapId);
    m_pRecord = new CVXQTRadioBox(this);
    m_pRecord->SetSkin(&m_recordSkin);
    m_pRecord->Create(L"", 0, buttonRect, this, kRecordId);
    m_pProperty = new CVXQTButton(nullptr);
    m_pProperty->SetSkin(&m_propertySkin);
    m_pProperty->Create(L"", 0, buttonRect, this, kPropertyId);
    connect(m_pClose, &QPushButton::clicked, this, &CVXQTVideoWindow::OnBnClickedVideoClose);
    connect(m_pSnap, &QPushButton::clicked, this, &CVXQTVideoWindow::OnBnClickedVideoSnap);
    connect(m_pProperty, &QPushButton::clicked, this, &CVXQTVideoWindow::OnBnClickedVideoProperty);
    for (QWidget* w : {static_cast<QWidget*>(m_pClose), static_cast<QWidget*>(m_pSnap),
                       static_cast<QWidget*>(m_pRecord), static_cast<QWidget*>(m_pProperty)}) {
        w->hide();
        w->installEventFilter(this);
    }

    const auto& panes = m_layout.Panes();
    // Makes every sub window the limits allow, also those without a pane yet. With limits 4 by 4
    // and four panes there are 16, of which 4 to 15 start hidden.
    for (int i = 0; i < m_nMaxRows * m_nMaxCols; ++i) {
        auto* sub = new CVXQTVideoWindowSubWnd;
        sub->Create(L"", rect.left, rect.top, rect.right, rect.bottom, this, i, 4, 3);
        sub->SetBkColor(m_bkColor);
        const auto pane = panes.find(i);
        if (pane != panes.end()) {
            sub->MoveTo(pane->second.left, pane->second.top, pane->second.right, pane->second.bottom);
            sub->show();
        } else {
            sub->hide();
        }
        m_subWins[i] = sub;
    }
    return 1;
}

bool CVXQTVideoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt by default treats a double click as another press; swallowing it keeps a quick double
    // click from triggering a button twice.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == m_pClose || watched == m_pSnap || watched == m_pRecord || watched == m_pProperty))
        return true;
    return QWidget::eventFilter(watched, event);
}

void CVXQTVideoWindow::ShowWindow(int show) { setVisible(show != 0); }

void CVXQTVideoWindow::MoveWindow(RECT* rect)
{
    // QRect counts its second corner as inside, RECT does not, so 1 comes off: left 0 and right
    // 640 give a width of 640.
    if (rect)
        setGeometry(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)));
}

void CVXQTVideoWindow::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

int CVXQTVideoWindow::SetRows(int rows)
{
    const int result = m_layout.SetRowCount(rows);
    if (result == 1) {
        if (m_pSink)
            m_pSink->OnLayoutChanged();
        update();
    }
    return result;
}

int CVXQTVideoWindow::SetColumns(int cols)
{
    const int result = m_layout.SetColumnCount(cols);
    if (result == 1) {
        if (m_pSink)
            m_pSink->OnLayoutChanged();
        update();
    }
    return result;
}

void CVXQTVideoWindow::SetSubWinProportion(int width, int height)
{
    for (auto& entry : m_subWins)
        entry.second->SetProportion(width, height);
}

// oldPaneCount must be read before the layout changes. From nine panes to four, the first loop
// places 0 to 3 and stops at 4, then the second hides 8 down to 4. From four to nine the second
// loop does nothing.
void CVXQTVideoWindow::PlaceSubWindows(int oldPaneCount)
{
    if (m_nMode != 0)
        return;
    const auto& panes = m_layout.Panes();
    for (int i = 0; i < m_nMaxRows * m_nMaxCols; ++i) {
        CVXQTVideoWindowSubWnd* sub = SubWin(i);
        if (!sub)
            break;
        const auto pane = panes.find(i);
        if (pane == panes.end()) {
            sub->hide();
            break;
        }
        sub->MoveTo(pane->second.left, pane->second.top, pane->second.right, pane->second.bottom);
        sub->show();
    }
    for (int i = oldPaneCount - 1; i >= m_layout.PaneCount(); --i)
        if (CVXQTVideoWindowSubWnd* sub = SubWin(i))
            sub->hide();
}

int CVXQTVideoWindow::SetLayout(const char* text)
{
    if (!text)
        return 0;
    // The size in use is saved here and put back after parsing, so that the new grid fills the
    // same area.
    int width = 0, height = 0;
    m_layout.GetSize(width, height);
    const int oldPaneCount = m_layout.PaneCount();
    // A refused text leaves everything as it was and tells nobody.
    if (!m_layout.ParseText(QString::fromUtf8(text)))
        return 0;
    // If Resize returns 0, the panes still have to be built for the new grid, as PlaceSubWindows
    // reads them next.
    if (m_layout.Resize(width, height) == 0)
        m_layout.RebuildPanes();
    if (m_nMode == 0) {
        PlaceSubWindows(oldPaneCount);
        // A focus on pane 6 has no place in a layout of four, so it goes to pane 0. The sink gets
        // this focus change before the layout change.
        if (m_nFocusIndex >= m_layout.PaneCount())
            SetFocusSubWin(GetSubWinID(0));
    }
    if (m_pSink)
        m_pSink->OnLayoutChanged();
    update();
    return 1;
}

int CVXQTVideoWindow::SetLayoutObject(const CQTVideoWindowLayout& other)
{
    // Compares the products, not rows and columns one by one: limits of 3 by 3 accept 1 by 9 but
    // refuse 4 by 3.
    if (m_nMaxRows * m_nMaxCols < other.Rows() * other.Cols())
        return 0;
    const int oldPaneCount = m_layout.PaneCount();
    m_layout.Assign(other);
    PlaceSubWindows(oldPaneCount);
    if (m_pSink)
        m_pSink->OnLayoutChanged();
    update();
    return 1;
}

int CVXQTVideoWindow::GetLayout(char* buffer, int length)
{
    QString text;
    m_layout.ToText(text);
    const QByteArray bytes = text.toUtf8();
    // The length includes the closing zero: 20 bytes of text need 21. A buffer that is too short
    // is left untouched.
    if (!buffer || length < bytes.size() + 1)
        return 0;
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
    return 1;
}

int CVXQTVideoWindow::SetDefaultLayout(DEFAULT_LAYOUT type)
{
    const char* text = CVXVideoWindow::GetDefaultLayout(type);
    return text ? SetLayout(text) : 0;
}

HWND CVXQTVideoWindow::GetSubWinHandle(int index)
{
    CVXQTVideoWindowSubWnd* sub = SubWin(index);
    // Spare sub windows exist beyond the current panes, so finding one is not enough; the index
    // must also be below PaneCount.
    if (index < 0 || index >= m_layout.PaneCount() || !sub || !sub->GetPlayWnd())
        return nullptr;
    return reinterpret_cast<HWND>(static_cast<quintptr>(sub->GetPlayWnd()->winId()));
}

int CVXQTVideoWindow::GetCurrentSubWinIndex()
{
    // After a smaller layout the stored index can lie past the last pane, and then there is no
    // current one.
    return m_nFocusIndex < m_layout.PaneCount() ? m_nFocusIndex : -1;
}

int CVXQTVideoWindow::GetSubWinID(int index)
{
    if (m_nMode != 0)
        return -1;
    CVXQTVideoWindowSubWnd* sub = SubWin(index);
    return sub ? sub->ID() : -1;
}

int CVXQTVideoWindow::GetSubWinIndexFromID(int id)
{
    if (m_nMode != 0)
        return -1;
    for (const auto& [index, sub] : m_subWins) {
        // Stops at the first spare sub window, which is right only while m_subWins runs in
        // ascending index order.
        if (index >= m_layout.PaneCount())
            break;
        if (sub->ID() == id)
            return index;
    }
    return -1;
}

void CVXQTVideoWindow::SetSubWinVideo(int index, int on)
{
    if (m_nMode != 0)
        return;
    if (CVXQTVideoWindowSubWnd* sub = SubWin(index))
        sub->SetVideo(on);
}

void CVXQTVideoWindow::SetSubWinVideoByID(int id, int on)
{
    if (m_nMode != 0)
        return;
    // Unlike GetSubWinIndexFromID, this also finds spare sub windows outside the current layout.
    for (auto& entry : m_subWins) {
        if (entry.second->ID() == id) {
            entry.second->SetVideo(on);
            return;
        }
    }
}

void CVXQTVideoWindow::SetSubWinRecordState(int id, int state)
{
    // Only nonzero states are stored; a missing entry means 0.
    if (state != 0)
        m_recordStates[id] = state;
    else
        m_recordStates.erase(id);
    if (m_pRecord)
        m_pRecord->SetCheck(state != 0 ? 1 : 0);
}

void CVXQTVideoWindow::ResetSubWinSizeToMin(int index)
{
    if (index < 0)
        return;
    if (CVXQTVideoWindowSubWnd* sub = SubWin(index))
        if (sub->GetPlayWnd())
            sub->GetPlayWnd()->RestoreFit();
}

void CVXQTVideoWindow::ResetSubWinSizeToMinByID(int id)
{
    if (m_nMode != 0)
        return;
    for (auto& entry : m_subWins) {
        if (entry.second->ID() == id) {
            if (entry.second->GetPlayWnd())
                entry.second->GetPlayWnd()->RestoreFit();
            return;
        }
    }
}

QRect CVXQTVideoWindow::FocusFrameArea(int index) const
{
    CVXQTVideoWindowSubWnd* sub = SubWin(index);
    if (!sub)
        return QRect();
    const auto rc = sub->GetRect();
    // Reaches one pixel further left and up: a rectangle from 100, 50 to 300, 200 gives the
    // corners 99, 49 and 300, 200.
    return QRect(QPoint(rc.left - 1, rc.top - 1), QPoint(rc.right, rc.bottom));
}

// Takes an id, not an index. Returns 0 when no current pane has the id and also when that pane
// already has the focus, so the sink is told of real changes only.
int CVXQTVideoWindow::SetFocusSubWin(int id)
{
    int found = -1;
    for (const auto& [index, sub] : m_subWins) {
        if (index < m_layout.PaneCount() && index != m_nFocusIndex && sub->ID() == id) {
            found = index;
            break;
        }
    }
    if (found < 0)
        return 0;
    // The old id and the old frame both depend on m_nFocusIndex, so they are dealt with before it
    // changes.
    const int oldId = GetSubWinID(m_nFocusIndex);
    update(FocusFrameArea(m_nFocusIndex));
    update(FocusFrameArea(found));
    m_nFocusIndex = found;
    if (m_pSink)
        m_pSink->OnFocusWndChanged(id, oldId);
    return 1;
}

void CVXQTVideoWindow::SetActiveCheckMode(int on)
{
    m_nActiveCheckMode = on;
    if (!on)
        m_osdRect = RECT{0, 0, 0, 0};
}

void CVXQTVideoWindow::SetUpdatesEnabled(int index, bool on)
{
    if (m_nMode != 0)
        return;
    if (CVXQTVideoWindowSubWnd* sub = SubWin(index))
        sub->SetUpdatesEnabled(on ? 1 : 0);
}

// This concerns Qt's keyboard focus and does not itself set m_nFocusIndex. The sub window's
// updates are turned off here; SetUpdatesEnabled with the same index turns them on again.
void CVXQTVideoWindow::SetFocus(int index)
{
    setFocus(Qt::OtherFocusReason);
    if (m_nMode != 0)
        return;
    if (CVXQTVideoWindowSubWnd* sub = SubWin(index)) {
        sub->SetFocus();
        sub->SetUpdatesEnabled(0);
    }
}

int CVXQTVideoWindow::RenderSubWin(int id, uchar* data, RENDER_DATA_TYPE type, int width, int height)
{
    for (auto& entry : m_subWins) {
        if (entry.second->ID() == id && entry.second->GetPlayWnd())
            return entry.second->GetPlayWnd()->RenderFrame(data, static_cast<int>(type), width, height);
    }
    return 0;
}

// The buttons are shared by the panes, so the pane meant is the one under the button's top left
// corner at the moment of the click. A button that lies over no pane sends nothing.
void CVXQTVideoWindow::SendClick(QWidget* button, void (IVXVideoWindowEvent::*event)(int, int))
{
    if (!m_pSink || !button)
        return;
    int id = -1;
    const int index = HitTest(button->geometry().topLeft(), &id);
    if (index >= 0)
        (m_pSink->*event)(index, id);
}

void CVXQTVideoWindow::OnBnClickedVideoClose() { SendClick(m_pClose, &IVXVideoWindowEvent::OnBnClickedVideoClose); }
void CVXQTVideoWindow::OnBnClickedVideoSnap() { SendClick(m_pSnap, &IVXVideoWindowEvent::OnBnClickedVideoSnap); }
void CVXQTVideoWindow::OnBnClickedVideoProperty()
{
    SendClick(m_pProperty, &IVXVideoWindowEvent::OnBnClickedVideoProperty);
}

void CVXQTVideoWindow::RADIO_OnClicked(int checked, int, POINT)
{
    if (!m_pSink || !m_pRecord)
        return;
    int id = -1;
    const int index = HitTest(m_pRecord->geometry().topLeft(), &id);
    if (index < 0)
        return;
    // The state is stored before the sink is called, so the map is already up to date if the sink
    // calls back.
    if (checked)
        m_recordStates[id] = 1;
    else
        m_recordStates.erase(id);
    m_pSink->OnBnClickedVideoRecord(index, id, checked);
}

void CVXQTVideoWindow::CastLayoutChangedEvent()
{
    if (m_pSink)
        m_pSink->OnLayoutChanged();
}

int CVXQTVideoWindow::HitTest(QPoint p, int* id) const
{
    for (const auto& [index, sub] : m_subWins) {
        // Hidden sub windows may keep the rectangle of an earlier layout, so they must be skipped.
        // isHidden, unlike !isVisible, does not count a sub window as hidden merely because this
        // widget is not shown.
        if (!sub->isHidden() && sub->GetRect().Contains(p.x(), p.y())) {
            if (id)
                *id = sub->ID();
            return index;
        }
    }
    if (id)
        *id = -1;
    return -1;
}

void CVXQTVideoWindow::resizeEvent(QResizeEvent*)
{
    // A result of 0 ends the matter: nothing is moved and the sink hears nothing.
    if (m_layout.Resize(width(), height()) == 0)
        return;
    if (m_nMode == 0) {
        const auto& panes = m_layout.Panes();
        // Has no bound of its own; it ends at the first index that lacks a sub window or a pane.
        for (int i = 0;; ++i) {
            CVXQTVideoWindowSubWnd* sub = SubWin(i);
            const auto pane = panes.find(i);
            if (!sub || pane == panes.end())
                break;
            sub->MoveTo(pane->second.left, pane->second.top, pane->second.right, pane->second.bottom);
            sub->show();
        }
    }
    update();
    emit LayoutChanged();
}
