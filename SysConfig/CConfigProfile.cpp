#include "SysConfig/CConfigProfile.h"

#include "SysConfig/WebConfigRequest.h"
#include "runtime/CVXStreamConvert.h"

#include <cstdio>
#include <cstring>

using VX_SOFT_BASE::CVXStreamConvert;

namespace {

std::string Narrow(const wchar_t* text)
{
    if (!text)
        return std::string();
    CVXStreamConvert convert(text, CP_UTF8);
    return convert.GetStdString();
}

std::wstring Widen(const std::string& text, UINT codePage)
{
    CVXStreamConvert convert(text.c_str(), codePage);
    return convert.GetStdWString();
}

void CopyWide(wchar_t* dst, int len, const std::wstring& text)
{
    if (!dst || len <= 0)
        return;
    const size_t n = text.size() < static_cast<size_t>(len - 1) ? text.size() : static_cast<size_t>(len - 1);
    std::wmemcpy(dst, text.data(), n);
    dst[n] = L'\0';
}

// Reads an int attribute into *out when it exists; true when it did.
bool IntAttr(const tinyxml2::XMLElement* e, const char* name, int* out)
{
    return e->QueryIntAttribute(name, out) == tinyxml2::XML_SUCCESS;
}

void ByteAttr(const tinyxml2::XMLElement* e, const char* name, uint8_t* out)
{
    int v = 0;
    if (IntAttr(e, name, &v))
        *out = static_cast<uint8_t>(v & 0xFF);
}

template <size_t N>
void TextAttr(const tinyxml2::XMLElement* e, const char* name, char (&out)[N])
{
    if (const char* v = e->Attribute(name)) {
        std::memset(out, 0, N);
        std::strncpy(out, v, N - 1);
    }
}

void SplitCodec(const std::string& mode, std::string* compression, std::string* profile)
{
    *profile = std::string();
    if (mode == "H.264") {
        *compression = "H.264";
        *profile = "Main";
    } else if (mode == "H.264B") {
        *compression = "H.264";
        *profile = "Baseline";
    } else if (mode == "H.264H") {
        *compression = "H.264";
        *profile = "High";
    } else {
        *compression = mode;
    }
}

// The video members of one stream, from the attributes named with prefix ("MStreamN" / "EStreamN").
void MergeVideo(const tinyxml2::XMLElement* e, const std::string& prefix, bool withCodec, Json::Value& video)
{
    if (withCodec) {
        if (const char* mode = e->Attribute((prefix + "CodeMode").c_str())) {
            std::string compression, profile;
            SplitCodec(mode, &compression, &profile);
            video["Compression"] = compression;
            if (!profile.empty())
                video["Profile"] = profile;
        }
    }
    int v = 0;
    if (IntAttr(e, (prefix + "FrameRate").c_str(), &v))
        video["FPS"] = v;
    if (IntAttr(e, (prefix + "BitRateControl").c_str(), &v))
        video["BitRateControl"] = v == 0 ? "CBR" : "VBR";
    if (IntAttr(e, (prefix + "ImageQuality").c_str(), &v))
        video["Quality"] = v;
    if (IntAttr(e, (prefix + "BitRate").c_str(), &v))
        video["BitRate"] = v;
    if (IntAttr(e, (prefix + "Height").c_str(), &v))
        video["Height"] = v;
    if (IntAttr(e, (prefix + "Width").c_str(), &v))
        video["Width"] = v;
}

}  // namespace

CConfigProfile::CConfigProfile(std::string path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return;
    m_doc.LoadFile(file);
    std::fclose(file);
    m_strPath = std::move(path);
}

const tinyxml2::XMLElement* CConfigProfile::TopElement(const char* name) const
{
    if (const tinyxml2::XMLElement* e = m_doc.FirstChildElement(name))
        return e;
    // Profiles that nest their sections in the kind element are read the same way.
    if (const tinyxml2::XMLElement* root = m_doc.FirstChildElement())
        return root->FirstChildElement(name);
    return nullptr;
}

