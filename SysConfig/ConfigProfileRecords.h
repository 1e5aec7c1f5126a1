// Value records read from a configuration profile and handed to the profile-driven settings.
#pragma once

#include <cstdint>

struct PROFILE_VIDEO_COLOR {
    int32_t nId;
    int32_t nColorMode;
    int32_t nBrightness;
    int32_t nContrast;
    int32_t nHue;
    int32_t nSaturation;
};
static_assert(sizeof(PROFILE_VIDEO_COLOR) == 24, "video-colour values are six int32");

struct PROFILE_BLC_MODE {
    int32_t nId;
    uint8_t byBacklight;
    uint8_t byWideDynamicRange;
    uint8_t byGlareInhibition;
};

struct PROFILE_DAY_NIGHT {
    int32_t nId;
    uint8_t byDayNight;
};

struct PROFILE_ENCODE {
    int32_t nMStreamNType;
    int32_t nMStreamNHeight;
    int32_t nMStreamNWidth;
    int32_t nMStreamNFrameRate;
    int32_t nMStreamNBitRateControl;
    int32_t nMStreamNImageQuality;
    int32_t nMStreamNBitRate;
    int32_t nMVideoStandard;
    int32_t nMAudioEnable;
    int32_t nEStreamNType;
    int32_t nEStreamNHeight;
    int32_t nEStreamNWidth;
    int32_t nEStreamNFrameRate;
    int32_t nEStreamNBitRateControl;
    int32_t nEStreamNImageQuality;
    int32_t nEStreamNBitRate;
    int32_t nEVideoStandard;
    int32_t nEStreamMEnable;
    int32_t nEAudioEnable;
    char szMStreamNCodeMode[50];
    char szEStreamNCodeMode[50];
    char szMAudioEncode[50];
    char szEAudioEncode[50];
};
static_assert(sizeof(PROFILE_ENCODE) == 276, "encoding values are 276 bytes");

// Everything a profile holds for one device kind.
struct PROFILE_SUMMARY {
    wchar_t szTitle[129];
    wchar_t szRootName[128];
    PROFILE_VIDEO_COLOR stVideoColor;
    PROFILE_BLC_MODE stBLCMode;
    PROFILE_DAY_NIGHT stDayNight;
    PROFILE_ENCODE stEncode;
};
