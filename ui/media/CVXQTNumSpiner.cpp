/*
 * Adapts a QSpinBox to the CVXNumSpiner interface. Most calls pass straight to Qt, which keeps the
 * value within the range and wraps it if asked. Qt's valueChanged signal leads to OnValueChanged,
 * which tells the sink, so changes made by code are reported just like those made by the user.
 * Create supplies the control id used in these reports.
 */
#include "ui/media/CVXQTNumSpiner.h"

#include "ui/VXFramework.h"

CVXQTNumSpiner::CVXQTNumSpiner(IVXNumSpinerEvent* pSink) : QSpinBox(nullptr), CVXNumSpiner(pSink)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFrame(false);
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &CVXQTNumSpiner::OnValueChanged);
}

int CVXQTNumSpiner::Create(const wchar_t*, const RECT& rect, void* pParent, UINT nID)
{
    // The void pointer must have been made from a QWidget pointer, as the cast adjusts nothing.
    setParent(static_cast<QWidget*>(pParent));
    // Right and bottom lie outside here: 10 to 110 gives a width of 100.
    setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
    m_nCtrlID = static_cast<int>(nID);
    return 1;
}

// Qt moves a value outside the new range to the nearest limit, which also notifies the sink.
void CVXQTNumSpiner::SetRange(int nMin, int nMax) { setRange(nMin, nMax); }

void CVXQTNumSpiner::GetRange(int& nMin, int& nMax)
{
    nMin = minimum();
    nMax = maximum();
}

void CVXQTNumSpiner::SetStep(int nStep) { setSingleStep(nStep); }
int CVXQTNumSpiner::GetStep() { return singleStep(); }
void CVXQTNumSpiner::SetCurrentNum(int nValue) { setValue(nValue); }
int CVXQTNumSpiner::GetCurrentNum() { return value(); }
void CVXQTNumSpiner::StepUp() { stepUp(); }
void CVXQTNumSpiner::StepDown() { stepDown(); }

// Fields 8, 10 and 11 dress the up button and 1, 3 and 4 the down button as normal, pressed and
// disabled; hover repeats the normal picture. The pressed rule must follow the hover rule: both
// match while the mouse holds a button down, and the later one wins.
QString CVXQTNumSpiner::StyleSheetFor(const ImageNumSpinerStyle& style)
{
    const auto url = [&style](int field) { return VXSkinFile(style.strItem[field]); };
    return QStringLiteral("QSpinBox { padding: 0 8px; border-image: url(") + url(0) + QStringLiteral(");}") +
           QStringLiteral("QSpinBox::up-button {width: 21px; border-image: url(") + url(8) + QStringLiteral(");}") +
           QStringLiteral("QSpinBox::up-button:hover {border-image: url(") + url(8) + QStringLiteral(");}") +
           QStringLiteral("QSpinBox::up-button:pressed {border-image: url(") + url(10) + QStringLiteral(");}") +
           QStringLiteral("QSpinBox::up-button:disabled {border-image: url(") + url(11) + QStringLiteral(");}") +
           QStringLiteral("QSpinBox::down-button {width: 21px; border-image: url(") + url(1) + QStringLiteral(");}") +
           QStringLiteral("QSpinBox::down-button:hover {border-image: url(") + url(1) + QStringLiteral(");}") +
           QStringLiteral("QSpinBox::down-button:pressed {border-image: url(") + url(3) + QStringLiteral(");}") +
           QStringLiteral("QSpinBox::down-button:disabled {border-image: url(") + url(4) + QStringLiteral(");}");
}

int CVXQTNumSpiner::SetSkin(ImageNumSpinerStyle* pStyle)
{
    // Origin style 1 keeps the native look. It has to be set before SetSkin, because setting it
    // later does not remove a style sheet.
    if (!pStyle || m_nOriginStyle == 1)
        return 0;
    setStyleSheet(StyleSheetFor(*pStyle));
    return 1;
}

void CVXQTNumSpiner::ShowWindow(int bShow) { setVisible(bShow != 0); }

void CVXQTNumSpiner::MoveWindow(RECT* lpRect)
{
    // Right and bottom count as inside here: 10 to 110 gives a width of 101.
    if (lpRect)
        setGeometry(QRect(QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right, lpRect->bottom)));
}

void CVXQTNumSpiner::MoveWindow(int x, int y, int nWidth, int nHeight) { setGeometry(x, y, nWidth, nHeight); }
void CVXQTNumSpiner::EnableWindow(int bEnable) { setEnabled(bEnable != 0); }
void CVXQTNumSpiner::SetCircleStep(int bCircle) { setWrapping(bCircle != 0); }
void CVXQTNumSpiner::SetOriginStyle(int bOrigin) { m_nOriginStyle = bOrigin; }

void CVXQTNumSpiner::OnValueChanged(int nValue)
{
    if (m_pSink)
        m_pSink->OnCurrentNumChanged(static_cast<UINT>(m_nCtrlID), nValue);
}
