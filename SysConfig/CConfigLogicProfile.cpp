// The profile-driven settings of the configuration worker (loop 3).
#include "SysConfig/CConfigLogic.h"

#include "Main/device/DeviceSdk.h"
#include "SysConfig/CConfigLogicPost.h"
#include "SysConfig/CConfigProfile.h"
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/ConfigTaskPost.h"
#include "SysConfig/WebConfigRequest.h"
#include "platform/DebugOutput.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kBlockBufferSize = 32768;
constexpr int kSmallBlockBufferSize = 10240;
constexpr DWORD kCfgSystemAttr = 1;
constexpr DWORD kCfgNtp = 29;

void DebugLastError(const char* format)
{
    char line[128];
    std::snprintf(line, sizeof line, format, static_cast<unsigned>(CDeviceSdk::Net().GetLastError()));
    OutputDebugStringA(line);
}

// Get, decode, edit, encode and set a named block on one channel; the set's result or 0.
template <class Record, class Prepare, class Edit>
int ChannelRoundTrip(long handle, const char* name, int channel, int getWaitMs, DWORD setSize, int setWaitMs,
                     Prepare prepare, Edit edit, const char* saveError)
{
    std::vector<char> text(kBlockBufferSize, 0);
    int error = 0;
    if (!CDeviceSdk::Net().GetNewDevConfig(handle, name, channel, text.data(), kBlockBufferSize, &error,
                                           getWaitMs)) {
        DebugLastError("Get params...error,error code:%x\n");
        return 0;
    }
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof(Record));
    prepare(*record);
    int length = 0;
    if (!CDeviceSdk::Config().ParseData(name, text.data(), record.get(), sizeof(Record), &length))
        return 0;
    edit(*record);
    std::vector<char> packed(kBlockBufferSize, 0);
    if (!CDeviceSdk::Config().PacketData(name, record.get(), sizeof(Record), packed.data(), setSize))
        return 0;
    int restart = 0;
    if (!CDeviceSdk::Net().SetNewDevConfig(handle, name, channel, packed.data(), setSize, &error, &restart,
                                           setWaitMs)) {
        if (saveError)
            OutputDebugStringA(saveError);
        return 0;
    }
    return 1;
}

}  // namespace

void CConfigLogic::SetTimeFormat(long handle, std::string ip, std::string mac)
{
    CConfigProfile profile(m_strProfilePath);
    if (profile.GetEnable(L"Romania") == 0)
        return;
    int dstEnable = 0, dateFormat = 0;
    int result = 0;
    if (profile.ReadTimeFormat(&dstEnable, &dateFormat)) {
        KWDEV_SYSTEM_ATTR_CFG record;
        std::memset(&record, 0, sizeof record);
        int returned = 0;
        if (CDeviceSdk::Net().GetDevConfig(handle, kCfgSystemAttr, 0, &record, sizeof record, &returned, 5000) &&
            returned == static_cast<int>(sizeof record)) {
            record.byDSTEnable = static_cast<BYTE>(dstEnable);
            record.byDateFormat = static_cast<BYTE>(dateFormat);
            result = CDeviceSdk::Net().SetDevConfig(handle, kCfgSystemAttr, -1, &record, sizeof record, 500);
        }
    }
    PostToUI("&CConfigUILogic::Task_SetTimeFormat_Ret", "CConfigLogic::SetTimeFormat",
             &CConfigUILogic::Task_SetTimeFormat_Ret, ip, mac, result);
}

void CConfigLogic::SetDST(long handle, std::string ip, std::string mac)
{
    CConfigProfile profile(m_strProfilePath);
    if (profile.GetEnable(L"Romania") == 0)
        return;
    int sm = 0, st = 0, sd = 0, em = 0, et = 0, ed = 0;
    int result = 0;
    if (profile.ReadDST(&sm, &st, &sd, &em, &et, &ed)) {
        result = ChannelRoundTrip<KW_LOCALES_CFG>(
            handle, KW_BLOCK_LOCALES, 0, 5000, kBlockBufferSize, 10000,
            [](KW_LOCALES_CFG& r) {
                r.dwSize = sizeof r;
                r.stuDSTStart.dwSize = sizeof(KW_DST_TIME);
                r.stuDSTEnd.dwSize = sizeof(KW_DST_TIME);
            },
            [&](KW_LOCALES_CFG& r) {
                r.bDSTEnable = 1;
                r.stuDSTStart.nMonth = sm;
                r.stuDSTStart.nWeek = -1;
                r.stuDSTStart.nDay = sd;
                r.stuDSTStart.nHour = st;
                r.stuDSTEnd.nMonth = em;
                r.stuDSTEnd.nWeek = -1;
                r.stuDSTEnd.nDay = ed;
                r.stuDSTEnd.nHour = et;
            },
            nullptr);
    }
    PostToUI("&CConfigUILogic::Task_SetDST_Ret", "CConfigLogic::SetDST", &CConfigUILogic::Task_SetDST_Ret, ip, mac,
             result);
}

