// The catalogue agrees with the pages: one program per command word, in the
// order of the pages' entries, and every program of the bundle reachable.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "catalogue.h"
#include "page_table.h"
#include "test_support.h"

TEST(Catalogue, EveryEntryOfEveryPageHasItsWordAndProgram) {
    FakePictures pictures;
    PageTable pages = BuildPageTable(std::ref(pictures), std::cerr);
    ASSERT_EQ(Catalogue().size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const Page& page = pages.at("p" + ToString(i));
        const CataloguePage& info = Catalogue()[i];
        SCOPED_TRACE("p" + ToString(i));
        ASSERT_EQ(info.entries.size() + 1, page.areas.size());  // the way back comes first
        for (size_t j = 0; j < info.entries.size(); ++j) {
            const ClickArea& area = page.areas[j + 1];
            const CatalogueEntry& entry = info.entries[j];
            if (area.isPage) {
                EXPECT_TRUE(entry.word.empty() && entry.program.empty());
            } else {
                EXPECT_EQ(entry.word, area.target);
                EXPECT_FALSE(entry.program.empty());
            }
            EXPECT_FALSE(entry.label.empty());
            EXPECT_FALSE(entry.line.empty());
        }
        EXPECT_FALSE(info.title.empty());
    }
}

TEST(Catalogue, EveryProgramOfTheBundleCanBeStarted) {
    const std::set<std::string> bundle = {
        "metro1",   "metro2",   "metro3",   "metro4",   "metro5",   "metro6",   "mazechase", "tumblok1",
        "tumblok2", "tumblok3", "tumblok4", "tumblok5", "tumblok6", "tumblok7", "flipora1",  "flipora2",
        "flipora3", "flipora4", "flipora5", "blubo1",   "blubo2",   "blubo3",   "blubo4",    "blubo5",
        "blubo6",   "turtle1",  "turtle2",  "labyrinth", "fractal", "sorting",  "duel",      "life",
        "codavex"};
    std::vector<std::string> programs = CataloguePrograms();
    EXPECT_EQ(std::set<std::string>(programs.begin(), programs.end()), bundle);
    // Names go into shell scripts unquoted: plain lower-case letters and digits only.
    for (const std::string& p : programs)
        EXPECT_TRUE(std::all_of(p.begin(), p.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }))
            << p;
}
