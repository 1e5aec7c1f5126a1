// The "SysTab" area of the system-configuration page: a row of tab buttons (Timing, Reboot,
// Restore; the Password tab is always hidden) over the controls of one page at a time. Its
// buttons ask the page to start a configuration of a type; the page then reads the values
// through the getters. It also shows the PC's clock and the number of chosen devices.
// Thread affinity: GUI thread only.
#pragma once

#include "SysConfig/SysTabRules.h"
#include "runtime/CVXLocalTime.h"
#include "sdk/include/KwSdkTypes.h"
#include "ui/VXButton.h"
#include "ui/VXComboBox.h"
#include "ui/VXDateTimeCtrl.h"
#include "ui/VXEditCtrl.h"
#include "ui/VXPictureCtrl.h"
#include "ui/VXRadioBox.h"
#include "ui/VXStatic.h"
#include "ui/VXView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CSysConfigEventImp;

class CSysTabEventImp : public IVXViewEvent,
                        public IVXRadioBoxEvent,
                        public IVXEditCtrlEvent,
                        public IVXDateTimeCtrlEvent,
                        public IVXComboBoxEvent,
                        public IVXStaticEvent,
                        public IVXButtonEvent,
                        public IVXPictureCtrlEvent,
                        public std::enable_shared_from_this<CSysTabEventImp> {
    VX_DECLARE_MSGMAP()
public:
    enum {
        ID_TAB_TIMING = 1065,
        ID_TAB_REBOOT = 1066,
        ID_TAB_RESTORE = 1067,
        ID_TAB_PASSWORD = 1148,
        ID_BTN_SYNC_PC = 1068,
        ID_BTN_MANUAL_SYNC = 1069,
        ID_DATE_MANUAL = 1070,
        ID_TIME_MANUAL = 1071,
        ID_CHECK_DST = 1012,
        ID_RADIO_DATE = 1135,
        ID_RADIO_WEEK = 1136,
        ID_COMBO_START_MONTH = 1138,
        ID_COMBO_END_MONTH = 1139,
        ID_BTN_SAVE_DST = 1137,
        ID_EDIT_NTP_SERVER = 1155,
        ID_EDIT_NTP_PORT = 1154,
        ID_EDIT_NTP_PERIOD = 1153,
        ID_BTN_SAVE_NTP = 1146,
        ID_CHECK_AUTO_REBOOT = 1010,
        ID_COMBO_REBOOT_DAY = 1021,
        ID_TIME_REBOOT = 1073,
        ID_BTN_AUTO_REBOOT = 1074,
        ID_BTN_REBOOT = 1075,
        ID_BTN_DEFAULT = 1076,
        ID_BTN_PASSWORD = 1149,
        // Controls without an id of their own.
        ID_COMBO_START_WEEK = 1201,
        ID_COMBO_START_DAY = 1202,
        ID_TIME_START = 1203,
        ID_COMBO_END_WEEK = 1204,
        ID_COMBO_END_DAY = 1205,
        ID_TIME_END = 1206,
        ID_COMBO_ZONE = 1207,
        ID_CHECK_NTP = 1208,
    };

    static std::shared_ptr<CSysTabEventImp> Create(std::weak_ptr<CSysConfigEventImp> page);
    explicit CSysTabEventImp(std::weak_ptr<CSysConfigEventImp> page);
    ~CSysTabEventImp() override;
    CSysTabEventImp(const CSysTabEventImp&) = delete;
    CSysTabEventImp& operator=(const CSysTabEventImp&) = delete;

    int CreateView(void* parent);
    CVXView* GetView() const { return m_pView; }

    void SetPcTimeText(VX_SOFT_BASE::CVXLocalTime now);
    void SetChosenCount(int n);
    void GetManualTime(int32_t* year, int32_t* month, int32_t* day, int32_t* hour, int32_t* minute,
                       int32_t* second) const;
    void GetAutoMaintain(int32_t* enabled, int32_t* day, int32_t* hour, int32_t* minute) const;
    void GetLocales(KW_LOCALES_CFG* record) const;
    void GetNTPConfig(KW_NTP_CFG* record) const;

    void ShowTimingPage(bool show);
    void ShowRebootPage(bool show);
    void ShowRestorePage(bool show);
    void ShowDSTRule(bool weekMode, bool visible);
    void FillDayCombo(int which, bool weekMode);

    // The controls by id (null for another id); the tests and the page read them.
    CVXRadioBox* Radio(int id) const;
    CVXComboBox* Combo(int id) const;
    CVXEditCtrl* Edit(int id) const;
    CVXDateTimeCtrl* DateTime(int id) const;
    CVXButton* Button(int id) const;
    const std::wstring& ChosenText() const { return m_strChosen; }
    const std::wstring& PcDateText() const { return m_strPcDate; }
    const std::wstring& PcTimeText() const { return m_strPcTime; }

    // Buttons (message map).
    void OnBtnSyncPC();
    void OnBtnManualSync();
    void OnBtnAutoReboot();
    void OnBtnReboot();
    void OnBtnDefault();
    void OnBtnSaveDST();
    void OnBtnSaveNTP();
    void OnBtnPassword();

    // IVXViewEvent
    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(UINT nType, int cx, int cy) override;
    // IVXRadioBoxEvent
    void RADIO_OnClicked(int bChecked, int nID, POINT point) override;
    // IVXEditCtrlEvent
    void EDIT_OnTextChange(UINT nID, wchar_t* pszText) override;
    // IVXComboBoxEvent
    void SelectChanged(int nID, int nIndex) override;

private:
    void StartConfig(int type);
    CVXStatic* AddStatic(const wchar_t* text, const RECT& rect);
    CVXButton* AddButton(int id, const wchar_t* captionKey, bool bigSkin, const RECT& rect);
    CVXRadioBox* AddRadio(int id, const wchar_t* captionKey, int skinKind, const RECT& rect);
    CVXComboBox* AddCombo(int id, bool small, const RECT& rect);
    CVXDateTimeCtrl* AddDateTime(int id, int format, const RECT& rect);
    CVXEditCtrl* AddEdit(int id, const RECT& rect);
    CVXPictureCtrl* AddBorder(const RECT& rect);
    void SelectTab(int id);
    void PlaceDSTRule(bool weekMode);
    DstBoundary Boundary(int which) const;

    std::weak_ptr<CSysConfigEventImp> m_wpPage;
    CVXView* m_pView = nullptr;
    bool m_bCreated = false;
    bool m_bEditing = false;  // an edit's text is being corrected

    std::map<int, CVXRadioBox*> m_mapRadios;
    std::map<int, CVXComboBox*> m_mapCombos;
    std::map<int, CVXEditCtrl*> m_mapEdits;
    std::map<int, CVXDateTimeCtrl*> m_mapDateTimes;
    std::map<int, CVXButton*> m_mapButtons;

    CVXPictureCtrl* m_pTabBorder = nullptr;
    CVXStatic* m_pChosen = nullptr;
    CVXStatic* m_pPcDate = nullptr;
    CVXStatic* m_pPcTime = nullptr;
    CVXStatic* m_pNtpTitle = nullptr;  // created hidden, never shown

    // Controls shown, hidden, enabled and disabled together.
    struct Group {
        std::vector<std::function<void(bool)>> show;
        std::vector<std::function<void(bool)>> enable;
    };
    template <class Control>
    static Control* Track(Group& group, Control* control);
    static void ShowGroup(const Group& g, bool show);
    static void EnableGroup(const Group& g, bool enable);

    Group m_timingFixed;   // the Timing page without the DST rule and the NTP section
    Group m_timingNtp;     // the NTP section
    Group m_dstRule;       // week, day and time controls of the rule (placed by ShowDSTRule)
    Group m_dstSection;    // every daylight-saving control
    Group m_rebootAuto;    // the Auto Reboot section
    Group m_rebootManual;  // the Manual Reboot section
    Group m_restore;       // the Restore page
    CVXStatic* m_pRestoreText = nullptr;
    struct SectionBorder {
        CVXPictureCtrl* picture;
        int left;
        int top;
    };
    std::vector<SectionBorder> m_vecSectionBorders;
    void AddSectionBorder(Group& group, int left, int top);
    CVXStatic* AddSectionTitle(const wchar_t* key, int top, int width);

    std::wstring m_strChosen;
    int m_nChosenShown = -1; // the count m_strChosen shows
    std::wstring m_strPcDate;
    std::wstring m_strPcTime;
};
