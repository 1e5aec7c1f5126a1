#include "SysConfig/CSysTabEventImp.h"

#include "SysConfig/CSysConfigEventImp.h"
#include "SysConfig/ConfigTypes.h"
#include "variant/FamilyRecord.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXStreamConvert.h"
#include "runtime/MessageBox.h"
#include "ui/VXFactory.h"
#include "ui/VXSkinStyles.h"

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <type_traits>

using VX_SOFT_BASE::CVXStreamConvert;

namespace {

constexpr UINT kNoID = static_cast<UINT>(-1);
constexpr int kAnswerOK = 1;

enum RadioSkin { SKIN_TAB, SKIN_CHECK, SKIN_RADIO };

// Layout of the pages: content from x = 20, rows 32 px apart, controls 120 px right of labels.
constexpr int kLeft = 20;
constexpr int kField = 140;
constexpr int kRowH = 26;
constexpr int kComboH = 22;

RECT Row(int x, int y, int w, int h = kRowH)
{
    return RECT{x, y, x + w, y + h};
}

const wchar_t* const kMonths[12] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                    L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
const wchar_t* const kWeeks[5] = {L"1st", L"2nd", L"3rd", L"4th", L"LastWeek"};
const wchar_t* const kRebootDays[8] = {L"Sunday",   L"Monday", L"Tuesday",  L"Wednesday",
                                       L"Thursday", L"Friday", L"Saturday", L"Everyday"};
const wchar_t* const kDefaultNtpServer = L"pool.ntp.org";
const wchar_t* const kRestoreText =
    L"Default configure:common configure,code configure,video configure,comm configure,alarm configure,"
    L"videodetect configure,PTZ configure,outputmode configure,channel name configure,videoinoptions "
    L"configure,CPS configure.";

// Row positions of the pages.
enum {
    Y_FIRST = 84,
    Y_MANUAL = 118,
    Y_DST_TITLE = 154,
    Y_DST_ENABLE = 186,
    Y_DST_TYPE = 218,
    Y_DST_START = 250,
    Y_DST_END = 282,
    Y_DST_SAVE = 314,
    Y_NTP_BORDER = 352,
    Y_NTP_ZONE = 366,
    Y_NTP_SYNC = 398,
    Y_NTP_SERVER = 430,
    Y_NTP_PORT = 462,
    Y_NTP_PERIOD = 494,
    Y_NTP_SAVE = 528,
    Y_AUTO_REBOOT = 98,
    Y_REBOOT_CHECK = 116,
    Y_REBOOT_ROW = 150,
    Y_MANUAL_REBOOT = 204,
    Y_REBOOT_BUTTON = 224,
    Y_RESTORE_TEXT = 122,
};

constexpr int kWeekX = kField + 90;
constexpr int kTabImageWidth = 100;
constexpr int kEditW = 150;  // the width of the edit skin, which is tiled
constexpr int kEditH = 25;

}  // namespace

VX_BEGIN_MSGMAP(CSysTabEventImp)
    VX_ON_COMMAND(ID_BTN_SYNC_PC, OnBtnSyncPC)
    VX_ON_COMMAND(ID_BTN_MANUAL_SYNC, OnBtnManualSync)
    VX_ON_COMMAND(ID_BTN_AUTO_REBOOT, OnBtnAutoReboot)
    VX_ON_COMMAND(ID_BTN_REBOOT, OnBtnReboot)
    VX_ON_COMMAND(ID_BTN_DEFAULT, OnBtnDefault)
    VX_ON_COMMAND(ID_BTN_SAVE_DST, OnBtnSaveDST)
    VX_ON_COMMAND(ID_BTN_SAVE_NTP, OnBtnSaveNTP)
    VX_ON_COMMAND(ID_BTN_PASSWORD, OnBtnPassword)
VX_END_MSGMAP()

std::shared_ptr<CSysTabEventImp> CSysTabEventImp::Create(std::weak_ptr<CSysConfigEventImp> page)
{
    auto tab = std::make_shared<CSysTabEventImp>(page);
    auto owner = page.lock();
    tab->CreateView(owner ? owner->GetUIWnd() : nullptr);
    return tab;
}

CSysTabEventImp::CSysTabEventImp(std::weak_ptr<CSysConfigEventImp> page) : m_wpPage(std::move(page)) {}

CSysTabEventImp::~CSysTabEventImp()
{
    DestroyVXNoOp2(m_pView);
}

int CSysTabEventImp::CreateView(void* parent)
{
    m_pView = CreateVXView(this);
    if (!m_pView)
        return 0;
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->SetFrameClr(0xFFFFFF, 1);
    const RECT rect = {100, 0, 1000, 62};
    return m_pView->Create(L"SysTab", L"SysTab", WS_CHILD | WS_VISIBLE, rect, parent, 113);
}

