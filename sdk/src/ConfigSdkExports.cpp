// kwconfigsdk: converts named blocks between their text form and their records.
#include "sdk/include/KwSdkApi.h"
#include "sdk/src/BlockCodec.h"
#include "sdk/src/SdkText.h"

#include <cstring>

namespace {

BOOL ParseData(const char* szCommand, char* szInBuffer, void* lpOutBuffer, DWORD dwOutBufferSize, void* pReserved)
{
    if (!szCommand || !szInBuffer || !lpOutBuffer)
        return FALSE;
    const kwsdk::BlockLayout* layout = kwsdk::FindBlock(kwsdk::FieldTextOf(szCommand));
    if (!layout || dwOutBufferSize < layout->size)
        return FALSE;
    Json::Value object;
    if (!kwsdk::ParseBlockText(szInBuffer, KW_BLOCK_TEXT_MAX, &object))
        return FALSE;
    kwsdk::DecodeRecord(*layout, object, static_cast<uint8_t*>(lpOutBuffer));
    if (pReserved)
        *static_cast<int*>(pReserved) = static_cast<int>(layout->size);
    return TRUE;
}

BOOL PacketData(const char* szCommand, void* lpInBuffer, DWORD dwInBufferSize, char* szOutBuffer,
                DWORD dwOutBufferSize)
{
    if (!szCommand || !lpInBuffer || !szOutBuffer || dwOutBufferSize == 0)
        return FALSE;
    const kwsdk::BlockLayout* layout = kwsdk::FindBlock(kwsdk::FieldTextOf(szCommand));
    if (!layout || dwInBufferSize < layout->size)
        return FALSE;
    const std::string text =
        kwsdk::WriteBlockText(kwsdk::EncodeRecord(*layout, static_cast<const uint8_t*>(lpInBuffer)));
    if (text.size() + 1 > dwOutBufferSize)
        return FALSE;
    std::memcpy(szOutBuffer, text.c_str(), text.size() + 1);
    return TRUE;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void* KwGetProcByOrdinal(int ordinal)
{
    switch (ordinal) {
    case KWCFG_PARSE_DATA:
        return reinterpret_cast<void*>(static_cast<PFN_KW_ParseData>(&ParseData));
    case KWCFG_PACKET_DATA:
        return reinterpret_cast<void*>(static_cast<PFN_KW_PacketData>(&PacketData));
    default:
        return nullptr;
    }
}