const tinyxml2::XMLElement* CConfigProfile::ChildOf(const char* element, const char* child) const
{
    const tinyxml2::XMLElement* top = TopElement(element);
    return top ? top->FirstChildElement(child) : nullptr;
}

int CConfigProfile::GetEnable(const wchar_t* element) const
{
    const tinyxml2::XMLElement* e = TopElement(Narrow(element).c_str());
    int enable = 0;
    if (!e || !IntAttr(e, "enable", &enable))
        return 0;
    return enable;
}

int CConfigProfile::ReadTimeFormat(int* dstEnable, int* dateFormat) const
{
    const tinyxml2::XMLElement* e = ChildOf("Romania", "TimeFormat");
    if (!e)
        return 0;
    IntAttr(e, "DSTEnable", dstEnable);
    IntAttr(e, "DateFormat", dateFormat);
    return 1;
}

int CConfigProfile::ReadDST(int* startMonth, int* startTime, int* startDay, int* endMonth, int* endTime,
                            int* endDay) const
{
    const tinyxml2::XMLElement* e = ChildOf("Romania", "DST");
    if (!e)
        return 0;
    IntAttr(e, "StartMonth", startMonth);
    IntAttr(e, "StartTime", startTime);
    IntAttr(e, "StartDay", startDay);
    IntAttr(e, "EndMonth", endMonth);
    IntAttr(e, "EndTime", endTime);
    IntAttr(e, "EndDay", endDay);
    return 1;
}

int CConfigProfile::ReadNTP(std::string* domainName, int* timeZone) const
{
    const tinyxml2::XMLElement* e = ChildOf("Romania", "NTP");
    if (!e)
        return 0;
    const char* name = e->Attribute("DomainName");
    *domainName = name ? name : "";
    IntAttr(e, "TimeZone", timeZone);
    return 1;
}

int CConfigProfile::ReadIFrameInterval(int* mainInterval, int* extraInterval) const
{
    const tinyxml2::XMLElement* e = ChildOf("IntervalI", "IFrameInterval");
    if (!e)
        return 0;
    IntAttr(e, "IFrameIntervalM", mainInterval);
    IntAttr(e, "IFrameIntervalE", extraInterval);
    return 1;
}

int CConfigProfile::ReadVideoColor(const wchar_t* element, const wchar_t* child, PROFILE_VIDEO_COLOR* v) const
{
    const tinyxml2::XMLElement* e = ChildOf(Narrow(element).c_str(), Narrow(child).c_str());
    if (!e || !v)
        return 0;
    IntAttr(e, "id", &v->nId);
    IntAttr(e, "ColorMode", &v->nColorMode);
    IntAttr(e, "Brightness", &v->nBrightness);
    IntAttr(e, "Contrast", &v->nContrast);
    IntAttr(e, "Hue", &v->nHue);
    IntAttr(e, "Saturation", &v->nSaturation);
    return 1;
}

int CConfigProfile::ReadBLCMode(const wchar_t* element, const wchar_t* child, PROFILE_BLC_MODE* v) const
{
    const tinyxml2::XMLElement* e = ChildOf(Narrow(element).c_str(), Narrow(child).c_str());
    if (!e || !v)
        return 0;
    IntAttr(e, "id", &v->nId);
    ByteAttr(e, "Backlight", &v->byBacklight);
    ByteAttr(e, "WideDynamicRange", &v->byWideDynamicRange);
    ByteAttr(e, "GlareInhibition", &v->byGlareInhibition);
    return 1;
}

int CConfigProfile::ReadDayNightMode(const wchar_t* element, const wchar_t* child, PROFILE_DAY_NIGHT* v) const
{
    const tinyxml2::XMLElement* e = ChildOf(Narrow(element).c_str(), Narrow(child).c_str());
    if (!e || !v)
        return 0;
    IntAttr(e, "id", &v->nId);
    ByteAttr(e, "DayNight", &v->byDayNight);
    return 1;
}