template <class Control>
Control* CSysTabEventImp::Track(Group& group, Control* control)
{
    if (!control)
        return nullptr;
    group.show.push_back([control](bool on) { control->ShowWindow(on ? 1 : 0); });
    if constexpr (std::is_same_v<Control, CVXRadioBox>)
        group.enable.push_back([control](bool on) { control->SetEnabled(on ? 1 : 0); });
    else if constexpr (!std::is_same_v<Control, CVXPictureCtrl>)
        group.enable.push_back([control](bool on) { control->EnableWindow(on ? 1 : 0); });
    return control;
}

void CSysTabEventImp::ShowGroup(const Group& g, bool show)
{
    for (const auto& f : g.show)
        f(show);
}

void CSysTabEventImp::EnableGroup(const Group& g, bool enable)
{
    for (const auto& f : g.enable)
        f(enable);
}

CVXStatic* CSysTabEventImp::AddStatic(const wchar_t* text, const RECT& rect)
{
    CVXStatic* s = CreateVXStatic(this);
    if (s)
        s->Create(text, WS_VISIBLE | WS_TABSTOP, rect, GetUIWnd(), kNoID);
    return s;
}

CVXButton* CSysTabEventImp::AddButton(int id, const wchar_t* captionKey, bool bigSkin, const RECT& rect)
{
    CVXButton* b = CreateVXButton(this);
    if (!b)
        return nullptr;
    ImageButtonStyle skin;
    if (bigSkin) {
        skin.strNormal = L"button_h.png";
        skin.strHover = L"button_h.png";
        skin.strPressed = L"button_p.png";
        skin.strDisabled = L"button_d.png";
    } else {
        skin.strNormal = L"btn_nor.png";
        skin.strHover = L"btn_over.png";
        skin.strPressed = L"btn_down.png";
        skin.strDisabled = L"btn_dis.png";
    }
    b->SetSkin(&skin);
    b->Create(Translate(captionKey), WS_VISIBLE, rect, GetUIWnd(), static_cast<UINT>(id));
    m_mapButtons[id] = b;
    return b;
}

CVXRadioBox* CSysTabEventImp::AddRadio(int id, const wchar_t* captionKey, int skinKind, const RECT& rect)
{
    CVXRadioBox* r = CreateVXRadioBox(this);
    if (!r)
        return nullptr;
    ImageRadioBox skin;
    const wchar_t* on = skinKind == SKIN_TAB ? L"tabAll_Check.png"
                        : skinKind == SKIN_CHECK ? L"Select_Check.png"
                                                 : L"radio_check.png";
    const wchar_t* off = skinKind == SKIN_TAB ? L"tabAll_unCheck.png"
                         : skinKind == SKIN_CHECK ? L"Select_unCheck.png"
                                                  : L"radio_uncheck.png";
    skin.strCheckedNormal = skin.strCheckedHover = skin.strCheckedPressed = on;
    skin.strUncheckedNormal = skin.strUncheckedHover = skin.strUncheckedPressed = off;
    skin.strCheckedDisabled = skinKind == SKIN_CHECK ? L"Select_Unable.png" : on;
    skin.strUncheckedDisabled = skinKind == SKIN_CHECK ? L"Select_Unable.png" : off;
    r->SetSkin(&skin);
    r->Create(Translate(captionKey), WS_VISIBLE, rect, GetUIWnd(), static_cast<UINT>(id));
    if (skinKind == SKIN_TAB) {
        // The caption is drawn over the tab image, centred.
        r->SetTextOffset(-kTabImageWidth - 1);
        r->SetTextAlign(0x01);
    } else {
        r->SetTextOffset(6);
        r->SetTextAlign(0);
    }
    m_mapRadios[id] = r;
    return r;
}

CVXComboBox* CSysTabEventImp::AddCombo(int id, bool small, const RECT& rect)
{
    CVXComboBox* c = CreateVXComboBox(this);
    if (!c)
        return nullptr;
    // Normal, hover, list below, list above and disabled states, one under the other.
    ImageComboBoxStyle skin;
    skin.strImage = small ? L"ComboBox_small.png" : L"ComboBox.png";
    const wchar_t* const smallRects[5] = {L"0,0,88,22", L"0,22,88,22", L"0,44,88,22", L"0,44,88,22", L"0,66,88,22"};
    const wchar_t* const bigRects[5] = {L"0,0,181,26", L"0,26,181,26", L"0,52,181,26", L"0,52,181,26",
                                        L"0,78,181,26"};
    for (int i = 0; i < 5; ++i)
        skin.strRect[i] = small ? smallRects[i] : bigRects[i];
    c->SetSkin(&skin);
    c->Create(WS_VISIBLE, rect, GetUIWnd(), static_cast<UINT>(id));
    m_mapCombos[id] = c;
    return c;
}

