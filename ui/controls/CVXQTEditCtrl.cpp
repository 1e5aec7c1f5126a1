#include "ui/controls/CVXQTEditCtrl.h"

#include "ui/controls/ControlSupport.h"
#include "ui/controls/CornerStretch.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>

CVXQTEditCtrl::CVXQTEditCtrl(IVXEditCtrlEvent* sink)
    : QLineEdit(nullptr), CVXEditCtrl(sink)
{
    hide();
    setAutoFillBackground(true);
    setFrame(false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, SIGNAL(textChanged(const QString&)), this, SLOT(OnTextChange(QString)));
    connect(this, SIGNAL(returnPressed()), this, SLOT(OnKeyPressed()));
    connect(this, SIGNAL(editingFinished()), this, SLOT(editingFinishe()));
}

int CVXQTEditCtrl::Create(ULONG style, const RECT& rect, void* parent, UINT id, bool password)
{
    setObjectName(QStringLiteral("Others"));
    setParent(vxctl::ParentWidget(parent));
    vxctl::SetCreateGeometry(this, rect);
    setVisible((style & WS_VISIBLE) != 0);
    m_nCtrlID = static_cast<int>(id);
    if (password)
        setEchoMode(QLineEdit::Password);
    return 1;
}

void CVXQTEditCtrl::SetCursor() {}

int CVXQTEditCtrl::SetSkin(const wchar_t* name)
{
    m_skinImage = QPixmap(vxctl::SkinFile(name ? std::wstring(name) : std::wstring()));
    m_bSkinned = true;
    ApplySkin();
    return 1;
}

// A texture of the image's own size would repeat across a wider edit and show a seam, so the
// texture is the image stretched to the edit, its frame kept at the edges. A hidden edit's size is
// not settled (a new one is 640x480, and one never shown keeps it): its texture waits for the show.
void CVXQTEditCtrl::ApplySkin()
{
    QPixmap texture = m_skinImage;
    if (!texture.isNull() && !size().isEmpty() && isVisible())
        texture = vxctl::BorderImageOfSize(m_skinImage, width(), height(), vxctl::kFieldFrameMargin);
    QPalette pal;
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(texture));
    setPalette(pal);
}

void CVXQTEditCtrl::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    if (m_bSkinned)
        ApplySkin();
}

void CVXQTEditCtrl::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    if (m_bSkinned)
        ApplySkin();
}

void CVXQTEditCtrl::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTEditCtrl::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTEditCtrl::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

int CVXQTEditCtrl::GetWindowTextW(wchar_t* buf, int size) const
{
    CopyQStringToWide(text(), buf, size);
    return static_cast<int>(text().toStdWString().size());
}

void CVXQTEditCtrl::SetWindowTextW(const wchar_t* text)
{
    setText(QStringFromWide(text));
    if (m_nTextColor != 0)
        SetTextColor(m_nTextColor);
}

void CVXQTEditCtrl::EnableWindow(int enable) { setEnabled(enable != 0); }

void CVXQTEditCtrl::SetReadOnly(int readOnly)
{
    setEnabled(true);
    setReadOnly(readOnly != 0);
}

void CVXQTEditCtrl::GetEditCtrolPos(RECT& rect) { rect = vxctl::InclusiveRect(this); }

void CVXQTEditCtrl::InstallValidator(const QString& pattern)
{
    QValidator* old = const_cast<QValidator*>(validator());
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    delete old;
}

void CVXQTEditCtrl::SetRegExp() { InstallValidator(QStringLiteral("[A-Za-z0-9]+$")); }
void CVXQTEditCtrl::SetNumType() { InstallValidator(QStringLiteral("[0-9]+$")); }

void CVXQTEditCtrl::SetObjectName(const wchar_t* name)
{
    setObjectName(QStringFromWide(name));
    setStyleSheet(QStringLiteral("QLineEdit{background-color:rgb(253,253,253);color:black;border-width:0;"
                                 "padding-left:0;padding-right:0;border-style:outset}"));
}

void CVXQTEditCtrl::SetTextColor(ULONG colour) { m_nTextColor = colour; }
void CVXQTEditCtrl::SetMaxLength(int length) { setMaxLength(length); }

void CVXQTEditCtrl::OnTextChange(QString text)
{
    if (!m_pSink)
        return;
    std::wstring copy = text.toStdWString();
    m_pSink->EDIT_OnTextChange(static_cast<UINT>(m_nCtrlID), copy.data());
}

void CVXQTEditCtrl::ReportEnter()
{
    std::wstring copy = text().toStdWString();
    m_pSink->EDIT_OnEnterPressed(static_cast<UINT>(m_nCtrlID), copy.data());
}

void CVXQTEditCtrl::OnKeyPressed()
{
    if (!m_pSink)
        return;
    m_nEnterCounter = 1;
    ReportEnter();
    clearFocus();
    m_nEnterCounter = 0;
}

// Qt 6 emits editingFinished on focus loss only when the text changed since the last emission,
// so the end of an entry is taken from Return and from the focus loss itself.
void CVXQTEditCtrl::editingFinishe() {}

void CVXQTEditCtrl::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_pSink || event->reason() == Qt::PopupFocusReason)
        return;
    if (m_nEnterCounter > 0) {
        m_nEnterCounter = 0;
        return;
    }
    if (hasAcceptableInput())
        ReportEnter();
}