int CConfigProfile::ReadEncode(const wchar_t* element, const wchar_t* child, PROFILE_ENCODE* v) const
{
    const tinyxml2::XMLElement* e = ChildOf(Narrow(element).c_str(), Narrow(child).c_str());
    if (!e || !v)
        return 0;
    IntAttr(e, "MStreamNType", &v->nMStreamNType);
    IntAttr(e, "MStreamNHeight", &v->nMStreamNHeight);
    IntAttr(e, "MStreamNWidth", &v->nMStreamNWidth);
    IntAttr(e, "MStreamNFrameRate", &v->nMStreamNFrameRate);
    IntAttr(e, "MStreamNBitRateControl", &v->nMStreamNBitRateControl);
    IntAttr(e, "MStreamNImageQuality", &v->nMStreamNImageQuality);
    IntAttr(e, "MStreamNBitRate", &v->nMStreamNBitRate);
    IntAttr(e, "MVideoStandard", &v->nMVideoStandard);
    IntAttr(e, "MAudioEnable", &v->nMAudioEnable);
    IntAttr(e, "EStreamNType", &v->nEStreamNType);
    IntAttr(e, "EStreamNHeight", &v->nEStreamNHeight);
    IntAttr(e, "EStreamNWidth", &v->nEStreamNWidth);
    IntAttr(e, "EStreamNFrameRate", &v->nEStreamNFrameRate);
    IntAttr(e, "EStreamNBitRateControl", &v->nEStreamNBitRateControl);
    IntAttr(e, "EStreamNImageQuality", &v->nEStreamNImageQuality);
    IntAttr(e, "EStreamNBitRate", &v->nEStreamNBitRate);
    IntAttr(e, "EVideoStandard", &v->nEVideoStandard);
    IntAttr(e, "EStreamMEnable", &v->nEStreamMEnable);
    IntAttr(e, "EAudioEnable", &v->nEAudioEnable);
    TextAttr(e, "MStreamNCodeMode", v->szMStreamNCodeMode);
    TextAttr(e, "EStreamNCodeMode", v->szEStreamNCodeMode);
    TextAttr(e, "MAudioEncode", v->szMAudioEncode);
    TextAttr(e, "EAudioEncode", v->szEAudioEncode);
    return 1;
}

int CConfigProfile::GetRootName(wchar_t* dst, int len) const
{
    const tinyxml2::XMLElement* root = m_doc.FirstChildElement();
    if (!root)
        return -1;
    CopyWide(dst, len, Widen(root->Name(), CP_UTF8));
    return 0;
}

int CConfigProfile::GetFileTitle(wchar_t* dst, int len) const
{
    const size_t slash = m_strPath.rfind('/');
    std::string title = slash == std::string::npos ? m_strPath : m_strPath.substr(slash + 1);
    const size_t ext = title.find(".xml");
    if (ext != std::string::npos)
        title.resize(ext);
    CopyWide(dst, len, Widen(title, CP_ACP));
    return 0;
}

bool CConfigProfile::IsValid() const
{
    const tinyxml2::XMLElement* root = m_doc.FirstChildElement();
    if (!root)
        return false;
    const std::string kind = root->Name();
    if (kind != "IPC" && kind != "NVR" && kind != "DVR" && kind != "SD")
        return false;
    for (const char* name : {"VideoColor", "BLCMode", "DayNightMode", "Encode", "PcSyn"})
        if (!TopElement(name))
            return false;
    return true;
}

int CConfigProfile::ReadAll(PROFILE_SUMMARY* summary) const
{
    if (!summary)
        return 0;
    GetFileTitle(summary->szTitle, 129);
    GetRootName(summary->szRootName, 128);
    const int ok = ReadDayNightMode(L"DayNightMode", L"Channel", &summary->stDayNight) &&
                   ReadBLCMode(L"BLCMode", L"Channel", &summary->stBLCMode) &&
                   ReadVideoColor(L"VideoColor", L"Channel", &summary->stVideoColor) &&
                   ReadEncode(L"Encode", L"Channel", &summary->stEncode);
    return ok ? 1 : 0;
}