CVXDateTimeCtrl* CSysTabEventImp::AddDateTime(int id, int format, const RECT& rect)
{
    CVXDateTimeCtrl* d = CreateVXDateTimeCtrl(this, format);
    if (!d)
        return nullptr;
    // The date skin is a strip of state images that the control would stretch whole, so the
    // control keeps the application style's look.
    d->SetOriginStyle(1);
    d->Create(WS_VISIBLE, rect, GetUIWnd(), static_cast<UINT>(id));
    m_mapDateTimes[id] = d;
    return d;
}

CVXEditCtrl* CSysTabEventImp::AddEdit(int id, const RECT& rect)
{
    CVXEditCtrl* e = CreateVXEditCtrl(this);
    if (!e)
        return nullptr;
    e->SetSkin(L"bg_edit.png");
    e->Create(WS_VISIBLE, rect, GetUIWnd(), static_cast<UINT>(id), false);
    m_mapEdits[id] = e;
    return e;
}

CVXPictureCtrl* CSysTabEventImp::AddBorder(const RECT& rect)
{
    CVXPictureCtrl* p = CreateVXPictureCtrl(this);
    if (!p)
        return nullptr;
    // A solid line: the frame image "border.png" cannot be stretched into one.
    p->SetImage(L"filterSeperater.png");
    p->Create(L"", WS_VISIBLE, rect, GetUIWnd(), kNoID);
    return p;
}

void CSysTabEventImp::AddSectionBorder(Group& group, int left, int top)
{
    if (CVXPictureCtrl* p = Track(group, AddBorder(RECT{left, top, 680, top + 1})))
        m_vecSectionBorders.push_back(SectionBorder{p, left, top});
}

CVXStatic* CSysTabEventImp::AddSectionTitle(const wchar_t* key, int top, int width)
{
    CVXStatic* s = CreateVXStatic(this);
    if (!s)
        return nullptr;
    s->Create(Translate(key), WS_VISIBLE | WS_TABSTOP, Row(kLeft, top - 10, width, 20), GetUIWnd(), kNoID);
    return s;
}

