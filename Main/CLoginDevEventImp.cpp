#include "Main/CLoginDevEventImp.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/CLoginDevLogic.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/device/DeviceFamily.h"
#include "Main/device/RecordText.h"
#include "Main/SearchDialogParts.h"
#include "ui/FillMsgDlgStyle.h"
#include "persist/LanguagePack.h"
#include "runtime/IPAddress.h"
#include "runtime/MessageBox.h"
#include "runtime/TextHelpers.h"
#include "ui/VXControls.h"
#include "runtime/ProgramFamily.h"

#include <QString>

#include <cstring>

namespace {
constexpr UINT kAlignLabel = 36;
} // namespace

VX_BEGIN_MSGMAP(CLoginDevEventImp)
    VX_ON_COMMAND(IDC_CLOSE, OnBtnClose)
    VX_ON_COMMAND(IDC_OK, OnBtnOK)
VX_END_MSGMAP()

int CLoginDevEventImp::Create()
{
    m_spLogic = std::make_shared<CLoginDevLogic>(std::weak_ptr<ILoginDevResultSink>(shared_from_this()));
    auto mainFrame = m_wpOwner.lock();
    if (!mainFrame || !mainFrame->GetMainWindow())
        return 0;
    return BuildWindow(mainFrame->GetMainWindow()->GetUIWnd(), {L"Manual Add", L"Manual Add", 520, 320, MSGDLG_TITLE_30});
}

void CLoginDevEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls || !m_dialog)
        return;
    void* parent = GetUIWnd();
    RECT client = {0, 0, 0, 0};
    m_dialog->GetDlgClientRect(&client);
    const LONG w = client.right;

    m_pClose = CreateDialogCloseButton(nullptr, parent, static_cast<int>(w), IDC_CLOSE);
    auto label = [&](const wchar_t* text, LONG top) {
        CVXStatic* s = CreateVXStatic(nullptr);
        if (s) {
            s->Create(Translate(text), WS_CHILD | WS_VISIBLE, RECT{100, top, 180, top + 30}, parent, static_cast<UINT>(-1));
            s->SetTextAlignFlag(kAlignLabel);
        }
        return s;
    };
    auto edit = [&](UINT id, LONG top, bool password) {
        CVXEditCtrl* e = CreateVXEditCtrl(this);
        if (e)
            e->Create(WS_VISIBLE, RECT{190, top, 390, top + 25}, parent, id, password);
        return e;
    };
    m_pAddressLabel = label(L"IP Address", 80);
    m_pAddress = CreateVXIPAddressCtrl(nullptr);
    if (m_pAddress)
        m_pAddress->Create(WS_VISIBLE, RECT{190, 82, 390, 107}, parent, 0);
    m_pUserLabel = label(L"Username", 120);
    m_pUser = edit(IDC_USER, 122, false);
    m_pPasswordLabel = label(L"Password", 160);
    m_pPassword = edit(IDC_PASSWORD, 162, true);
    m_pPortLabel = label(L"Port", 200);
    m_pPort = edit(IDC_PORT, 202, false);
    m_pOK = CreateDialogOKButton(nullptr, parent, RECT{370, 267, 450, 297}, IDC_OK, L"btn-dis.png");
}

void CLoginDevEventImp::EDIT_OnTextChange(UINT nID, wchar_t* pszText)
{
    const QString text = QString::fromWCharArray(pszText ? pszText : L"");
    CVXEditCtrl* field = nID == IDC_PORT ? m_pPort : nID == IDC_USER ? m_pUser : nID == IDC_PASSWORD ? m_pPassword
                                                                                                      : nullptr;
    if (!field)
        return;
    std::wstring normal;
    if (nID == IDC_PORT) {
        const std::wstring wide = text.toStdWString();
        int value = 0;
        wchar_t digits[64] = {};
        if (wide.empty())
            normal.clear();
        else if (wide.size() > 5)
            normal = L"65535";
        else if (!ParseDecimalW(wide.c_str(), &value, 9))
            normal = L"0";
        else if (value >= 65536)
            normal = L"65535";
        else {
            FormatIntToText(value, digits);
            normal = digits;
        }
    } else {
        normal = QString::fromUtf8(CutTo15Bytes(text).c_str()).toStdWString();
    }
    // Setting the text reports a change again, which then finds it normal.
    if (normal != text.toStdWString())
        field->SetWindowTextW(normal.c_str());
}

