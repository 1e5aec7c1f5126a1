#include "ui/controls/CVXQTDateTimeCtrl.h"

#include "ui/controls/ControlSupport.h"

CVXQTDateTimeCtrl::CVXQTDateTimeCtrl(IVXDateTimeCtrlEvent* sink, int format)
    : QDateTimeEdit(nullptr), CVXDateTimeCtrl(sink), m_nFormat(format)
{
    hide();
    static const char* const kFormats[] = {"yyyy-MM-dd", "hh:mm:ss", "hh:mm"};
    setDisplayFormat(format >= 0 && format <= 2 ? QString::fromLatin1(kFormats[format]) : QString());
    setWrapping(true);
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &CVXQTDateTimeCtrl::OnDateTimeChanged);
}

int CVXQTDateTimeCtrl::Create(ULONG, const RECT& rect, void* parent, UINT id)
{
    vxctl::SetCreateGeometry(this, rect);
    setParent(vxctl::ParentWidget(parent));
    m_nCtrlID = static_cast<int>(id);
    return 1;
}

void CVXQTDateTimeCtrl::SetCursor() {}

int CVXQTDateTimeCtrl::SetSkin(ImageDateTimeStyle* skin)
{
    if (m_nOriginStyle == 1 || !skin)
        return 0;
    // Strings of the record counted from 1.
    const auto url = [skin](int n) { return vxctl::SkinFile(vxctl::SkinText(*skin, n - 1)) + QStringLiteral(");}"); };
    setStyleSheet(QStringLiteral("QDateTimeEdit { padding: 0 8px; border-image: url(") + url(2)
                  + QStringLiteral("QDateTimeEdit::up-button {width: 21px; border-image: url(") + url(7)
                  + QStringLiteral("QDateTimeEdit::up-button:hover {border-image: url(") + url(7)
                  + QStringLiteral("QDateTimeEdit::up-button:pressed {border-image: url(") + url(9)
                  + QStringLiteral("QDateTimeEdit::up-button:disabled {border-image: url(") + url(10)
                  + QStringLiteral("QDateTimeEdit::down-button {width: 21px; border-image: url(") + url(3)
                  + QStringLiteral("QDateTimeEdit::down-button:hover {border-image: url(") + url(3)
                  + QStringLiteral("QDateTimeEdit::down-button:pressed {border-image: url(") + url(5)
                  + QStringLiteral("QDateTimeEdit::down-button:disabled {border-image: url(") + url(6));
    return 1;
}

void CVXQTDateTimeCtrl::ShowWindow(int show) { setVisible(show != 0); }
void CVXQTDateTimeCtrl::MoveWindow(RECT* rect) { vxctl::SetInclusiveGeometry(this, rect); }
void CVXQTDateTimeCtrl::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }
void CVXQTDateTimeCtrl::EnableWindow(int enable) { setEnabled(enable != 0); }

void CVXQTDateTimeCtrl::GetWindowRect(RECT* rect)
{
    if (rect)
        *rect = RECT{0, 0, width() - 1, height() - 1};
}

int CVXQTDateTimeCtrl::GetTime(_VX_SYSTEMTIME* rec) const
{
    if (!rec)
        return 0;
    const QTime t = time();
    rec->wHour = static_cast<WORD>(t.hour());
    rec->wMinute = static_cast<WORD>(t.minute());
    rec->wSecond = static_cast<WORD>(t.second());
    return 1;
}

int CVXQTDateTimeCtrl::GetDate(_VX_SYSTEMTIME* rec) const
{
    if (!rec)
        return 0;
    const QDate d = date();
    rec->wYear = static_cast<WORD>(d.year());
    rec->wMonth = static_cast<WORD>(d.month());
    rec->wDay = static_cast<WORD>(d.day());
    return 1;
}

int CVXQTDateTimeCtrl::SetTime(_VX_SYSTEMTIME* rec)
{
    if (!rec)
        return 0;
    const QTime t(rec->wHour, rec->wMinute, rec->wSecond, 0);
    if (t.isValid())
        setTime(t);
    return 1;
}

int CVXQTDateTimeCtrl::SetDate(_VX_SYSTEMTIME* rec)
{
    if (!rec)
        return 0;
    const QDate d(rec->wYear, rec->wMonth, rec->wDay);
    if (d.isValid())
        setDate(d);
    return 1;
}

void CVXQTDateTimeCtrl::SetOriginStyle(int origin) { m_nOriginStyle = origin; }

void CVXQTDateTimeCtrl::SetDateRange(_VX_SYSTEMTIME* const& minimum, _VX_SYSTEMTIME* const& maximum)
{
    if (!minimum || !maximum)
        return;
    setDateRange(QDate(minimum->wYear, minimum->wMonth, minimum->wDay),
                 QDate(maximum->wYear, maximum->wMonth, maximum->wDay));
}

void CVXQTDateTimeCtrl::OnDateTimeChanged(const QDateTime& value)
{
    if (!m_pSink)
        return;
    _VX_SYSTEMTIME rec{};
    rec.wYear = static_cast<WORD>(value.date().year());
    rec.wMonth = static_cast<WORD>(value.date().month());
    rec.wDay = static_cast<WORD>(value.date().day());
    rec.wHour = static_cast<WORD>(value.time().hour());
    rec.wMinute = static_cast<WORD>(value.time().minute());
    rec.wSecond = static_cast<WORD>(value.time().second());
    m_pSink->DTN_DateTimeChange(static_cast<UINT>(m_nCtrlID), rec);
}