void CConfigLogic::SetNTP(long handle, std::string ip, std::string mac)
{
    CConfigProfile profile(m_strProfilePath);
    if (profile.GetEnable(L"Romania") == 0)
        return;
    std::string domain;
    int zone = 0, dstEnable = 0, dateFormat = 0;
    int result = 0;
    if (profile.ReadNTP(&domain, &zone) && profile.ReadTimeFormat(&dstEnable, &dateFormat)) {
        KWDEV_NTP_CFG record;
        std::memset(&record, 0, sizeof record);
        int returned = 0;
        if (CDeviceSdk::Net().GetDevConfig(handle, kCfgNtp, 0, &record, sizeof record, &returned, 5000) &&
            returned == static_cast<int>(sizeof record)) {
            auto* bytes = reinterpret_cast<uint8_t*>(&record);
            const int32_t on = 1;
            std::memcpy(bytes, &on, sizeof on);
            std::memset(bytes + 40, 0, 128);
            std::memcpy(bytes + 40, domain.data(), domain.size() < 127 ? domain.size() : 127);
            const int32_t zoneValue = zone;
            std::memcpy(bytes + 176, &zoneValue, sizeof zoneValue);
            result = CDeviceSdk::Net().SetDevConfig(handle, kCfgNtp, -1, &record, sizeof record, 500);
        }
    }
    PostToUI("&CConfigUILogic::Task_SetNTP_Ret", "CConfigLogic::SetNTP", &CConfigUILogic::Task_SetNTP_Ret, ip, mac,
             result);
}

void CConfigLogic::IntervalI(long handle, std::string ip, std::string mac)
{
    CConfigProfile profile(m_strProfilePath);
    if (profile.GetEnable(L"IntervalI") == 0)
        return;
    int mainInterval = 0, extraInterval = 0;
    int result = 0;
    if (profile.ReadIFrameInterval(&mainInterval, &extraInterval)) {
        result = 1;
        for (int c = 0; c < m_nChannelCount; ++c) {
            const int ok = ChannelRoundTrip<KW_ENCODE_CFG>(
                handle, KW_BLOCK_ENCODE, c, 5000, kBlockBufferSize, 3000, [](KW_ENCODE_CFG&) {},
                [&](KW_ENCODE_CFG& r) {
                    r.nMainIFrameInterval = mainInterval;
                    r.nExtraIFrameInterval = extraInterval;
                },
                nullptr);
            if (!ok)
                result = 0;
        }
    }
    PostToUI("&CConfigUILogic::Task_IntervalConfig_Ret", "CConfigLogic::IntervalI",
             &CConfigUILogic::Task_IntervalConfig_Ret, ip, mac, 0, result);
}

void CConfigLogic::Code_Config(long handle, std::string ip, std::string mac)
{
    CConfigProfile profile(m_strProfilePath);
    if (profile.GetEnable(L"Code") == 0)
        return;
    for (int c = 0; c < m_nChannelCount; ++c) {
        int result = 1;
        std::vector<char> reply(CConfigProfile::kReplySize, 0);
        std::string request = MakeEncodeGetRequest(c);
        if (!CDeviceSdk::Net().TransmitInfoForWeb(handle, &request[0], static_cast<DWORD>(request.size()),
                                                  reply.data(), CConfigProfile::kReplySize, nullptr, 3000)) {
            DebugLastError("CLIENT_TransmitInfoForWeb(CFG_CMD_ENCODE),error:%x");
            result = 0;
        } else {
            Json::Value merged;
            // A reply that does not merge or parse sends nothing: never an empty table.
            const Json::Value* table = nullptr;
            if (!profile.MergeEncodeIntoReply(L"Code", L"Channel", reply.data(), 0) ||
                !ParseJson(reply.data(), &merged) || !(table = ReplyTable(merged))) {
                result = 0;
            } else {
                std::string set = MakeEncodeSetRequest(c, *table);
                std::vector<char> answer(CConfigProfile::kReplySize, 0);
                if (!CDeviceSdk::Net().TransmitInfoForWeb(handle, &set[0], static_cast<DWORD>(set.size()),
                                                          answer.data(), CConfigProfile::kReplySize, nullptr, 5000))
                    result = 0;
            }
        }
        PostToUI("&CConfigUILogic::Task_CodeConfig_Ret", "CConfigLogic::Code_Config",
                 &CConfigUILogic::Task_CodeConfig_Ret, ip, mac, c, result);
    }
}