namespace {

// The object member name of value, made when missing; null when value is no object or the
// member is there but no object. Never throws.
Json::Value* ObjectMember(Json::Value& value, const char* name)
{
    if (!value.isObject())
        return nullptr;
    const bool present = value.find(name, name + std::strlen(name)) != nullptr;
    Json::Value& member = value[name];
    if (!present)
        member = Json::Value(Json::objectValue);
    return member.isObject() ? &member : nullptr;
}

// Entry index of the array table[name] as the reply has it, an object; null when the array,
// the entry or the object is missing. The device lists its streams; no entry is made.
Json::Value* StreamEntry(Json::Value& table, const char* name, int index)
{
    const Json::Value* streams = table.find(name, name + std::strlen(name));
    if (!streams || !streams->isArray() || index < 0 || static_cast<Json::ArrayIndex>(index) >= streams->size())
        return nullptr;
    Json::Value& entry = table[name][static_cast<Json::ArrayIndex>(index)];
    if (entry.isNull())
        entry = Json::Value(Json::objectValue);
    return entry.isObject() ? &entry : nullptr;
}

}  // namespace

bool CConfigProfile::MergeEncodeIntoReply(const wchar_t* element, const wchar_t* child, char* reply,
                                          int extraOnlyWhenEnabled) const
{
    const tinyxml2::XMLElement* e = ChildOf(Narrow(element).c_str(), Narrow(child).c_str());
    if (!e || !reply)
        return false;
    reply[kReplySize - 1] = '\0';
    Json::Value root;
    if (!ParseJson(reply, &root) || !root.isObject())
        return false;
    // The device's reply is outside input: every member is checked before it is used, and a
    // reply of another shape changes nothing.
    Json::Value* params = ObjectMember(root, "params");
    Json::Value* table = params ? ObjectMember(*params, "table") : nullptr;
    if (!table)
        return false;

    int mainType = 0;
    const bool hasMainType = IntAttr(e, "MStreamNType", &mainType);
    Json::Value* main = StreamEntry(*table, "MainFormat", mainType);
    Json::Value* mainVideo = main ? ObjectMember(*main, "Video") : nullptr;
    if (!mainVideo)
        return false;
    const char* mainAudioCodec = e->Attribute("MAudioEncode");
    Json::Value* mainAudio = nullptr;
    if (mainAudioCodec && *mainAudioCodec && !(mainAudio = ObjectMember(*main, "Audio")))
        return false;

    int extraType = 0;
    const bool hasExtra = IntAttr(e, "EStreamNType", &extraType);
    Json::Value* extra = nullptr;
    Json::Value* extraVideo = nullptr;
    Json::Value* extraAudio = nullptr;
    const char* extraAudioCodec = e->Attribute("EAudioEncode");
    if (hasExtra) {
        extra = StreamEntry(*table, "ExtraFormat", extraType);
        extraVideo = extra ? ObjectMember(*extra, "Video") : nullptr;
        if (!extraVideo)
            return false;
        if (extraAudioCodec && *extraAudioCodec && !(extraAudio = ObjectMember(*extra, "Audio")))
            return false;
    }

    MergeVideo(e, "MStreamN", hasMainType, *mainVideo);
    int v = 0;
    if (IntAttr(e, "MAudioEnable", &v))
        (*main)["AudioEnable"] = v != 0;
    if (mainAudio)
        (*mainAudio)["Compression"] = mainAudioCodec;

    if (hasExtra) {
        int enabled = 0;
        if (IntAttr(e, "EStreamMEnable", &enabled))
            (*extra)["VideoEnable"] = enabled != 0;
        if (extraOnlyWhenEnabled == 0 || enabled != 0)
            MergeVideo(e, "EStreamN", true, *extraVideo);
        if (IntAttr(e, "EAudioEnable", &v))
            (*extra)["AudioEnable"] = v != 0;
        if (extraAudio)
            (*extraAudio)["Compression"] = extraAudioCodec;
    }

    const std::string text = WriteCompactJson(root);
    std::memset(reply, 0, kReplySize);
    std::memcpy(reply, text.data(), text.size() < kReplySize - 1 ? text.size() : kReplySize - 1);
    return true;
}