void CLoginDevEventImp::ShowBox(const std::wstring& text, const std::wstring& title) const
{
    const std::wstring t = Translate(text.c_str());
    const std::wstring c = Translate(title.c_str());
    ShowMessageBox(t.c_str(), c.c_str(), GetUIWnd(), 0, nullptr);
}

void CLoginDevEventImp::OnBtnClose()
{
    Cancel();
}

bool CLoginDevEventImp::IsLoggingIn() const
{
    return m_spLogic && m_spLogic->IsLoggingIn();
}

void CLoginDevEventImp::GetUserPassword(std::string& user, std::string& password) const
{
    user = m_strUser;
    password = m_strPassword;
}

void CLoginDevEventImp::OnBtnOK()
{
    if (!m_pAddress || !m_spLogic)
        return;
    uchar b[4] = {0, 0, 0, 0};
    if (m_pAddress->GetAddress(b[0], b[1], b[2], b[3]) >= 1) {
        ShowBox(L"Invalid IP address.", L"Error");
        return;
    }
    const std::string address = QString("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]).toStdString();
    auto mainFrame = m_wpOwner.lock();
    auto deviceList = mainFrame ? mainFrame->GetDeviceListUILogic() : nullptr;
    if (deviceList) {
        const DEVICE_LIST devices = *deviceList->GetDeviceList();
        for (const DEVICE_INFO_PTR& dev : devices)
            if (FieldText(dev->stSearchInfo.szIP) == address) {
                ShowBox(L"IP address has existed.", L"Error");
                return;
            }
    }
    // A second attempt would mix its values with the running one.
    if (m_spLogic->IsLoggingIn()) {
        ShowBox(L"Manual add,please wait...", L"Attention");
        return;
    }
    wchar_t buffer[17] = {};
    m_pUser ? m_pUser->GetWindowTextW(buffer, 16) : 0;
    const std::string user = CutTo15Bytes(QString::fromWCharArray(buffer));
    std::memset(buffer, 0, sizeof buffer);
    m_pPassword ? m_pPassword->GetWindowTextW(buffer, 16) : 0;
    const std::string password = CutTo15Bytes(QString::fromWCharArray(buffer));
    std::memset(buffer, 0, sizeof buffer);
    m_pPort ? m_pPort->GetWindowTextW(buffer, 16) : 0;
    int port = 0;
    ParseDecimalW(buffer, &port, 9);
    if (port < 0 || port > 65535)
        port = 0;
    if (!m_spLogic->StartLoginDev(address, port, user, password))
        return;
    m_strUser = user;
    m_strPassword = password;
    m_strAddress = address;
    Accept();
}

void CLoginDevEventImp::Task_LoginDev_Ret(int loginId, int /*error*/)
{
    if (loginId <= 0) {
        ShowBox(L"Login Failed", L"Login Failed");
        return;
    }
    m_nLoginId = loginId;
    m_bNetArrived = m_bSysArrived = m_bVerArrived = 0;
    if (m_spLogic)
        m_spLogic->PostReadsAndLogout(loginId);
}

void CLoginDevEventImp::Task_QueryNetInfo_Ret(std::shared_ptr<KWDEV_NET_CFG_EX> record, int result,
                                              int interfaceIndex)
{
    m_spNetInfo = std::move(record);
    m_nNetResult = result;
    m_nInterfaceIndex = interfaceIndex;
    m_bNetArrived = 1;
    CollectResult();
}

void CLoginDevEventImp::Task_QueryVesInfo_Ret(std::shared_ptr<KWDEV_VERSION_INFO> record, int result)
{
    m_spVerInfo = std::move(record);
    m_nVerResult = result;
    m_bVerArrived = 1;
    CollectResult();
}

void CLoginDevEventImp::Task_QuerySysInfo_Ret(std::shared_ptr<KWDEV_SYSTEM_ATTR_CFG> record, int result)
{
    m_spSysInfo = std::move(record);
    m_nSysResult = result;
    m_bSysArrived = 1;
    CollectResult();
}

void CLoginDevEventImp::CollectResult()
{
    if (m_bNetArrived && m_bVerArrived && m_bSysArrived) {
        m_bNetArrived = m_bVerArrived = m_bSysArrived = 0;
        FinishManualAdd(m_nInterfaceIndex);
    }
}

void CLoginDevEventImp::HandToSearch() const
{
    auto mainFrame = m_wpOwner.lock();
    if (auto search = mainFrame ? mainFrame->GetSearchDevEventImp() : nullptr)
        search->ManualAdd(m_strAddress);
}

void CLoginDevEventImp::FinishManualAdd(int interfaceIndex)
{
    auto dev = std::make_shared<DEVICE_INFO>();
    if (!m_nNetResult || !m_nVerResult || !m_nSysResult || !m_spNetInfo || !m_spVerInfo || !m_spSysInfo ||
        interfaceIndex < 0 || interfaceIndex >= KW_NET_CFG_EX_ETHERNETS) {
        HandToSearch();
        return;
    }
    const KWDEV_NET_CFG_EX& net = *m_spNetInfo;
    const KWDEV_VERSION_INFO& ver = *m_spVerInfo;
    const KWDEV_SYSTEM_ATTR_CFG& sys = *m_spSysInfo;
    const KWDEV_ETHERNET_EX& eth = net.stEtherNet[interfaceIndex];

    const std::string reported = FieldText(ver.szDevType);
    std::string upper = reported;
    ToUpperAscii(upper);
    std::string type;
    if (IsFamilyDeviceType(upper)) {
        type = FamilyWord();
    } else if (upper.empty()) {
        HandToSearch();
        return;
    } else {
        type = upper.substr(0, upper.find('-'));
    }

    DEVICE_NET_INFO_EX& r = dev->stSearchInfo;
    r.nIPVersion = 4;
    SetFieldText(r.szIP, FieldText(eth.sDevIPAddr));
    r.nPort = net.wTcpPort;
    SetFieldText(r.szSubmask, FieldText(eth.sDevIPMask));
    SetFieldText(r.szGateway, FieldText(eth.sGatewayIP));
    SetFieldText(r.szMac, FieldText(eth.byMACAddr));
    SetFieldText(r.szDeviceType, type);
    r.byDhcpEnable = (net.stEtherNet[0].byFlags & KW_ETH_FLAG_DHCP) ? 1 : 0;
    SetFieldText(r.szSerialNo, FieldText(ver.szSerialNo));
    SetFieldText(r.szSoftwareVersion, FieldText(ver.szSoftWareVersion));
    SetFieldText(r.szDetailType, reported);
    std::memcpy(r.byReserved4, net.sDevName, sizeof r.byReserved4);
    r.wHttpPort = net.wHttpPort;
    r.wReserved6 = sys.byDevClass;
    r.wReserved8 = sys.byVideoInChannels;
    r.wReserved9 = sys.byAlarmInChannels;
    // The credentials of this attempt travel with its device.
    SetFieldText(dev->szUserName, m_strUser);
    SetFieldText(dev->szPassword, m_strPassword);

    if (!IsMacText(FieldText(r.szMac))) {
        ShowBox(L"MAC Error", L"Error");
        return;
    }
    if (FieldText(r.szIP) == "0.0.0.0") {
        ShowBox(L"IP Error", L"Error");
        return;
    }
    if (!IsFamilyDeviceType(type)) {
        ShowBox(std::wstring(L"Device type is not ") + FamilyWordW() + L".", L"Error");
        return;
    }
    dev->bManualAdd = 1;
    auto mainFrame = m_wpOwner.lock();
    if (auto deviceList = mainFrame ? mainFrame->GetDeviceListUILogic() : nullptr)
        deviceList->SortAddDevice(dev);
}
