// The QOM program takes the QOM upgrade rules from its family record.
#include "Upgrade/UpgradeFamilyRules.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

TEST(QOMUpgradeRules, TheQOMProgramTakesAnyFileOfTwoBytesAndWaitsForEveryFile)
{
    const CUpgradeFamilyRules& rules = UpgradeFamilyRules();
    EXPECT_FALSE(rules.bCheckSignature);
    EXPECT_TRUE(rules.bTransferringUntilSent);
    EXPECT_EQ(rules.nUpgradeBtnWidth, 85);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        const char* content;
        FirmwareFileCheck expected;
    } cases[] = {{"ab.bin", "AB", FIRMWARE_OK}, {"uk.bin", "UK", FIRMWARE_OK}, {"one.bin", "K", FIRMWARE_TOO_SHORT}};
    for (const auto& c : cases) {
        const std::string path = dir.filePath(c.name).toStdString();
        std::ofstream(path, std::ios::binary) << c.content;
        EXPECT_EQ(CheckFirmwareFile(path), c.expected) << c.name;
    }
}