int CSysTabEventImp::OnCreate()
{
    // Tab row.
    const struct {
        int id;
        const wchar_t* key;
    } tabs[] = {{ID_TAB_TIMING, L"Timing"},
                {ID_TAB_REBOOT, L"Reboot"},
                {ID_TAB_RESTORE, L"Restore"},
                {ID_TAB_PASSWORD, L"Password"}};
    for (int i = 0; i < 4; ++i)
        AddRadio(tabs[i].id, tabs[i].key, SKIN_TAB, Row(i * 95, 0, 96, 30));
    m_pTabBorder = AddBorder(RECT{0, 29, 700, 30});

    m_pChosen = CreateVXStatic(this);
    if (m_pChosen) {
        m_pChosen->SetTextSize(17);
        m_pChosen->SetBgColor(0xF5EFED, 1);
        m_pChosen->SetTextColor(0x3636B9);
        m_pChosen->Create(L"", WS_VISIBLE | WS_TABSTOP, RECT{kLeft, 50, 680, 74}, GetUIWnd(), kNoID);
    }

    // Timing page: PC time and manual time.
    Group& t = m_timingFixed;
    Track(t, AddStatic(Translate(L"PC Time"), Row(kLeft, Y_FIRST, 110)));
    m_pPcDate = Track(t, AddStatic(L"2015-8-23", Row(kField, Y_FIRST, 100)));
    m_pPcTime = Track(t, AddStatic(L"10:23:33", Row(kField + 130, Y_FIRST, 90)));
    Track(t, AddButton(ID_BTN_SYNC_PC, L"Sync PC", false, Row(kField + 260, Y_FIRST, 100)));
    CVXDateTimeCtrl* date = Track(t, AddDateTime(ID_DATE_MANUAL, 0, Row(kField, Y_MANUAL, 120)));
    CVXDateTimeCtrl* time = Track(t, AddDateTime(ID_TIME_MANUAL, 1, Row(kField + 130, Y_MANUAL, 120)));
    Track(t, AddButton(ID_BTN_MANUAL_SYNC, L"Manual Sync", false, Row(kField + 260, Y_MANUAL, 100)));
    if (date) {
        _VX_SYSTEMTIME min{2000, 1, 0, 1, 0, 0, 0, 0};
        _VX_SYSTEMTIME max{2037, 12, 0, 31, 23, 59, 59, 0};
        _VX_SYSTEMTIME* pMin = &min;
        _VX_SYSTEMTIME* pMax = &max;
        date->SetDateRange(pMin, pMax);
        VX_SOFT_BASE::CVXLocalTime now;
        now.SetCurrentTime();
        _VX_SYSTEMTIME today{static_cast<WORD>(now.m_nYear), static_cast<WORD>(now.m_nMonth), 0,
                             static_cast<WORD>(now.m_nDay), static_cast<WORD>(now.m_nHour),
                             static_cast<WORD>(now.m_nMinute), static_cast<WORD>(now.m_nSecond), 0};
        date->SetDate(&today);
        if (time)
            time->SetTime(&today);
    }

    // Daylight saving.
    Group& d = m_dstSection;
    Track(t, Track(d, AddSectionTitle(L"NTP/DST", Y_DST_TITLE, 70)));
    AddSectionBorder(t, kLeft + 80, Y_DST_TITLE);
    Track(t, Track(d, AddRadio(ID_CHECK_DST, L"DST Enable", SKIN_CHECK, Row(kLeft, Y_DST_ENABLE, 200))));
    Track(t, Track(d, AddStatic(Translate(L"DST Type"), Row(kLeft, Y_DST_TYPE, 110))));
    Track(t, Track(d, AddRadio(ID_RADIO_DATE, L"Date", SKIN_RADIO, Row(kField, Y_DST_TYPE, 80))));
    Track(t, Track(d, AddRadio(ID_RADIO_WEEK, L"Week", SKIN_RADIO, Row(kField + 90, Y_DST_TYPE, 80))));
    Track(t, Track(d, AddStatic(Translate(L"Start Time"), Row(kLeft, Y_DST_START, 110))));
    Track(t, Track(d, AddStatic(Translate(L"End Time"), Row(kLeft, Y_DST_END, 110))));
    const int monthIds[2] = {ID_COMBO_START_MONTH, ID_COMBO_END_MONTH};
    const int weekIds[2] = {ID_COMBO_START_WEEK, ID_COMBO_END_WEEK};
    const int dayIds[2] = {ID_COMBO_START_DAY, ID_COMBO_END_DAY};
    const int timeIds[2] = {ID_TIME_START, ID_TIME_END};
    const int rows[2] = {Y_DST_START, Y_DST_END};
    for (int b = 0; b < 2; ++b) {
        CVXComboBox* month = Track(t, Track(d, AddCombo(monthIds[b], true, Row(kField, rows[b], 80, kComboH))));
        if (month)
            for (const wchar_t* m : kMonths)
                month->AddString(Translate(m));
        CVXComboBox* week = Track(m_dstRule, Track(d, AddCombo(weekIds[b], true, Row(kWeekX, rows[b], 88, kComboH))));
        if (week)
            for (const wchar_t* w : kWeeks)
                week->AddString(Translate(w));
        Track(m_dstRule, Track(d, AddCombo(dayIds[b], true, Row(kWeekX, rows[b], 110, kComboH))));
        Track(m_dstRule, Track(d, AddDateTime(timeIds[b], 2, Row(kWeekX + 120, rows[b], 88, kComboH))));
        if (month)
            month->SetCurSel(0);
        if (week)
            week->SetCurSel(0);
    }
    Track(d, AddButton(ID_BTN_SAVE_DST, L"Save", false, Row(kField, Y_DST_SAVE, 100)));

    // NTP.
    Group& n = m_timingNtp;
    AddSectionBorder(n, kLeft, Y_NTP_BORDER);
    m_pNtpTitle = AddSectionTitle(L"NTP", Y_NTP_BORDER, 40);
    if (m_pNtpTitle)
        m_pNtpTitle->ShowWindow(0);
    Track(n, AddStatic(Translate(L"NTP"), Row(kLeft, Y_NTP_ZONE, 110)));
    CVXComboBox* zone = Track(n, AddCombo(ID_COMBO_ZONE, false, Row(kField, Y_NTP_ZONE, 160, kComboH)));
    if (zone)
        for (const std::wstring& z : NtpZoneNames())
            zone->AddString(z.c_str());
    Track(n, AddRadio(ID_CHECK_NTP, L"Synchronize with NTP", SKIN_CHECK, Row(kLeft, Y_NTP_SYNC, 240)));
    Track(n, AddStatic(Translate(L"NTP Server"), Row(kLeft, Y_NTP_SERVER, 110)));
    Track(n, AddEdit(ID_EDIT_NTP_SERVER, Row(kField, Y_NTP_SERVER, kEditW, kEditH)));
    Track(n, AddStatic(Translate(L"NTP Port"), Row(kLeft, Y_NTP_PORT, 110)));
    Track(n, AddEdit(ID_EDIT_NTP_PORT, Row(kField, Y_NTP_PORT, kEditW, kEditH)));
    Track(n, AddStatic(Translate(L"(0~65535)"), Row(kField + kEditW + 10, Y_NTP_PORT, 120)));
    Track(n, AddStatic(Translate(L"Update period"), Row(kLeft, Y_NTP_PERIOD, 110)));
    Track(n, AddEdit(ID_EDIT_NTP_PERIOD, Row(kField, Y_NTP_PERIOD, kEditW, kEditH)));
    Track(n, AddStatic(Translate(L"Mintues(0~30)"), Row(kField + kEditW + 10, Y_NTP_PERIOD, 160)));
    AddButton(ID_BTN_SAVE_NTP, L"Save", false, Row(kField, Y_NTP_SAVE, 100));

    // Reboot page.
    Group& a = m_rebootAuto;
    Track(a, AddSectionTitle(L"Auto Reboot", Y_AUTO_REBOOT, 100));
    AddSectionBorder(a, kLeft + 110, Y_AUTO_REBOOT);
    Track(a, AddRadio(ID_CHECK_AUTO_REBOOT, L"Auto Reboot", SKIN_CHECK, Row(kLeft, Y_REBOOT_CHECK, 200)));
    CVXComboBox* day = Track(a, AddCombo(ID_COMBO_REBOOT_DAY, false, Row(kLeft, Y_REBOOT_ROW, 140, kComboH)));
    if (day) {
        for (const wchar_t* w : kRebootDays)
            day->AddString(Translate(w));
        day->SetCurSel(0);
    }
    Track(a, AddDateTime(ID_TIME_REBOOT, 2, Row(kLeft + 150, Y_REBOOT_ROW, 88, kComboH)));
    Track(a, AddButton(ID_BTN_AUTO_REBOOT, L"OK", true, Row(kLeft + 250, Y_REBOOT_ROW - 2, 80)));
    Group& m = m_rebootManual;
    Track(m, AddSectionTitle(L"Manual Reboot", Y_MANUAL_REBOOT, 110));
    AddSectionBorder(m, kLeft + 120, Y_MANUAL_REBOOT);
    Track(m, AddButton(ID_BTN_REBOOT, L"Reboot", true, Row(kLeft, Y_REBOOT_BUTTON, 80)));

    // Restore and password pages.
    Track(m_restore, AddButton(ID_BTN_DEFAULT, L"Default", true, Row(kLeft, Y_FIRST, 80)));
    m_pRestoreText = Track(m_restore, AddStatic(Translate(kRestoreText), Row(kLeft, Y_RESTORE_TEXT, 600, 80)));
    if (m_pRestoreText) {
        // Wrapped within 600 px; Create had widened it to the text's single line.
        m_pRestoreText->SetWordWrap(1);
        RECT rc = Row(kLeft, Y_RESTORE_TEXT, 600, 80);
        m_pRestoreText->MoveWindow(&rc);
    }
    AddButton(ID_BTN_PASSWORD, L"Modify Password", true, Row(kLeft, Y_FIRST, 140));

    // Initial states.
    if (CVXRadioBox* r = Radio(ID_CHECK_AUTO_REBOOT))
        r->SetCheck(1);
    if (CVXRadioBox* r = Radio(ID_RADIO_DATE))
        r->SetCheck(1);
    if (Edit(ID_EDIT_NTP_SERVER))
        Edit(ID_EDIT_NTP_SERVER)->SetWindowTextW(kDefaultNtpServer);
    if (Edit(ID_EDIT_NTP_PORT))
        Edit(ID_EDIT_NTP_PORT)->SetWindowTextW(L"123");
    if (Edit(ID_EDIT_NTP_PERIOD))
        Edit(ID_EDIT_NTP_PERIOD)->SetWindowTextW(L"10");
    if (zone)
        zone->SetCurSel(13);
    m_bCreated = true;
    SelectTab(ID_TAB_TIMING);
    ShowTimingPage(true);
    ShowRebootPage(false);
    ShowRestorePage(false);
    if (CVXButton* b = Button(ID_BTN_PASSWORD))
        b->ShowWindow(0);
    return 1;
}

