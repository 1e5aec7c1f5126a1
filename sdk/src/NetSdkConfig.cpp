// Configuration, control, account and address operations of the kwnetsdk stand-in.
#include "sdk/src/BlockCodec.h"
#include "sdk/src/NetSdk.h"
#include "sdk/src/SdkText.h"
#include "sdk/src/SimClock.h"

#include <cstring>
#include <ctime>

namespace kwsdk {

namespace {

bool BoundedText(const char* text, size_t width, std::string* out)
{
    if (!text)
        return false;
    const size_t n = strnlen(text, width);
    if (n >= width)
        return false;
    out->assign(text, n);
    return true;
}

std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

template <typename T>
Json::Value Encoded(const char* name, const T& record)
{
    return EncodeRecord(*FindBlock(name), reinterpret_cast<const uint8_t*>(&record));
}

Json::Value DefaultBlock(const SimDevice& dev, const std::string& name)
{
    if (name == KW_BLOCK_NETWORK) {
        KW_NETWORK_CFG r{};
        SetFieldText(r.szHostName, sizeof r.szHostName, dev.name);
        SetFieldText(r.szDefInterface, sizeof r.szDefInterface, "eth0");
        SetFieldText(r.szPreferredDns, sizeof r.szPreferredDns, "8.8.8.8");
        SetFieldText(r.szAlternateDns, sizeof r.szAlternateDns, "8.8.4.4");
        r.nInterfaceNum = 1;
        SetFieldText(r.stuInterfaces[0].szName, sizeof r.stuInterfaces[0].szName, "eth0");
        r.stuInterfaces[0].nMTU = 1500;
        r.stuInterfaces[0].bValid = 1;
        return Encoded(KW_BLOCK_NETWORK, r);
    }
    if (name == KW_BLOCK_AUTOMAINTAIN) {
        KW_AUTOMAINTAIN_CFG r{};
        r.nAutoRebootDay = 2;
        r.nAutoRebootHour = 3;
        r.nAutoShutdownDay = -1;
        r.nAutoStartupDay = -1;
        r.bAutoRebootEnable = 1;
        return Encoded(KW_BLOCK_AUTOMAINTAIN, r);
    }
    if (name == KW_BLOCK_LOCALES) {
        KW_LOCALES_CFG r{};
        r.nDateSeparator = 1;
        r.nDSTOffsetMinutes = 60;
        r.nTimeZone = 13;
        r.stuDSTStart = KW_DST_TIME{28, 2000, 3, -1, 0, 2, 0};
        r.stuDSTEnd = KW_DST_TIME{28, 2000, 10, -1, 0, 3, 0};
        return Encoded(KW_BLOCK_LOCALES, r);
    }
    if (name == KW_BLOCK_NTP) {
        KW_NTP_CFG r{};
        SetFieldText(r.szAddress, sizeof r.szAddress, "pool.ntp.org");
        r.nPort = 123;
        r.nUpdatePeriod = 60;
        r.nTimeZone = 13;
        return Encoded(KW_BLOCK_NTP, r);
    }
    if (name == KW_BLOCK_ENCODE) {
        KW_ENCODE_CFG r{};
        SetFieldText(r.szMainCompression, sizeof r.szMainCompression, "H.264");
        SetFieldText(r.szMainProfile, sizeof r.szMainProfile, "Main");
        r.nMainWidth = 1920;
        r.nMainHeight = 1080;
        r.nMainFPS = 25;
        r.nMainBitRateControl = 1;
        r.nMainBitRate = 4096;
        r.nMainQuality = 4;
        SetFieldText(r.szMainAudioCompression, sizeof r.szMainAudioCompression, "G.711A");
        r.nMainIFrameInterval = 50;
        r.bExtraVideoEnable = 1;
        SetFieldText(r.szExtraCompression, sizeof r.szExtraCompression, "H.264");
        SetFieldText(r.szExtraProfile, sizeof r.szExtraProfile, "Baseline");
        r.nExtraWidth = 704;
        r.nExtraHeight = 576;
        r.nExtraFPS = 25;
        r.nExtraBitRate = 1024;
        r.nExtraQuality = 4;
        SetFieldText(r.szExtraAudioCompression, sizeof r.szExtraAudioCompression, "G.711A");
        r.nExtraIFrameInterval = 50;
        return Encoded(KW_BLOCK_ENCODE, r);
    }
    if (name == KW_BLOCK_VIDEOCOLOR) {
        KW_VIDEOCOLOR_CFG r{};
        for (KW_VIDEOCOLOR_ENTRY& e : r.stuColor) {
            e.nEndHour = 23;
            e.nEndMinute = 59;
            e.nEndSecond = 59;
            e.nBrightness = e.nContrast = e.nSaturation = e.nHue = e.nGamma = e.nSharpness = 50;
        }
        r.stuColor[0].bSectionEnable = 1;
        return Encoded(KW_BLOCK_VIDEOCOLOR, r);
    }
    if (name == KW_BLOCK_VIDEOIN_OPTIONS) {
        KW_VIDEOIN_OPTIONS_CFG r{};
        r.byDayNightColor = 1;
        return Encoded(KW_BLOCK_VIDEOIN_OPTIONS, r);
    }
    return Json::Value(Json::objectValue);
}

Json::Value WebStream(const Json::Value& enc, const char* prefix, bool extra)
{
    const std::string p = prefix;
    Json::Value s(Json::objectValue);
    Json::Value video(Json::objectValue);
    video["Compression"] = enc[p + "Compression"];
    video["Profile"] = enc[p + "Profile"];
    video["Width"] = enc[p + "Width"];
    video["Height"] = enc[p + "Height"];
    video["FPS"] = enc[p + "FPS"];
    video["BitRateControl"] = enc[p + "BitRateControl"].asInt() == 0 ? "CBR" : "VBR";
    video["BitRate"] = enc[p + "BitRate"];
    video["Quality"] = enc[p + "Quality"];
    s["Video"] = video;
    s["AudioEnable"] = enc[p + "AudioEnable"].asInt() != 0;
    s["Audio"]["Compression"] = enc[p + "AudioCompression"];
    if (extra)
        s["VideoEnable"] = enc["ExtraVideoEnable"].asInt() != 0;
    return s;
}

}  // namespace

int DeviceClassOf(const SimDevice& dev)
{
    const std::string text = Upper(dev.type + " " + dev.model);
    struct Row {
        const char* word;
        int bits;
    };
    static const Row kWords[] = {{"IPC", 1}, {"IP CAMERA", 1}, {"SD", 2}, {"PTZ", 2},
                                 {"DVR", 4}, {"QRLX", 4},      {"NVR", 8}, {"NVS", 8}};
    for (const Row& row : kWords)
        if (text.find(row.word) != std::string::npos)
            return row.bits;
    return 16;
}

Json::Value CNetSdk::BlockLocked(const SimDevice& dev, const std::string& name)
{
    Json::Value block = DefaultBlock(dev, name);
    auto stored = dev.blocks.find(name);
    if (stored != dev.blocks.end())
        for (const std::string& key : stored->second.getMemberNames())
            block[key] = stored->second[key];
    if (name == KW_BLOCK_NETWORK) {
        Json::Value& list = block["Interfaces"];
        if (!list.isArray() || list.empty()) {
            list = Json::Value(Json::arrayValue);
            list.append(DefaultBlock(dev, name)["Interfaces"][0]);
        }
        Json::Value& primary = list[0];
        primary["IP"] = dev.ip;
        primary["SubnetMask"] = dev.mask;
        primary["DefGateway"] = dev.gateway;
        primary["DhcpEnable"] = dev.dhcp ? 1 : 0;
        primary["MacAddress"] = dev.mac;
    }
    return block;
}

bool CNetSdk::StoreBlockLocked(SimDevice& dev, const std::string& name, const Json::Value& object)
{
    if (name == KW_BLOCK_NETWORK) {
        const Json::Value& list = object["Interfaces"];
        if (!list.isArray() || list.empty() || !list[0].isObject()) {
            SetLastError(KW_ERR_SET_NETCFG);
            return false;
        }
        const Json::Value& primary = list[0];
        const bool dhcp = primary["DhcpEnable"].isNumeric() ? primary["DhcpEnable"].asInt() != 0
                                                            : primary["DhcpEnable"].asBool();
        const std::string ip = primary["IP"].isString() ? primary["IP"].asString() : std::string();
        const std::string mask = primary["SubnetMask"].isString() ? primary["SubnetMask"].asString() : std::string();
        const std::string gateway =
            primary["DefGateway"].isString() ? primary["DefGateway"].asString() : std::string();
        if (!dhcp && dev.ipVersion == 4 && (!IsIPv4Text(ip) || !IsIPv4Text(mask) || !IsIPv4Text(gateway))) {
            SetLastError(KW_ERR_SET_NETCFG);
            return false;
        }
        dev.dhcp = dhcp;
        if (!dhcp) {
            dev.ip = ip;
            dev.mask = mask;
            dev.gateway = gateway;
        }
        dev.blocks[name] = object;
        return true;
    }
    Json::Value& stored = dev.blocks[name];
    if (!stored.isObject())
        stored = Json::Value(Json::objectValue);
    for (const std::string& key : object.getMemberNames())
        stored[key] = object[key];
    return true;
}

BOOL CNetSdk::GetNewDevConfig(KW_HANDLE login, const char* name, int channel, char* buf, DWORD size, int* error,
                              int waitMs)
{
    int dummy = 0;
    int& err = error ? *error : dummy;
    std::string blockName;
    if (!BoundedText(name, 64, &blockName) || !buf || size == 0 || channel < -1) {
        SetLastError(KW_ERR_BAD_PARAM);
        err = static_cast<int>(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_GET_NEW_DEV_CONFIG, waitMs);
    if (!dev) {
        err = static_cast<int>(LastError());
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    DWORD failure = KW_NOERROR;
    if (!FindBlock(blockName))
        failure = KW_ERR_UNSUPPORTED;
    else if (channel >= dev->channels)
        failure = KW_ERR_BAD_PARAM;
    std::string text;
    if (failure == KW_NOERROR) {
        text = WriteBlockText(BlockLocked(*dev, blockName));
        if (text.size() + 1 > size || text.size() + 1 > KW_BLOCK_TEXT_MAX)
            failure = KW_ERR_BUFFER_SMALL;
    }
    if (failure != KW_NOERROR) {
        SetLastError(failure);
        err = static_cast<int>(failure);
        return FALSE;
    }
    std::memcpy(buf, text.c_str(), text.size() + 1);
    err = 0;
    SetLastError(KW_NOERROR);
    return TRUE;
}

BOOL CNetSdk::SetNewDevConfig(KW_HANDLE login, const char* name, int channel, char* buf, DWORD size, int* error,
                              int* restart, int waitMs)
{
    int dummy = 0;
    int& err = error ? *error : dummy;
    if (restart)
        *restart = 0;
    std::string blockName;
    if (!BoundedText(name, 64, &blockName) || !buf || size == 0 || channel < -1) {
        SetLastError(KW_ERR_BAD_PARAM);
        err = static_cast<int>(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_SET_NEW_DEV_CONFIG, waitMs);
    if (!dev) {
        err = static_cast<int>(LastError());
        return FALSE;
    }
    Json::Value object;
    std::lock_guard<std::mutex> lock(m_lock);
    DWORD failure = KW_NOERROR;
    if (!FindBlock(blockName))
        failure = KW_ERR_UNSUPPORTED;
    else if (channel >= dev->channels)
        failure = KW_ERR_BAD_PARAM;
    else if (!ParseBlockText(buf, size, &object))
        failure = KW_ERR_RETURN_DATA;
    else if (!StoreBlockLocked(*dev, blockName, object))
        failure = LastError();
    if (failure != KW_NOERROR) {
        SetLastError(failure);
        err = static_cast<int>(failure);
        return FALSE;
    }
    SaveLocked();
    err = 0;
    SetLastError(KW_NOERROR);
    return TRUE;
}

bool CNetSdk::ReadFixedLocked(const SimDevice& dev, DWORD command, void* buf, DWORD size, int* returned)
{
    switch (command) {
    case KW_CFG_NET_EX: {
        auto* r = static_cast<KWDEV_NET_CFG_EX*>(buf);
        if (size < sizeof *r || r->dwSize != sizeof *r)
            break;
        std::memset(r, 0, sizeof *r);
        r->dwSize = sizeof *r;
        SetFieldText(r->sDevName, sizeof r->sDevName, dev.name);
        r->wTcpMaxConnections = 10;
        r->wTcpPort = static_cast<WORD>(dev.port);
        r->wUdpPort = static_cast<WORD>(dev.port + 1);
        r->wHttpPort = static_cast<WORD>(dev.httpPort);
        r->wHttpsPort = 443;
        const Json::Value list = BlockLocked(dev, KW_BLOCK_NETWORK)["Interfaces"];
        int n = 0;
        for (Json::ArrayIndex i = 0; i < list.size() && n < KW_NET_CFG_EX_ETHERNETS; ++i, ++n) {
            KWDEV_ETHERNET_EX& e = r->stEtherNet[n];
            const Json::Value& item = list[i];
            SetFieldText(e.sDevIPAddr, sizeof e.sDevIPAddr, item["IP"].isString() ? item["IP"].asString() : "");
            SetFieldText(e.sDevIPMask, sizeof e.sDevIPMask,
                         item["SubnetMask"].isString() ? item["SubnetMask"].asString() : "");
            SetFieldText(e.sGatewayIP, sizeof e.sGatewayIP,
                         item["DefGateway"].isString() ? item["DefGateway"].asString() : "");
            if (item["DhcpEnable"].isNumeric() && item["DhcpEnable"].asInt() != 0)
                e.byFlags |= KW_ETH_FLAG_DHCP;
            SetFieldText(e.byMACAddr, sizeof e.byMACAddr,
                         item["MacAddress"].isString() ? item["MacAddress"].asString() : "");
        }
        r->nEtherNetNum = n;
        if (returned)
            *returned = sizeof *r;
        return true;
    }
    case KW_CFG_SYSTEM_ATTR: {
        auto* r = static_cast<KWDEV_SYSTEM_ATTR_CFG*>(buf);
        if (size < sizeof *r || r->dwSize != sizeof *r)
            break;
        std::memset(r, 0, sizeof *r);
        r->dwSize = sizeof *r;
        SetFieldText(r->szDevType, sizeof r->szDevType, dev.type);
        SetFieldText(r->szSerialNo, sizeof r->szSerialNo, dev.serial);
        SetFieldText(r->szSoftwareVersion, sizeof r->szSoftwareVersion, dev.version);
        r->byDevClass = static_cast<BYTE>(DeviceClassOf(dev));
        r->byVideoInChannels = static_cast<BYTE>(dev.channels);
        r->byAlarmInChannels = static_cast<BYTE>(dev.alarmIn);
        const Json::Value locales = BlockLocked(dev, KW_BLOCK_LOCALES);
        r->byDSTEnable = static_cast<BYTE>(locales["DSTEnable"].asInt());
        r->byDateFormat = static_cast<BYTE>(locales["DateFormat"].asInt());
        if (returned)
            *returned = sizeof *r;
        return true;
    }
    case KW_CFG_NTP: {
        auto* r = static_cast<KWDEV_NTP_CFG*>(buf);
        if (size < sizeof *r)
            break;
        std::memset(r, 0, sizeof *r);
        const Json::Value ntp = BlockLocked(dev, KW_BLOCK_NTP);
        r->bEnable = ntp["Enable"].asInt();
        r->nHostPort = ntp["Port"].asInt();
        SetFieldText(r->szDomainName, sizeof r->szDomainName, ntp["Address"].asString());
        r->dwUpdatePeriod = static_cast<DWORD>(ntp["UpdatePeriod"].asInt());
        r->nTimeZone = ntp["TimeZone"].asInt();
        if (returned)
            *returned = sizeof *r;
        return true;
    }
    default:
        SetLastError(KW_ERR_UNSUPPORTED);
        return false;
    }
    SetLastError(KW_ERR_BAD_PARAM);
    return false;
}

bool CNetSdk::WriteFixedLocked(SimDevice& dev, DWORD command, const void* buf, DWORD size)
{
    Json::Value changes(Json::objectValue);
    const char* block = nullptr;
    if (command == KW_CFG_SYSTEM_ATTR) {
        const auto* r = static_cast<const KWDEV_SYSTEM_ATTR_CFG*>(buf);
        if (size < sizeof *r || r->dwSize != sizeof *r) {
            SetLastError(KW_ERR_BAD_PARAM);
            return false;
        }
        block = KW_BLOCK_LOCALES;
        changes["DSTEnable"] = r->byDSTEnable;
        changes["DateFormat"] = r->byDateFormat;
    } else if (command == KW_CFG_NTP) {
        const auto* r = static_cast<const KWDEV_NTP_CFG*>(buf);
        if (size < sizeof *r) {
            SetLastError(KW_ERR_BAD_PARAM);
            return false;
        }
        block = KW_BLOCK_NTP;
        changes["Enable"] = r->bEnable;
        changes["Port"] = r->nHostPort;
        changes["Address"] = FieldText(r->szDomainName, sizeof r->szDomainName);
        changes["UpdatePeriod"] = static_cast<int>(r->dwUpdatePeriod);
        changes["TimeZone"] = r->nTimeZone;
    } else {
        SetLastError(KW_ERR_UNSUPPORTED);
        return false;
    }
    StoreBlockLocked(dev, block, changes);
    SaveLocked();
    return true;
}

BOOL CNetSdk::GetDevConfig(KW_HANDLE login, DWORD command, LONG channel, void* buf, DWORD size, int* returned,
                           int waitMs)
{
    if (returned)
        *returned = 0;
    if (!buf || channel < -1) {
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_GET_DEV_CONFIG, waitMs);
    if (!dev)
        return FALSE;
    std::lock_guard<std::mutex> lock(m_lock);
    if (!ReadFixedLocked(*dev, command, buf, size, returned))
        return FALSE;
    SetLastError(KW_NOERROR);
    return TRUE;
}

BOOL CNetSdk::SetDevConfig(KW_HANDLE login, DWORD command, LONG channel, void* buf, DWORD size, int waitMs)
{
    if (!buf || channel < -1) {
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_SET_DEV_CONFIG, waitMs);
    if (!dev)
        return FALSE;
    std::lock_guard<std::mutex> lock(m_lock);
    if (!WriteFixedLocked(*dev, command, buf, size))
        return FALSE;
    SetLastError(KW_NOERROR);
    return TRUE;
}

BOOL CNetSdk::QueryDevState(KW_HANDLE login, int type, char* buf, int size, int* returned, int waitMs)
{
    if (returned)
        *returned = 0;
    if (!buf || size < 0) {
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_QUERY_DEV_STATE, waitMs);
    if (!dev)
        return FALSE;
    if (type != KW_DEVSTATE_SOFTWARE) {
        SetLastError(KW_ERR_UNSUPPORTED);
        return FALSE;
    }
    if (static_cast<size_t>(size) < sizeof(KWDEV_VERSION_INFO)) {
        SetLastError(KW_ERR_BUFFER_SMALL);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    auto* r = reinterpret_cast<KWDEV_VERSION_INFO*>(buf);
    std::memset(r, 0, sizeof *r);
    SetFieldText(r->szSerialNo, sizeof r->szSerialNo, dev->serial);
    SetFieldText(r->szDevType, sizeof r->szDevType, dev->model.empty() ? dev->type : dev->model);
    SetFieldText(r->szSoftWareVersion, sizeof r->szSoftWareVersion, dev->version);
    r->dwBuildDate = dev->buildDate;
    if (returned)
        *returned = sizeof *r;
    SetLastError(KW_NOERROR);
    return TRUE;
}

BOOL CNetSdk::SetDevTime(KW_HANDLE login, const KWDEV_TIME* t)
{
    if (!t || t->nYear < 2000 || t->nYear > 2099 || t->nMonth < 1 || t->nMonth > 12 || t->nDay < 1 ||
        t->nDay > 31 || t->nHour < 0 || t->nHour > 23 || t->nMinute < 0 || t->nMinute > 59 || t->nSecond < 0 ||
        t->nSecond > 59) {
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_SET_DEV_TIME, WaitMs());
    if (!dev)
        return FALSE;
    std::tm tm{};
    tm.tm_year = t->nYear - 1900;
    tm.tm_mon = t->nMonth - 1;
    tm.tm_mday = t->nDay;
    tm.tm_hour = t->nHour;
    tm.tm_min = t->nMinute;
    tm.tm_sec = t->nSecond;
    const std::time_t wanted = timegm(&tm);
    std::lock_guard<std::mutex> lock(m_lock);
    dev->clockOffsetSec = static_cast<int64_t>(wanted) - static_cast<int64_t>(std::time(nullptr));
    SetLastError(KW_NOERROR);
    return TRUE;
}

bool CNetSdk::RestoreLocked(SimDevice& dev, int type, const void* param)
{
    std::vector<std::string> names;
    if (type == KW_CTRL_RESTORE_BY_NAME) {
        const auto* r = static_cast<const KWDEV_RESTORE_BY_NAME*>(param);
        if (!r || !r->szNames || r->nLength <= 0 || r->nLength > 1024) {
            SetLastError(KW_ERR_BAD_PARAM);
            return false;
        }
        const std::string text(r->szNames, strnlen(r->szNames, static_cast<size_t>(r->nLength)));
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find("&&", start);
            if (end == std::string::npos)
                end = text.size();
            const std::string name = text.substr(start, end - start);
            if (FindBlock(name) && name != KW_BLOCK_NETWORK)
                names.push_back(name);
            start = end + 2;
        }
        if (names.empty()) {
            SetLastError(KW_ERR_UNSUPPORTED);
            return false;
        }
    } else {
        const auto* r = static_cast<const KWDEV_RESTORE_BY_MASK*>(param);
        if (!r || r->dwMask == 0) {
            SetLastError(KW_ERR_BAD_PARAM);
            return false;
        }
        for (const BlockLayout* b : AllBlocks())
            if (std::string(b->name) != KW_BLOCK_NETWORK)
                names.push_back(b->name);
    }
    for (const std::string& name : names)
        dev.blocks.erase(name);
    dev.webEncode = Json::Value();
    SaveLocked();
    return true;
}

BOOL CNetSdk::ControlDevice(KW_HANDLE login, int type, void* param, int waitMs)
{
    if (type != KW_CTRL_REBOOT && type != KW_CTRL_RESTORE_BY_NAME && type != KW_CTRL_RESTORE_BY_MASK) {
        if (!SessionDevice(login))
            return FALSE;
        SetLastError(KW_ERR_UNSUPPORTED);
        return FALSE;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_CONTROL_DEVICE, waitMs);
    if (!dev)
        return FALSE;
    if (type != KW_CTRL_REBOOT) {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!RestoreLocked(*dev, type, param))
            return FALSE;
    }
    ScheduleReboot(dev);
    SetLastError(KW_NOERROR);
    return TRUE;
}

BOOL CNetSdk::QueryUserInfo(KW_HANDLE login, KWDEV_USER_INFO_LIST* info, int waitMs)
{
    if (!info) {
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_QUERY_USER_INFO, waitMs);
    if (!dev)
        return FALSE;
    std::lock_guard<std::mutex> lock(m_lock);
    std::memset(info, 0, sizeof *info);
    DWORD n = 0;
    for (const SimAccount& a : dev->accounts) {
        if (n >= static_cast<DWORD>(KW_USER_MAX))
            break;
        KWDEV_USER_ENTRY& e = info->userList[n];
        e.dwID = n + 1;
        e.dwGroupID = 1;
        SetFieldText(e.name, sizeof e.name, a.user);
        e.dwReusable = 1;
        ++n;
    }
    info->dwUserNum = n;
    SetLastError(KW_NOERROR);
    return TRUE;
}

BOOL CNetSdk::OperateUserInfo(KW_HANDLE login, int type, void* newEntry, void* oldEntry, int waitMs)
{
    if (type != KW_USER_MODIFY_PASSWORD || !newEntry || !oldEntry) {
        if (!SessionDevice(login))
            return FALSE;
        SetLastError(type != KW_USER_MODIFY_PASSWORD ? KW_ERR_UNSUPPORTED : KW_ERR_BAD_PARAM);
        return FALSE;
    }
    const auto* n = static_cast<const KWDEV_USER_ENTRY*>(newEntry);
    const auto* o = static_cast<const KWDEV_USER_ENTRY*>(oldEntry);
    std::string user, newPassword, oldPassword, oldUser;
    if (!BoundedText(n->name, sizeof n->name, &user) || !BoundedText(o->name, sizeof o->name, &oldUser) ||
        !BoundedText(n->passWord, sizeof n->passWord, &newPassword) ||
        !BoundedText(o->passWord, sizeof o->passWord, &oldPassword) || user != oldUser || newPassword.empty()) {
        if (!SessionDevice(login))
            return FALSE;
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_OPERATE_USER_INFO, waitMs);
    if (!dev)
        return FALSE;
    std::lock_guard<std::mutex> lock(m_lock);
    for (SimAccount& a : dev->accounts) {
        if (a.user != user)
            continue;
        if (!CheckPassword(oldPassword, a.passwordHash)) {
            SetLastError(KW_ERR_PASSWORD);
            return FALSE;
        }
        a.passwordHash = HashPassword(newPassword);
        SaveLocked();
        SetLastError(KW_NOERROR);
        return TRUE;
    }
    SetLastError(KW_ERR_USER_NOT_EXIST);
    return FALSE;
}

std::string CNetSdk::WebAnswerLocked(SimDevice& dev, const Json::Value& request, bool* ok)
{
    *ok = false;
    Json::Value answer(Json::objectValue);
    if (request.isMember("id"))
        answer["id"] = request["id"];
    const std::string method = request["method"].isString() ? request["method"].asString() : std::string();
    const Json::Value& params = request["params"];
    const bool encode = params.isObject() && params["name"].isString() && params["name"].asString() == "Encode";
    if (dev.webEncode.isNull()) {
        const Json::Value enc = BlockLocked(dev, KW_BLOCK_ENCODE);
        Json::Value table(Json::objectValue);
        for (int i = 0; i < 3; ++i) {
            table["MainFormat"].append(WebStream(enc, "Main", false));
            table["ExtraFormat"].append(WebStream(enc, "Extra", true));
        }
        dev.webEncode = table;
    }
    if (method == "configManager.getConfig" && encode) {
        answer["result"] = true;
        answer["params"]["table"] = dev.webEncode;
        *ok = true;
    } else if (method == "configManager.setConfig" && encode && params["table"].isObject()) {
        dev.webEncode = params["table"];
        answer["result"] = true;
        answer["params"] = Json::Value();
        *ok = true;
    } else {
        answer["result"] = false;
    }
    return WriteBlockText(answer);
}

BOOL CNetSdk::TransmitInfoForWeb(KW_HANDLE login, char* in, DWORD inSize, char* out, DWORD outSize, int waitMs)
{
    if (!in || !out || outSize == 0 || inSize == 0) {
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    std::shared_ptr<SimDevice> dev = Reach(login, KWNET_TRANSMIT_INFO_FOR_WEB, waitMs);
    if (!dev)
        return FALSE;
    // The request is its length in bytes; a terminator inside it ends it earlier.
    const std::string text(in, strnlen(in, inSize));
    Json::Value request;
    std::lock_guard<std::mutex> lock(m_lock);
    if (!ParseBlockText(text.c_str(), text.size() + 1, &request)) {
        SetLastError(KW_ERR_RETURN_DATA);
        return FALSE;
    }
    bool ok = false;
    const std::string answer = WebAnswerLocked(*dev, request, &ok);
    if (answer.size() + 1 > outSize) {
        SetLastError(KW_ERR_BUFFER_SMALL);
        return FALSE;
    }
    std::memcpy(out, answer.c_str(), answer.size() + 1);
    SetLastError(ok ? KW_NOERROR : KW_ERR_UNSUPPORTED);
    return ok ? TRUE : FALSE;
}

BOOL CNetSdk::ModifyDevice(DEVICE_NET_INFO_EX* info, DWORD waitMs)
{
    if (!info) {
        SetLastError(KW_ERR_BAD_PARAM);
        return FALSE;
    }
    const int wait = waitMs > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(waitMs);
    const std::string mac = FieldText(info->szMac, sizeof info->szMac);
    const std::string user = FieldText(info->szUserName, sizeof info->szUserName);
    const std::string password = FieldText(info->szPassword, sizeof info->szPassword);
    const std::string ip = FieldText(info->szIP, sizeof info->szIP);
    const std::string mask = FieldText(info->szSubmask, sizeof info->szSubmask);
    const std::string gateway = FieldText(info->szGateway, sizeof info->szGateway);
    const bool dhcp = info->byDhcpEnable != 0;
    std::shared_ptr<SimDevice> dev;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_initialised) {
            SetLastError(KW_ERR_NOT_INIT);
            return FALSE;
        }
        // The change goes out on the local network; the device with the MAC takes it.
        for (const auto& d : m_fleet.devices)
            if (!mac.empty() && SameMac(d->mac, mac) && d->Answers()) {
                dev = d;
                break;
            }
    }
    if (!AwaitAnswer(dev, wait) || Refuses(dev, KWNET_MODIFY_DEVICE))
        return FALSE;
    std::lock_guard<std::mutex> lock(m_lock);
    const SimAccount* account = nullptr;
    for (const SimAccount& a : dev->accounts)
        if (a.user == user)
            account = &a;
    if (!account) {
        SetLastError(KW_ERR_USER_NOT_EXIST);
        return FALSE;
    }
    if (!CheckPassword(password, account->passwordHash)) {
        SetLastError(KW_ERR_PASSWORD);
        return FALSE;
    }
    if (dev->ipVersion != 4 || (!dhcp && (!IsIPv4Text(ip) || !IsIPv4Text(mask) || !IsIPv4Text(gateway)))) {
        SetLastError(KW_ERR_SET_NETCFG);
        return FALSE;
    }
    dev->dhcp = dhcp;
    if (!dhcp) {
        dev->ip = ip;
        dev->mask = mask;
        dev->gateway = gateway;
    }
    SaveLocked();
    SetLastError(KW_NOERROR);
    return TRUE;
}

BOOL CNetSdk::StopDownload(KW_HANDLE)
{
    std::lock_guard<std::mutex> lock(m_lock);
    SetLastError(m_initialised ? KW_ERR_INVALID_HANDLE : KW_ERR_NOT_INIT);
    return FALSE;
}

}  // namespace kwsdk
