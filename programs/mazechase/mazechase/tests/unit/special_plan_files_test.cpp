// A plan file that is no regular file, or is too large for a plan: the game
// says why in one line and is not played, as for a missing plan, and never
// waits on a named pipe or reads /dev/zero or a huge sparse file without end
// (the menu would freeze, then the memory run out).
#include <gtest/gtest.h>
#include <unistd.h>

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
    // The shipped plan and blanks up to the bound, then one byte more.
    const std::string padded = ShippedPlanText() + std::string(PlanFileMaxBytes - ShippedPlanText().size(), ' ');
    const std::string sparse = files.Sparse("sparse", 200LL << 30);
    auto cases = files.Cases();
    cases.push_back({"200 GB of a sparse file", sparse, false});
    cases.push_back({"a plan one byte past the bound", files.Write("past-the-bound", padded + "\n"), false});
    cases.push_back({"a plan of the largest size read", files.Write("at-the-bound", padded), false});
    // The line is `before`, the plan's name, `after`; a plan with no line is played.
    struct Expected { const char* what; const char* before; std::string after; };
    const char* const cannotOpen = "impossible d'ouvrir le plan ";
    const std::string tooLarge = " depasse " + std::to_string(PlanFileMaxBytes) + " octets";
    const Expected expected[] = {
        {"a folder", "le plan ", " est un dossier, pas un fichier"},
        {"a dangling link", cannotOpen, ""},
        {"a looping link", cannotOpen, ""},
        {"a named pipe", "le plan ", " n'est pas un fichier ordinaire"},
        {"a link to /dev/zero", "le plan ", " n'est pas un fichier ordinaire"},
        {"an unreadable file", cannotOpen, ""},
        // Refused before anything is read.
        {"200 GB of a sparse file", "le plan ", tooLarge},
        {"a plan one byte past the bound", "le plan ", tooLarge},
        {"a plan of the largest size read", nullptr, ""},
    };
    // Memory well below what reading the sparse file whole would take.
    unit_support::ChildGuard guard;
    guard.megabytes = 256;
    ASSERT_EQ(cases.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_EQ(cases[i].what, expected[i].what);
        const std::string said =
            expected[i].before
                ? "Partie impossible : " + std::string(expected[i].before) + cases[i].path + expected[i].after +
                      "\nreturned -1"
                : "Aborting ...escaped";
        EXPECT_EQ(unit_support::ReadInChild(cases[i], GameOn, guard), said) << cases[i].what;
    }
}