void CSysTabEventImp::OnSize(UINT, int cx, int)
{
    if (!m_bCreated)
        return;
    if (CVXRadioBox* r = Radio(ID_TAB_PASSWORD))
        r->ShowWindow(0);
    if (CVXButton* b = Button(ID_BTN_PASSWORD))
        b->ShowWindow(0);
    if (m_pTabBorder) {
        RECT rc = {0, 29, cx - 2, 30};
        m_pTabBorder->MoveWindow(&rc);
    }
    if (m_pChosen) {
        RECT rc = {kLeft, 50, cx - 20, 74};
        m_pChosen->MoveWindow(&rc);
    }
    for (const SectionBorder& b : m_vecSectionBorders) {
        RECT rc = {b.left, b.top, cx - 20, b.top + 1};
        b.picture->MoveWindow(&rc);
    }
    const CSysConfigRules& variant = Family().sysConfig;
    if (!variant.bAutoRebootOffered)
        ShowGroup(m_rebootAuto, false);
    if (!variant.bDstEnabled)
        EnableGroup(m_dstSection, false);
}

void CSysTabEventImp::SelectTab(int id)
{
    for (int tab : {ID_TAB_TIMING, ID_TAB_REBOOT, ID_TAB_RESTORE, ID_TAB_PASSWORD})
        if (CVXRadioBox* r = Radio(tab))
            r->SetCheck(tab == id ? 1 : 0);
}

