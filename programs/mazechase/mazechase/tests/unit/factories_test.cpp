/*
 * Checks the strategy-version registry through its free functions. Numbers outside the versions
 * give null agents, an empty label and "not available". Version 0 is the random one and builds
 * both agents. Each available version below VersionCount builds a ghost and a player and has a
 * label of 1 to 17 characters. Registration refuses bad numbers, a taken number and an over-long
 * label. Agents are held in unique_ptr so each one made is freed when the test ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "factories.h"

TEST(Factories, NumbersOutsideTheVersionsGiveNothing) {
    // Below zero, just past the highest version the registration test probes, and far out: each
    // must give nothing rather than an agent or a label.
    for (int version : {-1, 12, 1000}) {
        EXPECT_EQ(CreateFantome(version), nullptr) << version;
        EXPECT_EQ(CreateGobbix(version), nullptr) << version;
        EXPECT_EQ(VersionName(version), "") << version;
        EXPECT_FALSE(VersionAvailable(version)) << version;
    }
}

TEST(Factories, VersionZeroIsTheRandomOne) {
    EXPECT_EQ(VersionName(0), "Aléatoire");
    std::unique_ptr<Fantome> ghost(CreateFantome(0));
    std::unique_ptr<Gobbix> player(CreateGobbix(0));
    EXPECT_NE(ghost, nullptr);
    EXPECT_NE(player, nullptr);
}

TEST(Factories, EveryRegisteredVersionMakesBothAgentsAndHasAShortLabel) {
    for (int version = 0; version < VersionCount; ++version) {
        if (!VersionAvailable(version)) continue;
        std::unique_ptr<Fantome> ghost(CreateFantome(version));
        std::unique_ptr<Gobbix> player(CreateGobbix(version));
        EXPECT_NE(ghost, nullptr) << version;
        EXPECT_NE(player, nullptr) << version;
        const std::string& label = VersionName(version);
        size_t characters = 0;
        // Counts UTF-8 characters, not bytes: continuation bytes have 10 as their top two bits and
        // are skipped, so "Aléatoire" counts 9 though é takes two bytes.
        for (unsigned char c : label)
            if ((c & 0xC0) != 0x80) ++characters;
        EXPECT_GT(characters, 0u) << version;
        EXPECT_LE(characters, 17u) << version;
    }
}

namespace {
// Agents that always answer their own cell; they exist only so registration has makers to receive.
struct StillGhost : Fantome {
    void Init(const Plan&) override {}
    Position Play(int x, int y, int, const View&) override { return Position(x, y); }
};
struct StillPlayer : Gobbix {
    void Init(const Plan&) override {}
    Position Play(int x, int y, int, const View&) override { return Position(x, y); }
};
}  // namespace

TEST(Factories, RegistrationRefusesBadNumbersLongLabelsAndDuplicates) {
    auto ghost = []() -> Fantome* { return new StillGhost; };
    auto player = []() -> Gobbix* { return new StillPlayer; };
    // One reason per call: 12 and -1 are out of range, 0 is already taken, and the 11th label has
    // 21 characters, past the 17 allowed.
    EXPECT_FALSE(RegisterStrategyVersion(12, "Trop loin", ghost, player));
    EXPECT_FALSE(RegisterStrategyVersion(-1, "Trop bas", ghost, player));
    EXPECT_FALSE(RegisterStrategyVersion(0, "Encore zéro", ghost, player));
    EXPECT_FALSE(RegisterStrategyVersion(11, "Un nom bien trop long", ghost, player));
    // The refused calls must have left version 0 and 12 as they were.
    EXPECT_EQ(VersionName(0), "Aléatoire");
    EXPECT_FALSE(VersionAvailable(12));
}
