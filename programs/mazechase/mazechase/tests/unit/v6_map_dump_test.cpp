// Version 6's dumps "plan.txt" and "plan1.txt": replaced whole at every
// decision, never written through a link onto another file (such as the
// game's own plan), and a dump that cannot be written is said once while the
// game goes on.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "plan_fixtures.h"
#include "seeded_games.h"
#include "strategies/v6_map_dump.h"

namespace {

using v6::Grid;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Grid Filled(int value) {
    Grid grid;
    for (auto& column : grid.values)
        for (int& cell : column) cell = value;
    return grid;
}

// The dump text of a grid holding one value everywhere.
std::string DumpText(int value) {
    std::string line;
    for (int x = 0; x < PlanWidth; ++x) line += std::to_string(value) + "     ";
    std::string text;
    for (int y = 0; y < PlanHeight; ++y) text += line + "\n";
    return text;
}

// What is written on standard error while one of these lives.
class CapturedErrors {
public:
    CapturedErrors() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf(saved_); }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

// A fresh dump folder under /tmp, emptied and removed afterwards.
class V6MapDump : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/v6mapdumpXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        v6::SetDumpFolder(folder_ + "/");
    }
    void TearDown() override {
        v6::SetDumpFolder("");
        for (const std::string& name : Entries()) {
            const std::string path = Path(name);
            if (std::remove(path.c_str()) != 0) rmdir(path.c_str());
        }
        rmdir(folder_.c_str());
    }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(folder_.c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string folder_;
};

}  // namespace

// A plan.txt that is a link to the game's plan: the dump replaces the link,
// and the plan stays as it was, so the next game still plays on it.
TEST_F(V6MapDump, ALinkInTheDumpsPlaceIsReplacedAndTheFileItLedToKept) {
    const std::string planText = Bytes(ShippedPlanFile());
    std::ofstream(Path("game_plan.txt"), std::ios::binary) << planText;
    ASSERT_EQ(symlink("game_plan.txt", Path("plan.txt").c_str()), 0);
    ASSERT_EQ(symlink("/nonexistent/elsewhere.txt", Path("plan1.txt").c_str()), 0);
    CapturedErrors errors;
    v6::WriteMapDump("plan.txt", Filled(300));
    v6::WriteMapDump("plan1.txt", Filled(6000));
    EXPECT_EQ(errors.Text(), "");
    EXPECT_EQ(Bytes(Path("game_plan.txt")), planText);
    Plan plan;
    std::string why;
    EXPECT_TRUE(ReadPlan(plan, Path("game_plan.txt").c_str(), &why)) << why;
    for (const char* name : {"plan.txt", "plan1.txt"}) {
        struct stat info;
        ASSERT_EQ(lstat(Path(name).c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
    }
    EXPECT_EQ(Bytes(Path("plan.txt")), DumpText(300));
    EXPECT_EQ(Bytes(Path("plan1.txt")), DumpText(6000));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"game_plan.txt", "plan.txt", "plan1.txt"}));
}

// A write cut short (here the file size limit stops it, as a full disk or a
// kill would) leaves the previous dump whole and no temporary file, and says
// why: the limit does not kill the game (SIGXFSZ), the write fails.
TEST_F(V6MapDump, AWriteCutShortLeavesThePreviousDumpWhole) {
    v6::WriteMapDump("plan.txt", Filled(300));
    const std::string said = unit_support::ReadInChild([] {
        CapturedErrors errors;
        struct rlimit limit = {100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        v6::WriteMapDump("plan.txt", Filled(6000));
        return errors.Text();
    });
    EXPECT_EQ(said, "Impossible d'ecrire " + Path("plan.txt") + " : " + std::strerror(EFBIG) + "\n");
    EXPECT_EQ(Bytes(Path("plan.txt")), DumpText(300));
    EXPECT_EQ(Entries(), std::vector<std::string>{"plan.txt"});
}

// Folders where both dumps go: one line for each, however many decisions
// follow, and the game plays exactly as it does when the dumps are written.
TEST_F(V6MapDump, FoldersInTheDumpsPlaceGiveOneLineEachAndTheGameGoesOn) {
    const seeded_games::Outcome written = seeded_games::PlaySeededGame(6, 6, 7, false, 3000);
    ASSERT_GT(written.ticks, 100);
    for (const char* name : {"plan.txt", "plan1.txt"}) {
        std::remove(Path(name).c_str());
        ASSERT_EQ(mkdir(Path(name).c_str(), 0755), 0);
    }
    CapturedErrors errors;
    const seeded_games::Outcome refused = seeded_games::PlaySeededGame(6, 6, 7, false, 3000);
    // The player moves first.
    EXPECT_EQ(errors.Text(), "Impossible d'ecrire " + Path("plan1.txt") + " : " + std::strerror(EISDIR) + "\n" +
                                 "Impossible d'ecrire " + Path("plan.txt") + " : " + std::strerror(EISDIR) + "\n");
    EXPECT_EQ(refused.transcript, written.transcript);
    EXPECT_EQ(refused.score, written.score);
    EXPECT_EQ(refused.ticks, written.ticks);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"plan.txt", "plan1.txt"}));
}