void CSysTabEventImp::ShowTimingPage(bool show)
{
    if (auto page = m_wpPage.lock())
        page->SetRefreshTimer(show);
    ShowGroup(m_timingFixed, show);
    const CVXRadioBox* week = Radio(ID_RADIO_WEEK);
    ShowDSTRule(week && week->GetCheck() != 0, show);
    ShowGroup(m_timingNtp, show);
}

void CSysTabEventImp::ShowRebootPage(bool show)
{
    if (Family().sysConfig.bAutoRebootOffered)
        ShowGroup(m_rebootAuto, show);
    ShowGroup(m_rebootManual, show);
}

void CSysTabEventImp::ShowRestorePage(bool show)
{
    ShowGroup(m_restore, show);
}

void CSysTabEventImp::ShowDSTRule(bool weekMode, bool visible)
{
    FillDayCombo(0, weekMode);
    FillDayCombo(1, weekMode);
    for (int id : {ID_COMBO_START_WEEK, ID_COMBO_END_WEEK})
        if (CVXComboBox* c = Combo(id))
            c->ShowWindow(weekMode && visible ? 1 : 0);
    for (int id : {ID_COMBO_START_DAY, ID_COMBO_END_DAY})
        if (CVXComboBox* c = Combo(id))
            c->ShowWindow(visible ? 1 : 0);
    for (int id : {ID_TIME_START, ID_TIME_END})
        if (CVXDateTimeCtrl* c = DateTime(id))
            c->ShowWindow(visible ? 1 : 0);
    for (int id : {ID_BTN_SAVE_DST, ID_BTN_SAVE_NTP})
        if (CVXButton* b = Button(id))
            b->ShowWindow(visible ? 1 : 0);
    if (visible)
        PlaceDSTRule(weekMode);
}

void CSysTabEventImp::PlaceDSTRule(bool weekMode)
{
    const int rows[2] = {Y_DST_START, Y_DST_END};
    const int dayIds[2] = {ID_COMBO_START_DAY, ID_COMBO_END_DAY};
    const int timeIds[2] = {ID_TIME_START, ID_TIME_END};
    for (int b = 0; b < 2; ++b) {
        const int dayX = weekMode ? kWeekX + 98 : kWeekX;
        RECT day = Row(dayX, rows[b], 110, kComboH);
        if (CVXComboBox* c = Combo(dayIds[b]))
            c->MoveWindow(&day);
        RECT time = Row(dayX + 110 + 10, rows[b], 88, kComboH);
        if (CVXDateTimeCtrl* t = DateTime(timeIds[b]))
            t->MoveWindow(&time);
    }
}

void CSysTabEventImp::FillDayCombo(int which, bool weekMode)
{
    CVXComboBox* day = Combo(which == 0 ? ID_COMBO_START_DAY : ID_COMBO_END_DAY);
    const CVXComboBox* month = Combo(which == 0 ? ID_COMBO_START_MONTH : ID_COMBO_END_MONTH);
    if (!day)
        return;
    day->ResetContent();
    for (const std::wstring& text : DayComboTexts(weekMode, month ? month->GetCurSel() : 0))
        day->AddString(text.c_str());
    day->SetCurSel(0);
}

void CSysTabEventImp::RADIO_OnClicked(int bChecked, int nID, POINT)
{
    switch (nID) {
    case ID_TAB_TIMING:
    case ID_TAB_REBOOT:
    case ID_TAB_RESTORE:
    case ID_TAB_PASSWORD:
        if (!bChecked) {
            // The current tab cannot be switched off.
            if (CVXRadioBox* r = Radio(nID))
                r->SetCheck(1);
            return;
        }
        SelectTab(nID);
        ShowTimingPage(nID == ID_TAB_TIMING);
        ShowRebootPage(nID == ID_TAB_REBOOT);
        ShowRestorePage(nID == ID_TAB_RESTORE);
        if (CVXButton* b = Button(ID_BTN_PASSWORD))
            b->ShowWindow(nID == ID_TAB_PASSWORD ? 1 : 0);
        return;
    case ID_RADIO_DATE:
        if (CVXRadioBox* w = Radio(ID_RADIO_WEEK))
            w->SetCheck(bChecked ? 0 : 1);
        ShowDSTRule(Radio(ID_RADIO_WEEK) && Radio(ID_RADIO_WEEK)->GetCheck() != 0, true);
        return;
    case ID_RADIO_WEEK:
        if (CVXRadioBox* dt = Radio(ID_RADIO_DATE))
            dt->SetCheck(bChecked ? 0 : 1);
        ShowDSTRule(bChecked != 0, true);
        return;
    default:
        return;
    }
}

