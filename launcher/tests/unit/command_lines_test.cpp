// The console lines around a command, their order with the command's run, and
// the command line that runs a word from its folder whatever that folder's name.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_lines.h"
#include "guarded_child.h"

TEST(CommandLines, OpeningLinesComeBeforeTheRunAndClosingLinesAfter) {
    std::ostringstream out, err;
    std::string seenWhenRunning, ranLine, lookedAt;
    auto there = [&](const std::string& path) {
        lookedAt = path;
        return true;
    };
    RunCommandWord("Prog-4-2", "/opt/bundle", out, err, there, [&](const std::string& line) {
        ranLine = line;
        seenWhenRunning = out.str();
    });
    EXPECT_EQ(lookedAt, "/opt/bundle/Prog-4-2");
    EXPECT_EQ(err.str(), "");
    const std::string rule = std::string(35, '=') + "\n";
    EXPECT_EQ(ranLine, "'/opt/bundle/Prog-4-2'");
    EXPECT_EQ(seenWhenRunning, rule + "Lancement de Prog-4-2\n" + rule);
    EXPECT_EQ(out.str(), rule + "Lancement de Prog-4-2\n" + rule + rule + "Arret de Prog-4-2\n" + rule);
}

TEST(CommandLines, TheWordsPathInItsFolder) {
    const struct {
        std::string folder, line;
    } cases[] = {
        {"/opt/bundle", "'/opt/bundle/Prog-1-0'"},
        {"/", "'/Prog-1-0'"},
        {"", "'./Prog-1-0'"},  // no folder told: the working directory
        {"/a:b/it's", "'/a:b/it'\\''s/Prog-1-0'"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommandLineFor(c.folder, "Prog-1-0"), c.line) << c.folder;
}

// A word missing from its folder never reaches the interpreter, whose only
// words would be "not found" and the path: the launcher names the word and
// the folder in one line of its own, between the usual opening and closing lines.
TEST(CommandLines, AMissingWordIsNamedAndNothingRuns) {
    const struct {
        std::string folder, line;
    } cases[] = {
        {"/opt/bundle", "launcher: found no command word Prog-5-0 in /opt/bundle; nothing is started\n"},
        {"/a:b/it's", "launcher: found no command word Prog-5-0 in /a:b/it's; nothing is started\n"},
        {"", "launcher: found no command word Prog-5-0 in .; nothing is started\n"},
    };
    const std::string rule = std::string(35, '=') + "\n";
    for (const auto& c : cases) {
        std::ostringstream out, err;
        bool ran = false;
        RunCommandWord("Prog-5-0", c.folder, out, err, [](const std::string&) { return false; },
                       [&](const std::string&) { ran = true; });
        EXPECT_FALSE(ran) << c.folder;
        EXPECT_EQ(err.str(), c.line);
        EXPECT_EQ(out.str(), rule + "Lancement de Prog-5-0\n" + rule + rule + "Arret de Prog-5-0\n" + rule);
    }
}

namespace {

// A folder under /tmp, removed with all it holds when the object goes.
class ScratchFolder {
public:
    ScratchFolder() {
        char pattern[] = "/tmp/command-lines-XXXXXX";
        if (mkdtemp(pattern)) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// A command word that writes the path it was started by beside itself.
bool PutTellingWord(const std::string& folder, const std::string& word) {
    const std::string file = folder + "/" + word;
    std::ofstream(file) << "#!/bin/sh\nprintf '%s' \"$0\" > \"$0.ran\"\n";
    return chmod(file.c_str(), 0755) == 0;
}

std::string Contents(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : "<not run>";
}

}  // namespace

// Through the real command interpreter: the word in each folder runs, and it
// alone, whatever characters the folder's name holds; a word of the same name
// on PATH is not taken instead.
TEST(CommandLines, TheWordRunsFromAFolderWhateverItsNameHolds) {
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.path.empty());
    const std::string decoys = scratch.path + "/on-path";
    ASSERT_EQ(mkdir(decoys.c_str(), 0755), 0);
    ASSERT_TRUE(PutTellingWord(decoys, "Prog-1-0"));
    const std::vector<std::string> names = {
        "plain",        "a:b",          "two words",   "trailing space ", "it's",       "say \"hi\"",
        "$HOME",        "${PATH}",      "`false`",     "$(false)",        "semi;colon", "a&b|c>d<e",
        "back\\slash",  "star*?[x]",    "tab\there",   "new\nline",       "-dash",      "~tilde",
        "#hash",        "!bang",        "a:b/c d:e",   "'",               "''\"\"",     "%percent{}",
    };
    for (const std::string& name : names) {
        const std::string folder = scratch.path + "/" + name;
        ASSERT_TRUE(std::filesystem::create_directories(folder)) << name;
        ASSERT_TRUE(PutTellingWord(folder, "Prog-1-0")) << name;
        const std::string said = unit_support::ReadInChild([&] {
            // A name the interpreter misreads may redirect into the working folder: let that be the scratch one.
            if (chdir(scratch.path.c_str()) != 0) return std::string("<no scratch folder>");
            setenv("PATH", (decoys + ":/usr/bin:/bin").c_str(), 1);
            int status = std::system(CommandLineFor(folder, "Prog-1-0").c_str());
            return std::to_string(status) + " " + Contents(folder + "/Prog-1-0.ran");
        });
        EXPECT_EQ(said, "0 " + folder + "/Prog-1-0") << name;
        EXPECT_EQ(Contents(decoys + "/Prog-1-0.ran"), "<not run>") << name;
    }
}
