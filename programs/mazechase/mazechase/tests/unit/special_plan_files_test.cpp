// A plan file that is no regular file: the game says why in one line and is
// not played, as for a missing plan, and never waits on a named pipe or reads
// /dev/zero without end (the menu would freeze).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine.h"
#include "engine_harness.h"
#include "plan_fixtures.h"
#include "special_files.h"

namespace {

std::string ShippedPlanText() {
    std::ifstream in(ShippedPlanFile());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a displayed game started on this plan file prints, and what it
// returns; a game that starts is stopped by Escape at its first tick.
std::string GameOn(const std::string& planFile) {
    RecordingHost host;
    host.escapeAtTick = 1;
    long long score = 0;
    int levels = 0;
    try {
        const int result = PlayGame(score, levels, planFile.c_str(), true, true, false, 0, 1, 1, host);
        return host.out.str() + "returned " + std::to_string(result);
    } catch (int) {
        return host.out.str() + "escaped";
    }
}

}  // namespace

TEST(SpecialPlanFiles, AreRefusedAtOnceLikeAMissingPlan) {
    unit_support::SpecialFiles files(ShippedPlanText());
    // The shipped plan reads and plays there when nothing is in the way.
    ASSERT_EQ(unit_support::ReadInChild([&] { return GameOn(ShippedPlanFile()); }), "Aborting ...escaped");
    const std::string cannotOpen = "impossible d'ouvrir le plan ";
    for (const unit_support::SpecialFile& c : files.Cases()) {
        std::string line = cannotOpen + c.path;
        if (c.what == "a folder") line = "le plan " + c.path + " est un dossier, pas un fichier";
        if (c.what == "a named pipe" || c.what == "a link to /dev/zero")
            line = "le plan " + c.path + " n'est pas un fichier ordinaire";
        EXPECT_EQ(unit_support::ReadInChild(c, GameOn),
                  "Partie impossible : " + line + "\nreturned -1")
            << c.what;
    }
}