void CSysTabEventImp::EDIT_OnTextChange(UINT nID, wchar_t* pszText)
{
    if (m_bEditing || !pszText)
        return;
    const std::wstring text(pszText);
    std::wstring corrected = text;
    switch (nID) {
    case ID_EDIT_NTP_PERIOD: corrected = CorrectPeriodText(text); break;
    case ID_EDIT_NTP_PORT: corrected = CorrectPortText(text); break;
    case ID_EDIT_NTP_SERVER: corrected = CorrectServerText(text); break;
    default: return;
    }
    if (corrected == text)
        return;
    m_bEditing = true;
    if (CVXEditCtrl* e = Edit(static_cast<int>(nID)))
        e->SetWindowTextW(corrected.c_str());
    m_bEditing = false;
}

void CSysTabEventImp::SelectChanged(int nID, int)
{
    const CVXRadioBox* date = Radio(ID_RADIO_DATE);
    if (!date || !date->GetCheck())
        return;
    if (nID == ID_COMBO_START_MONTH)
        FillDayCombo(0, false);
    else if (nID == ID_COMBO_END_MONTH)
        FillDayCombo(1, false);
}

void CSysTabEventImp::SetPcTimeText(VX_SOFT_BASE::CVXLocalTime now)
{
    wchar_t date[32];
    wchar_t time[32];
    std::swprintf(date, 32, L"%d-%02d-%02d", now.m_nYear, now.m_nMonth, now.m_nDay);
    std::swprintf(time, 32, L"%02d:%02d:%02d", now.m_nHour, now.m_nMinute, now.m_nSecond);
    m_strPcDate = date;
    m_strPcTime = time;
    if (m_pPcDate)
        m_pPcDate->SetStaticText(date);
    if (m_pPcTime)
        m_pPcTime->SetStaticText(time);
}

void CSysTabEventImp::SetChosenCount(int n)
{
    if (n == m_nChosenShown && !m_strChosen.empty())
        return;
    m_nChosenShown = n;
    m_strChosen = std::wstring(Translate(L"You have choose ")) + std::to_wstring(n) + Translate(L" devices");
    if (m_pChosen)
        m_pChosen->SetStaticText(m_strChosen.c_str());
}

void CSysTabEventImp::GetManualTime(int32_t* year, int32_t* month, int32_t* day, int32_t* hour, int32_t* minute,
                                    int32_t* second) const
{
    _VX_SYSTEMTIME d{};
    _VX_SYSTEMTIME t{};
    if (const CVXDateTimeCtrl* c = DateTime(ID_DATE_MANUAL))
        c->GetDate(&d);
    if (const CVXDateTimeCtrl* c = DateTime(ID_TIME_MANUAL))
        c->GetTime(&t);
    *year = d.wYear;
    *month = d.wMonth;
    *day = d.wDay;
    *hour = t.wHour;
    *minute = t.wMinute;
    *second = t.wSecond;
}

void CSysTabEventImp::GetAutoMaintain(int32_t* enabled, int32_t* day, int32_t* hour, int32_t* minute) const
{
    const CVXRadioBox* check = Radio(ID_CHECK_AUTO_REBOOT);
    *enabled = check && check->GetCheck() ? 1 : 0;
    const CVXComboBox* combo = Combo(ID_COMBO_REBOOT_DAY);
    *day = combo ? combo->GetCurSel() : 0;
    _VX_SYSTEMTIME t{};
    if (const CVXDateTimeCtrl* c = DateTime(ID_TIME_REBOOT))
        c->GetTime(&t);
    *hour = t.wHour;
    *minute = t.wMinute;
}

