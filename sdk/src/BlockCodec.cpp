#include "sdk/src/BlockCodec.h"

#include "sdk/include/KwSdkTypes.h"
#include "sdk/src/SdkText.h"

#include <cstring>
#include <memory>
#include <sstream>

namespace kwsdk {

namespace {

#define KW_INT(T, f, n) FieldLayout{n, FieldKind::Int32, offsetof(T, f), 4, nullptr, 0, -1}
#define KW_BYTE(T, f, n) FieldLayout{n, FieldKind::Byte, offsetof(T, f), 1, nullptr, 0, -1}
#define KW_SIZE(T, f) FieldLayout{"", FieldKind::Size, offsetof(T, f), sizeof(T), nullptr, 0, -1}
#define KW_TEXT(T, f, n) FieldLayout{n, FieldKind::Text, offsetof(T, f), sizeof(T::f), nullptr, 0, -1}

const BlockLayout kInterface{"", sizeof(KW_NETWORK_INTERFACE),
    {KW_TEXT(KW_NETWORK_INTERFACE, szName, "Name"), KW_INT(KW_NETWORK_INTERFACE, nMTU, "MTU"),
     KW_INT(KW_NETWORK_INTERFACE, bValid, "Valid"), KW_TEXT(KW_NETWORK_INTERFACE, szIP, "IP"),
     KW_TEXT(KW_NETWORK_INTERFACE, szSubnetMask, "SubnetMask"),
     KW_TEXT(KW_NETWORK_INTERFACE, szDefGateway, "DefGateway"),
     KW_INT(KW_NETWORK_INTERFACE, bDhcpEnable, "DhcpEnable"),
     KW_TEXT(KW_NETWORK_INTERFACE, szMacAddress, "MacAddress")}};

const BlockLayout kNetwork{KW_BLOCK_NETWORK, sizeof(KW_NETWORK_CFG),
    {KW_TEXT(KW_NETWORK_CFG, szHostName, "HostName"), KW_TEXT(KW_NETWORK_CFG, szDomain, "Domain"),
     KW_TEXT(KW_NETWORK_CFG, szDefInterface, "DefInterface"),
     KW_TEXT(KW_NETWORK_CFG, szPreferredDns, "PreferredDns"),
     KW_TEXT(KW_NETWORK_CFG, szAlternateDns, "AlternateDns"),
     FieldLayout{"Interfaces", FieldKind::Array, offsetof(KW_NETWORK_CFG, stuInterfaces),
                 sizeof(KW_NETWORK_INTERFACE), &kInterface, KW_NETWORK_INTERFACES,
                 static_cast<long>(offsetof(KW_NETWORK_CFG, nInterfaceNum))}}};

const BlockLayout kAutoMaintain{KW_BLOCK_AUTOMAINTAIN, sizeof(KW_AUTOMAINTAIN_CFG),
    {KW_SIZE(KW_AUTOMAINTAIN_CFG, dwSize), KW_INT(KW_AUTOMAINTAIN_CFG, nAutoRebootDay, "AutoRebootDay"),
     KW_INT(KW_AUTOMAINTAIN_CFG, nAutoRebootHour, "AutoRebootHour"),
     KW_INT(KW_AUTOMAINTAIN_CFG, nAutoRebootMinute, "AutoRebootMinute"),
     KW_INT(KW_AUTOMAINTAIN_CFG, nAutoShutdownDay, "AutoShutdownDay"),
     KW_INT(KW_AUTOMAINTAIN_CFG, nAutoShutdownHour, "AutoShutdownHour"),
     KW_INT(KW_AUTOMAINTAIN_CFG, nAutoShutdownMinute, "AutoShutdownMinute"),
     KW_INT(KW_AUTOMAINTAIN_CFG, nAutoStartupDay, "AutoStartupDay"),
     KW_INT(KW_AUTOMAINTAIN_CFG, nAutoStartupHour, "AutoStartupHour"),
     KW_INT(KW_AUTOMAINTAIN_CFG, nAutoStartupMinute, "AutoStartupMinute"),
     KW_INT(KW_AUTOMAINTAIN_CFG, bAutoRebootEnable, "AutoRebootEnable")}};

const BlockLayout kDstTime{"", sizeof(KW_DST_TIME),
    {KW_SIZE(KW_DST_TIME, dwSize), KW_INT(KW_DST_TIME, nYear, "Year"), KW_INT(KW_DST_TIME, nMonth, "Month"),
     KW_INT(KW_DST_TIME, nWeek, "Week"), KW_INT(KW_DST_TIME, nDay, "Day"), KW_INT(KW_DST_TIME, nHour, "Hour"),
     KW_INT(KW_DST_TIME, nMinute, "Minute")}};

const BlockLayout kLocales{KW_BLOCK_LOCALES, sizeof(KW_LOCALES_CFG),
    {KW_SIZE(KW_LOCALES_CFG, dwSize), KW_INT(KW_LOCALES_CFG, nTimeFormat, "TimeFormat"),
     KW_INT(KW_LOCALES_CFG, nDateFormat, "DateFormat"), KW_INT(KW_LOCALES_CFG, nDateSeparator, "DateSeparator"),
     KW_INT(KW_LOCALES_CFG, bTwelveHour, "TwelveHour"), KW_INT(KW_LOCALES_CFG, nFirstDayOfWeek, "FirstDayOfWeek"),
     KW_INT(KW_LOCALES_CFG, nDSTOffsetMinutes, "DSTOffsetMinutes"), KW_INT(KW_LOCALES_CFG, nTimeZone, "TimeZone"),
     KW_INT(KW_LOCALES_CFG, nLanguage, "Language"), KW_INT(KW_LOCALES_CFG, bDSTEnable, "DSTEnable"),
     FieldLayout{"DSTStart", FieldKind::Object, offsetof(KW_LOCALES_CFG, stuDSTStart), sizeof(KW_DST_TIME),
                 &kDstTime, 0, -1},
     FieldLayout{"DSTEnd", FieldKind::Object, offsetof(KW_LOCALES_CFG, stuDSTEnd), sizeof(KW_DST_TIME), &kDstTime,
                 0, -1}}};

const BlockLayout kNtp{KW_BLOCK_NTP, sizeof(KW_NTP_CFG),
    {KW_INT(KW_NTP_CFG, bEnable, "Enable"), KW_TEXT(KW_NTP_CFG, szAddress, "Address"),
     KW_INT(KW_NTP_CFG, nPort, "Port"), KW_INT(KW_NTP_CFG, nUpdatePeriod, "UpdatePeriod"),
     KW_INT(KW_NTP_CFG, nTimeZone, "TimeZone")}};

const BlockLayout kEncode{KW_BLOCK_ENCODE, sizeof(KW_ENCODE_CFG),
    {KW_INT(KW_ENCODE_CFG, nChannel, "Channel"), KW_TEXT(KW_ENCODE_CFG, szMainCompression, "MainCompression"),
     KW_TEXT(KW_ENCODE_CFG, szMainProfile, "MainProfile"), KW_INT(KW_ENCODE_CFG, nMainWidth, "MainWidth"),
     KW_INT(KW_ENCODE_CFG, nMainHeight, "MainHeight"), KW_INT(KW_ENCODE_CFG, nMainFPS, "MainFPS"),
     KW_INT(KW_ENCODE_CFG, nMainBitRateControl, "MainBitRateControl"),
     KW_INT(KW_ENCODE_CFG, nMainBitRate, "MainBitRate"), KW_INT(KW_ENCODE_CFG, nMainQuality, "MainQuality"),
     KW_INT(KW_ENCODE_CFG, bMainAudioEnable, "MainAudioEnable"),
     KW_TEXT(KW_ENCODE_CFG, szMainAudioCompression, "MainAudioCompression"),
     KW_INT(KW_ENCODE_CFG, nMainIFrameInterval, "MainIFrameInterval"),
     KW_INT(KW_ENCODE_CFG, bExtraVideoEnable, "ExtraVideoEnable"),
     KW_TEXT(KW_ENCODE_CFG, szExtraCompression, "ExtraCompression"),
     KW_TEXT(KW_ENCODE_CFG, szExtraProfile, "ExtraProfile"), KW_INT(KW_ENCODE_CFG, nExtraWidth, "ExtraWidth"),
     KW_INT(KW_ENCODE_CFG, nExtraHeight, "ExtraHeight"), KW_INT(KW_ENCODE_CFG, nExtraFPS, "ExtraFPS"),
     KW_INT(KW_ENCODE_CFG, nExtraBitRateControl, "ExtraBitRateControl"),
     KW_INT(KW_ENCODE_CFG, nExtraBitRate, "ExtraBitRate"), KW_INT(KW_ENCODE_CFG, nExtraQuality, "ExtraQuality"),
     KW_INT(KW_ENCODE_CFG, bExtraAudioEnable, "ExtraAudioEnable"),
     KW_TEXT(KW_ENCODE_CFG, szExtraAudioCompression, "ExtraAudioCompression"),
     KW_INT(KW_ENCODE_CFG, nExtraIFrameInterval, "ExtraIFrameInterval")}};

const BlockLayout kColorEntry{"", sizeof(KW_VIDEOCOLOR_ENTRY),
    {KW_SIZE(KW_VIDEOCOLOR_ENTRY, dwSize),
     FieldLayout{"", FieldKind::Size, offsetof(KW_VIDEOCOLOR_ENTRY, dwSectionSize), 32, nullptr, 0, -1},
     KW_INT(KW_VIDEOCOLOR_ENTRY, bSectionEnable, "SectionEnable"),
     KW_INT(KW_VIDEOCOLOR_ENTRY, nBeginHour, "BeginHour"), KW_INT(KW_VIDEOCOLOR_ENTRY, nBeginMinute, "BeginMinute"),
     KW_INT(KW_VIDEOCOLOR_ENTRY, nBeginSecond, "BeginSecond"), KW_INT(KW_VIDEOCOLOR_ENTRY, nEndHour, "EndHour"),
     KW_INT(KW_VIDEOCOLOR_ENTRY, nEndMinute, "EndMinute"), KW_INT(KW_VIDEOCOLOR_ENTRY, nEndSecond, "EndSecond"),
     KW_INT(KW_VIDEOCOLOR_ENTRY, nBrightness, "Brightness"), KW_INT(KW_VIDEOCOLOR_ENTRY, nContrast, "Contrast"),
     KW_INT(KW_VIDEOCOLOR_ENTRY, nSaturation, "Saturation"), KW_INT(KW_VIDEOCOLOR_ENTRY, nHue, "Hue"),
     KW_INT(KW_VIDEOCOLOR_ENTRY, nGain, "Gain"), KW_INT(KW_VIDEOCOLOR_ENTRY, nGamma, "Gamma"),
     KW_INT(KW_VIDEOCOLOR_ENTRY, nSharpness, "Sharpness")}};

const BlockLayout kVideoColor{KW_BLOCK_VIDEOCOLOR, sizeof(KW_VIDEOCOLOR_CFG),
    {KW_SIZE(KW_VIDEOCOLOR_CFG, dwSize), KW_INT(KW_VIDEOCOLOR_CFG, nChannel, "Channel"),
     FieldLayout{"Colors", FieldKind::Array, offsetof(KW_VIDEOCOLOR_CFG, stuColor), sizeof(KW_VIDEOCOLOR_ENTRY),
                 &kColorEntry, KW_VIDEOCOLOR_ENTRIES, -1}}};

const BlockLayout kVideoInOptions{KW_BLOCK_VIDEOIN_OPTIONS, sizeof(KW_VIDEOIN_OPTIONS_CFG),
    {KW_BYTE(KW_VIDEOIN_OPTIONS_CFG, byBacklight, "Backlight"),
     KW_BYTE(KW_VIDEOIN_OPTIONS_CFG, byDayNightColor, "DayNightColor"),
     KW_BYTE(KW_VIDEOIN_OPTIONS_CFG, byMirror, "Mirror"), KW_BYTE(KW_VIDEOIN_OPTIONS_CFG, byFlip, "Flip"),
     KW_BYTE(KW_VIDEOIN_OPTIONS_CFG, byRotate90, "Rotate90"),
     KW_BYTE(KW_VIDEOIN_OPTIONS_CFG, byInfraRed, "InfraRed"),
     KW_BYTE(KW_VIDEOIN_OPTIONS_CFG, byExposureMode, "ExposureMode"),
     KW_BYTE(KW_VIDEOIN_OPTIONS_CFG, byWideDynamicRange, "WideDynamicRange"),
     KW_BYTE(KW_VIDEOIN_OPTIONS_CFG, byGlareInhibition, "GlareInhibition")}};

int32_t ReadInt(const uint8_t* p)
{
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void WriteInt(uint8_t* p, int32_t v)
{
    std::memcpy(p, &v, sizeof v);
}

int32_t JsonInt(const Json::Value& v)
{
    if (v.isBool())
        return v.asBool() ? 1 : 0;
    if (v.isInt())
        return v.asInt();
    if (v.isUInt())
        return static_cast<int32_t>(v.asUInt());
    if (v.isDouble()) {
        const double d = v.asDouble();
        if (d >= -2147483648.0 && d <= 2147483647.0)
            return static_cast<int32_t>(d);
    }
    return 0;
}

void DecodeInto(const BlockLayout& layout, const Json::Value& object, uint8_t* record)
{
    for (const FieldLayout& f : layout.fields) {
        uint8_t* p = record + f.offset;
        if (f.kind == FieldKind::Size) {
            WriteInt(p, static_cast<int32_t>(f.size));
            continue;
        }
        const Json::Value* member = object.isObject() ? object.find(f.name, f.name + std::strlen(f.name)) : nullptr;
        const Json::Value value = member ? *member : Json::Value();
        switch (f.kind) {
        case FieldKind::Int32:
            WriteInt(p, JsonInt(value));
            break;
        case FieldKind::Byte:
            *p = static_cast<uint8_t>(JsonInt(value) & 0xFF);
            break;
        case FieldKind::Text:
            SetFieldText(reinterpret_cast<char*>(p), f.size, value.isString() ? value.asString() : std::string());
            break;
        case FieldKind::Object:
            DecodeInto(*f.sub, value, p);
            break;
        case FieldKind::Array: {
            const Json::ArrayIndex available = value.isArray() ? value.size() : 0;
            const int n = f.countOffset >= 0 ? static_cast<int>(std::min<Json::ArrayIndex>(
                                                   available, static_cast<Json::ArrayIndex>(f.count)))
                                             : f.count;
            if (f.countOffset >= 0)
                WriteInt(record + f.countOffset, n);
            for (int i = 0; i < n; ++i) {
                const Json::ArrayIndex ai = static_cast<Json::ArrayIndex>(i);
                DecodeInto(*f.sub, ai < available ? value[ai] : Json::Value(), p + f.size * static_cast<size_t>(i));
            }
            break;
        }
        case FieldKind::Size:
            break;
        }
    }
}

}  // namespace

const std::vector<const BlockLayout*>& AllBlocks()
{
    static const std::vector<const BlockLayout*> all{&kNetwork, &kAutoMaintain, &kLocales, &kNtp,
                                                     &kEncode,  &kVideoColor,   &kVideoInOptions};
    return all;
}

const BlockLayout* FindBlock(const std::string& name)
{
    for (const BlockLayout* b : AllBlocks())
        if (name == b->name)
            return b;
    return nullptr;
}

void DecodeRecord(const BlockLayout& layout, const Json::Value& object, uint8_t* record)
{
    std::memset(record, 0, layout.size);
    DecodeInto(layout, object, record);
}

Json::Value EncodeRecord(const BlockLayout& layout, const uint8_t* record)
{
    Json::Value object(Json::objectValue);
    for (const FieldLayout& f : layout.fields) {
        const uint8_t* p = record + f.offset;
        switch (f.kind) {
        case FieldKind::Size:
            break;
        case FieldKind::Int32:
            object[f.name] = ReadInt(p);
            break;
        case FieldKind::Byte:
            object[f.name] = static_cast<int>(*p);
            break;
        case FieldKind::Text:
            object[f.name] = FieldText(reinterpret_cast<const char*>(p), f.size);
            break;
        case FieldKind::Object:
            object[f.name] = EncodeRecord(*f.sub, p);
            break;
        case FieldKind::Array: {
            int n = f.count;
            if (f.countOffset >= 0) {
                n = ReadInt(record + f.countOffset);
                if (n < 0)
                    n = 0;
                if (n > f.count)
                    n = f.count;
            }
            Json::Value list(Json::arrayValue);
            for (int i = 0; i < n; ++i)
                list.append(EncodeRecord(*f.sub, p + f.size * static_cast<size_t>(i)));
            object[f.name] = list;
            break;
        }
        }
    }
    return object;
}

bool ParseBlockText(const char* text, size_t maxLen, Json::Value* object)
{
    if (!text)
        return false;
    const size_t len = strnlen(text, maxLen);
    if (len >= maxLen)
        return false;  // not terminated within the buffer
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    try {
        if (!reader->parse(text, text + len, &value, &errors) || !value.isObject())
            return false;
    } catch (const std::exception&) {
        return false;  // nesting deeper than the reader allows
    }
    if (object)
        *object = value;
    return true;
}

std::string WriteBlockText(const Json::Value& object)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, object);
}

}  // namespace kwsdk