int CConfigLogic::SetVideoColor(long handle, const PROFILE_VIDEO_COLOR* values, std::string ip, std::string mac)
{
    if (!values)
        return 0;
    int all = 1;
    const PROFILE_VIDEO_COLOR v = *values;
    for (int c = 0; c < m_nChannelCount; ++c) {
        int result = 0;
        // The record has 24 entries; any other colour mode selects none and fails.
        if (v.nColorMode >= 0 && v.nColorMode < KW_VIDEOCOLOR_ENTRIES) {
            result = ChannelRoundTrip<KW_VIDEOCOLOR_CFG>(
                handle, KW_BLOCK_VIDEOCOLOR, c, 3000, kSmallBlockBufferSize, 10000,
                [](KW_VIDEOCOLOR_CFG& r) {
                    r.dwSize = sizeof r;
                    for (KW_VIDEOCOLOR_ENTRY& e : r.stuColor) {
                        e.dwSize = sizeof e;
                        e.dwSectionSize = 32;
                    }
                },
                [&v](KW_VIDEOCOLOR_CFG& r) {
                    KW_VIDEOCOLOR_ENTRY& e = r.stuColor[v.nColorMode];
                    e.nBrightness = v.nBrightness;
                    e.nContrast = v.nContrast;
                    e.nSaturation = v.nSaturation;
                    e.nHue = v.nHue;
                },
                "Save color error...");
        }
        if (!result)
            all = 0;
        PostToUI("&CConfigUILogic::Task_SetColorPar_Ret", "CConfigLogic::SetVideoColor",
                 &CConfigUILogic::Task_SetColorPar_Ret, ip, mac, c, result);
    }
    return all;
}

int CConfigLogic::SetBLCMode(long handle, const PROFILE_BLC_MODE* values, std::string ip, std::string mac)
{
    if (!values)
        return 0;
    int all = 1;
    const PROFILE_BLC_MODE v = *values;
    for (int c = 0; c < m_nChannelCount; ++c) {
        const int result = ChannelRoundTrip<KW_VIDEOIN_OPTIONS_CFG>(
            handle, KW_BLOCK_VIDEOIN_OPTIONS, c, 3000, kSmallBlockBufferSize, 10000, [](KW_VIDEOIN_OPTIONS_CFG&) {},
            [&v](KW_VIDEOIN_OPTIONS_CFG& r) {
                r.byBacklight = v.byBacklight;
                r.byWideDynamicRange = v.byWideDynamicRange;
                r.byGlareInhibition = v.byGlareInhibition;
            },
            "Save BLC error...");
        if (!result)
            all = 0;
        PostToUI("&CConfigUILogic::Task_SetBLCModePar_Ret", "CConfigLogic::SetBLCMode",
                 &CConfigUILogic::Task_SetBLCModePar_Ret, ip, mac, c, result);
    }
    return all;
}

int CConfigLogic::SetDayNightMode(long handle, const PROFILE_DAY_NIGHT* values, std::string ip, std::string mac)
{
    if (!values)
        return 0;
    int all = 1;
    const PROFILE_DAY_NIGHT v = *values;
    for (int c = 0; c < m_nChannelCount; ++c) {
        const int result = ChannelRoundTrip<KW_VIDEOIN_OPTIONS_CFG>(
            handle, KW_BLOCK_VIDEOIN_OPTIONS, c, 3000, kSmallBlockBufferSize, 10000, [](KW_VIDEOIN_OPTIONS_CFG&) {},
            [&v](KW_VIDEOIN_OPTIONS_CFG& r) { r.byDayNightColor = v.byDayNight; }, "Save BLC error...");
        if (!result)
            all = 0;
        PostToUI("&CConfigUILogic::Task_SetDayNightModePar_Ret", "CConfigLogic::SetDayNightMode",
                 &CConfigUILogic::Task_SetDayNightModePar_Ret, ip, mac, c, result);
    }
    return all;
}