DstBoundary CSysTabEventImp::Boundary(int which) const
{
    DstBoundary b;
    const CVXComboBox* month = Combo(which == 0 ? ID_COMBO_START_MONTH : ID_COMBO_END_MONTH);
    const CVXComboBox* week = Combo(which == 0 ? ID_COMBO_START_WEEK : ID_COMBO_END_WEEK);
    const CVXComboBox* day = Combo(which == 0 ? ID_COMBO_START_DAY : ID_COMBO_END_DAY);
    b.monthIndex = month ? month->GetCurSel() : 0;
    b.weekIndex = week ? week->GetCurSel() : 0;
    b.dayIndex = day ? day->GetCurSel() : 0;
    _VX_SYSTEMTIME t{};
    if (const CVXDateTimeCtrl* c = DateTime(which == 0 ? ID_TIME_START : ID_TIME_END))
        c->GetTime(&t);
    b.hour = t.wHour;
    b.minute = t.wMinute;
    return b;
}

void CSysTabEventImp::GetLocales(KW_LOCALES_CFG* record) const
{
    if (!record)
        return;
    const CVXRadioBox* dst = Radio(ID_CHECK_DST);
    const CVXRadioBox* date = Radio(ID_RADIO_DATE);
    FillLocalesRecord(record, dst && dst->GetCheck(), date && date->GetCheck(), Boundary(0), Boundary(1));
}

void CSysTabEventImp::GetNTPConfig(KW_NTP_CFG* record) const
{
    if (!record)
        return;
    const CVXRadioBox* on = Radio(ID_CHECK_NTP);
    const CVXComboBox* zone = Combo(ID_COMBO_ZONE);
    wchar_t server[257] = {};
    wchar_t port[16] = {};
    wchar_t period[16] = {};
    if (const CVXEditCtrl* e = Edit(ID_EDIT_NTP_SERVER))
        e->GetWindowTextW(server, 256);
    if (const CVXEditCtrl* e = Edit(ID_EDIT_NTP_PORT))
        e->GetWindowTextW(port, 15);
    if (const CVXEditCtrl* e = Edit(ID_EDIT_NTP_PERIOD))
        e->GetWindowTextW(period, 15);
    CVXStreamConvert utf8(server, CP_UTF8);
    FillNtpRecord(record, on && on->GetCheck(), zone ? zone->GetCurSel() : 0, utf8.GetStdString(), port, period);
}

void CSysTabEventImp::StartConfig(int type)
{
    if (auto page = m_wpPage.lock())
        page->StartConfig(type);
}

void CSysTabEventImp::OnBtnSyncPC() { StartConfig(CONFIG_PC_SYNC); }
void CSysTabEventImp::OnBtnManualSync() { StartConfig(CONFIG_MANUAL_SYNC); }
void CSysTabEventImp::OnBtnAutoReboot() { StartConfig(CONFIG_AUTO_REBOOT); }
void CSysTabEventImp::OnBtnDefault() { StartConfig(CONFIG_RESTORE); }
void CSysTabEventImp::OnBtnSaveDST() { StartConfig(CONFIG_DST); }
void CSysTabEventImp::OnBtnPassword() { StartConfig(CONFIG_PASSWORD); }

void CSysTabEventImp::OnBtnReboot()
{
    if (ShowMessageBox(Translate(L"Are you sure to reboot?"), Translate(L"Attention"), GetUIWnd(), 1, nullptr) !=
        kAnswerOK)
        return;
    StartConfig(CONFIG_MANUAL_REBOOT);
}

void CSysTabEventImp::OnBtnSaveNTP()
{
    wchar_t server[257] = {};
    if (const CVXEditCtrl* e = Edit(ID_EDIT_NTP_SERVER))
        e->GetWindowTextW(server, 256);
    CVXStreamConvert utf8(server, CP_UTF8);
    if (!IsValidNtpServerName(utf8.GetStdString())) {
        ShowMessageBox(Translate(L"NTP server name can only consist of numbers,letters,dots,underline,crossed."),
                       Translate(L"Error"), GetUIWnd(), 0, nullptr);
        return;
    }
    StartConfig(CONFIG_NTP);
}

CVXRadioBox* CSysTabEventImp::Radio(int id) const
{
    auto it = m_mapRadios.find(id);
    return it == m_mapRadios.end() ? nullptr : it->second;
}

CVXComboBox* CSysTabEventImp::Combo(int id) const
{
    auto it = m_mapCombos.find(id);
    return it == m_mapCombos.end() ? nullptr : it->second;
}

CVXEditCtrl* CSysTabEventImp::Edit(int id) const
{
    auto it = m_mapEdits.find(id);
    return it == m_mapEdits.end() ? nullptr : it->second;
}

CVXDateTimeCtrl* CSysTabEventImp::DateTime(int id) const
{
    auto it = m_mapDateTimes.find(id);
    return it == m_mapDateTimes.end() ? nullptr : it->second;
}

CVXButton* CSysTabEventImp::Button(int id) const
{
    auto it = m_mapButtons.find(id);
    return it == m_mapButtons.end() ? nullptr : it->second;
}
