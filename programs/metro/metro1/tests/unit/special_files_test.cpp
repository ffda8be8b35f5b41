// A network file that is no regular file reads like a missing one, and at
// once: a folder, links that lead nowhere, a pipe nobody writes to, a device
// that never ends, a file metro1 may not read. So does a file larger than a
// network file may be, however large, before anything of it is held: one at
// the bound is still read. A link to a real network file still reads as that
// file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network_text.h"
#include "special_files.h"

namespace {

// What reading the file gives, or why it was refused, and the text left as it was.
std::string Said(const std::string& path) {
    std::string text = "untouched";
    bool tooLarge = false;
    if (ReadNetworkText(path, text, &tooLarge)) return "read, " + std::to_string(text.size()) + " bytes";
    return (tooLarge ? "too large, " : "refused, ") + text;
}

}  // namespace

TEST(Metro1SpecialFiles, EachReadsLikeAMissingFileAndAtOnce) {
    const std::string line = "1:Est:A:100:600:5h30:0h40\n";
    unit_support::SpecialFiles files(line);
    struct Case {
        unit_support::SpecialFile file;
        std::string wanted;
    };
    const std::string refused = "refused, untouched", tooLarge = "too large, untouched";
    std::vector<Case> cases;
    for (const unit_support::SpecialFile& file : files.Cases()) cases.push_back({file, refused});
    cases.push_back({{"a sparse file of 200 GB", files.Sparse("huge.txt", 200LL << 30), false}, tooLarge});
    cases.push_back({{"a file a byte past the bound", files.Sparse("past.txt", kNetworkFileBound + 1), false},
                     tooLarge});
    cases.push_back({{"a file at the bound", files.Sparse("bound.txt", kNetworkFileBound), false},
                     "read, " + std::to_string(kNetworkFileBound) + " bytes"});
    for (const Case& c : cases) EXPECT_EQ(unit_support::ReadInChild(c.file, Said, {5, 512}), c.wanted) << c.file.what;

    std::string text;
    EXPECT_TRUE(ReadNetworkText(files.Link("link.txt", files.Write("network.txt", line)), text));
    EXPECT_EQ(text, line);
}
