// How an address range is cut into the chunks of 255 addresses that run on their own threads.
#include "Main/CSearchDevLogic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

struct RangeCase {
    const char* name;
    const char* start;
    int count;
    std::vector<CSearchDevLogic::Chunk> chunks;
};

TEST(SearchRangeTest, RangeIsCutIntoChunksOf255)
{
    const RangeCase cases[] = {
        {"one chunk", "192.168.1.1", 255, {{"192.168.1.1", 255}}},
        {"one more", "192.168.1.1", 256, {{"192.168.1.1", 255}, {"192.168.2.0", 1}}},
        {"dialog maximum", "10.0.0.0", 1000,
         {{"10.0.0.0", 255}, {"10.0.0.255", 255}, {"10.0.1.254", 255}, {"10.0.2.253", 235}}},
        {"carry over two octets", "192.168.1.250", 10, {{"192.168.1.250", 10}}},
        {"ends at the last address", "255.255.255.250", 20, {{"255.255.255.250", 6}}},
        {"nothing to search", "192.168.1.1", 0, {}},
        {"negative count", "192.168.1.1", -5, {}},
        {"not an address", "192.168.1", 10, {}},
        {"octet too large", "192.168.1.300", 10, {}},
        {"trailing text", "192.168.1.1x", 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto chunks = CSearchDevLogic::SplitRange(c.start, c.count);
        ASSERT_EQ(chunks.size(), c.chunks.size());
        for (size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i].startIP, c.chunks[i].startIP) << i;
            EXPECT_EQ(chunks[i].count, c.chunks[i].count) << i;
        }
    }
}

TEST(SearchRangeTest, RequestHoldsTheChunkAndTheNextStart)
{
    struct Case {
        const char* name;
        CSearchDevLogic::Chunk chunk;
        std::vector<std::string> slots;  // every non-empty slot
    };
    const Case cases[] = {
        {"wraps into the next subnet", {"192.168.1.250", 10},
         {"192.168.1.250", "192.168.1.251", "192.168.1.252", "192.168.1.253", "192.168.1.254", "192.168.1.255",
          "192.168.2.0", "192.168.2.1", "192.168.2.2", "192.168.2.3", "192.168.2.4"}},
        {"last address has no next", {"255.255.255.254", 2}, {"255.255.255.254", "255.255.255.255"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto req = std::make_unique<IPLIST_SCAN_REQ>();
        std::memset(req.get(), 0x5A, sizeof(IPLIST_SCAN_REQ));
        CSearchDevLogic::FillScanRequest(c.chunk, *req);
        EXPECT_EQ(req->dwSize, 16392u);
        EXPECT_EQ(req->nIpNum, c.chunk.count);
        for (size_t k = 0; k < static_cast<size_t>(KW_IPLIST_SLOTS); ++k) {
            const std::string slot(req->szIPs[k], strnlen(req->szIPs[k], 64));
            EXPECT_EQ(slot, k < c.slots.size() ? c.slots[k] : std::string()) << k;
            EXPECT_EQ(req->szIPs[k][63], '\0') << k;
        }
    }
}

}  // namespace
