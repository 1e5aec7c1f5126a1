// A configuration profile: an XML file of device settings for the profile-driven operations of
// the configuration worker, and the merge of its encoding values into the JSON reply of the
// device's web-configuration channel. Read-only after construction; used on loop 3.
#pragma once

#include "SysConfig/ConfigProfileRecords.h"

#include <tinyxml2.h>

#include <string>

class CConfigProfile {
public:
    static constexpr int kReplySize = 10240;

    // Loads the file when it opens for reading; otherwise the document stays empty.
    explicit CConfigProfile(std::string path);

    // The "enable" attribute of a top-level element; 0 when the element or attribute is missing.
    int GetEnable(const wchar_t* element) const;
    int ReadTimeFormat(int* dstEnable, int* dateFormat) const;
    int ReadDST(int* startMonth, int* startTime, int* startDay, int* endMonth, int* endTime, int* endDay) const;
    int ReadNTP(std::string* domainName, int* timeZone) const;
    int ReadIFrameInterval(int* mainInterval, int* extraInterval) const;
    int ReadVideoColor(const wchar_t* element, const wchar_t* child, PROFILE_VIDEO_COLOR* values) const;
    int ReadBLCMode(const wchar_t* element, const wchar_t* child, PROFILE_BLC_MODE* values) const;
    int ReadDayNightMode(const wchar_t* element, const wchar_t* child, PROFILE_DAY_NIGHT* values) const;
    int ReadEncode(const wchar_t* element, const wchar_t* child, PROFILE_ENCODE* values) const;
    // The first element's name, at most len units with a terminator; 0, or -1 without an element.
    int GetRootName(wchar_t* dst, int len) const;
    // The path's last part up to ".xml"; returns 0.
    int GetFileTitle(wchar_t* dst, int len) const;
    bool IsValid() const;
    int ReadAll(PROFILE_SUMMARY* summary) const;
    // Merges the encoding attributes of element/child into the JSON text in reply (kReplySize
    // bytes). False, and reply unchanged, when the element is missing, the reply is no JSON or
    // not of the encode table's shape, or a stream index the profile names is not in the
    // reply's stream list. Never throws.
    bool MergeEncodeIntoReply(const wchar_t* element, const wchar_t* child, char* reply,
                              int extraOnlyWhenEnabled) const;

    bool IsLoaded() const { return !m_strPath.empty(); }

private:
    const tinyxml2::XMLElement* TopElement(const char* name) const;
    const tinyxml2::XMLElement* ChildOf(const char* element, const char* child) const;

    tinyxml2::XMLDocument m_doc;
    std::string m_strPath;
};
