// The firmware file check: signature of the first two bytes, short and unreadable files, and
// the family without a signature test.
#include "Upgrade/UpgradeFamilyRules.h"
#include "Upgrade/tests/UpgradeTestSupport.h"
#include "variant/tests/ScopedFamily.h"

#include <gtest/gtest.h>

namespace {

struct HeaderCase {
    const char* name;
    std::string head;
    FirmwareFileCheck expected;
};

TEST(FirmwareFile, SignatureOfTheFirstTwoBytes)
{
    const HeaderCase cases[] = {
        {"KW", "KW", FIRMWARE_OK},
        {"PK (zip)", "PK", FIRMWARE_OK},
        {"U and a byte that does not count", "UX", FIRMWARE_OK},
        {"U and a NUL", std::string("U\0", 2), FIRMWARE_OK},
        {"C0 80", "\xC0\x80", FIRMWARE_OK},
        {"U and K: the K counts", "UK", FIRMWARE_BAD_SIGNATURE},
        {"U and W: the W counts", "UW", FIRMWARE_BAD_SIGNATURE},
        {"U and 80", "U\x80", FIRMWARE_BAD_SIGNATURE},
        {"KW reversed", "WK", FIRMWARE_BAD_SIGNATURE},
        {"lower-case kw", "kw", FIRMWARE_BAD_SIGNATURE},
        {"A and B", "AB", FIRMWARE_BAD_SIGNATURE},
        {"K alone before another byte", "KX", FIRMWARE_BAD_SIGNATURE},
        {"C0 and another byte", "\xC0\x81", FIRMWARE_BAD_SIGNATURE},
        {"C0 and K", "\xC0K", FIRMWARE_BAD_SIGNATURE},
        {"one byte", "K", FIRMWARE_TOO_SHORT},
        {"empty", "", FIRMWARE_TOO_SHORT},
    };
    for (const HeaderCase& c : cases) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.head.data());
        EXPECT_EQ(CheckFirmwareHeader(bytes, c.head.size(), true), c.expected) << c.name;
        // Without the signature test every header of two bytes or more is taken.
        EXPECT_EQ(CheckFirmwareHeader(bytes, c.head.size(), false),
                  c.head.size() < 2 ? FIRMWARE_TOO_SHORT : FIRMWARE_OK)
            << c.name;
    }
}

TEST(FirmwareFile, FilesAreReadFromTheirStart)
{
    struct FileCase {
        const char* name;
        std::string head;
        size_t size;
        FirmwareFileCheck zel;
        FirmwareFileCheck qom;
    };
    const FileCase cases[] = {
        {"big.bin", "KW", 300000, FIRMWARE_OK, FIRMWARE_OK},
        {"zip.bin", "PK", 4, FIRMWARE_OK, FIRMWARE_OK},
        {"two.bin", "\xC0\x80", 2, FIRMWARE_OK, FIRMWARE_OK},
        {"other.bin", "AB", 1000, FIRMWARE_BAD_SIGNATURE, FIRMWARE_OK},
        {"one.bin", "K", 1, FIRMWARE_TOO_SHORT, FIRMWARE_TOO_SHORT},
        {"empty.bin", "", 0, FIRMWARE_TOO_SHORT, FIRMWARE_TOO_SHORT},
    };
    for (const FileCase& c : cases) {
        const std::string path = upgradetest::MakeFile(c.name, c.head, c.size);
        EXPECT_EQ(CheckFirmwareFile(path, true), c.zel) << c.name;
        EXPECT_EQ(CheckFirmwareFile(path, false), c.qom) << c.name;
    }
    EXPECT_EQ(CheckFirmwareFile("/nonexistent/firmware.bin", true), FIRMWARE_OPEN_FAILED);
    EXPECT_EQ(CheckFirmwareFile("/nonexistent/firmware.bin", false), FIRMWARE_OPEN_FAILED);
}

TEST(FirmwareFile, TheFamilyRulesDecideTheCheck)
{
    const std::string path = upgradetest::MakeFile("ab.bin", "AB", 16);
    EXPECT_EQ(CheckFirmwareFile(path), FIRMWARE_BAD_SIGNATURE);
    {
        CFamilyRecord qomUpgrade = Family();
        qomUpgrade.upgrade = QOMFamily().upgrade;
        CScopedFamily family(qomUpgrade);
        EXPECT_EQ(CheckFirmwareFile(path), FIRMWARE_OK);
    }
    EXPECT_EQ(CheckFirmwareFile(path), FIRMWARE_BAD_SIGNATURE);
}

} // namespace
