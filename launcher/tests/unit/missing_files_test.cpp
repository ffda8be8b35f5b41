// The one line the launcher prints when its folder lacks its own files, and
// the files it looks for: those it reads and runs, all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "missing_files.h"
#include "page_table.h"
#include "test_support.h"

namespace {

// The pictures looked for are those the pages and the farewell read; the words
// those the pages run.
TEST(MissingFiles, TheFilesLookedForAreTheOnesTheLauncherUses) {
    // FakePictures keeps in asked every path it is asked for. Building the table asks for each
    // page's picture. The farewell picture belongs to no page, so it is added by hand before the
    // two sets are compared.
    FakePictures pictures;
    PageTable pages = BuildPageTable(std::ref(pictures), std::cerr);
    pictures.asked.push_back(FarewellPicturePath());
    std::vector<std::string> paths = PicturePaths();
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()),
              std::set<std::string>(pictures.asked.begin(), pictures.asked.end()));
    // There are 19 page pictures plus the farewell one.
    EXPECT_EQ(paths.size(), 20u);

    std::vector<std::string> words = CommandWords(pages);
    // Entries on p0 to p7 add up to 31. Entry 0 of p0 links to scores instead of running a word,
    // which leaves 30. Each of p8 to p15 adds one more, giving 38.
    EXPECT_EQ(words.size(), 38u);
    std::set<std::string> distinct(words.begin(), words.end());
    // Equal sizes mean CommandWords gave no word twice.
    EXPECT_EQ(distinct.size(), words.size());
    for (const char* word : {"Prog-0-1", "Prog-1-0", "Prog-4-6", "Prog-7-0", "Prog-15-0"})
        EXPECT_EQ(distinct.count(word), 1u) << word;
    // CommandWords leaves QUIT out. No Prog-0-0 exists, and scores and menu are link targets, not
    // words.
    for (const char* notAWord : {"QUIT", "Prog-0-0", "scores", "menu"}) EXPECT_EQ(distinct.count(notAWord), 0u);
}

TEST(MissingFiles, NoneThereOnlyWhenNotOneIsThere) {
    const std::vector<std::string> paths = PicturePaths();
    const struct {
        std::vector<std::string> there;
        bool none;
    } cases[] = {
        {{}, true},
        {{"Images/intro.png"}, false},
        {{"Images/p15.png"}, false},
        {{"Images/quit.png"}, false},
        {{"intro.png", "Images", "images/menu.png"}, true},  // near misses
    };
    // exists matches whole strings only. A bare file name, the folder alone and a lower-case
    // folder all count as absent.
    for (const auto& c : cases) {
        auto exists = [&](const std::string& p) { return std::count(c.there.begin(), c.there.end(), p) > 0; };
        EXPECT_EQ(NoneThere(paths, exists), c.none) << (c.there.empty() ? "nothing" : c.there[0]);
    }
}

TEST(MissingFiles, OneLineNamesTheFolderAndWhatItLacks) {
    const std::string folder = "/home/ana/Bureau/copie du lanceur";
    const struct {
        bool noPictures, noWords;
        std::string line;
    } cases[] = {
        {true, true,
         "launcher: found neither its pictures (Images/*.png) nor its command words (Prog-*) in " + folder +
             "; the pages are shown without pictures"},
        {true, false,
         "launcher: found none of its pictures (Images/*.png) in " + folder + "; the pages are shown without pictures"},
        {false, true, "launcher: found none of its command words (Prog-*) in " + folder},
        {false, false, ""},
    };
    // With nothing lacking, the line is empty.
    for (const auto& c : cases) EXPECT_EQ(MissingFilesLine(folder, c.noPictures, c.noWords), c.line);
}

}  // namespace
