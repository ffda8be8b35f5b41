#include <gtest/gtest.h>
#include <vector>
#include "board_text.h"
#include "resolve.h"

namespace {

using Rows = std::vector<std::string>;

int Resolve(Field& field) {
    int score = 0;
    FieldWatcher quiet;
    ResolveLanding(field, score, quiet);
    return score;
}

}  // namespace

TEST(Blubo6Resolve, GroupsOfFourOrMoreGoAndAddTheirSize) {
    struct Case {
        const char* what;
        Rows before, after;
        int score;
    };
    const std::vector<Case> cases = {
        {"a line", {"1111.."}, {"......"}, 4},
        {"a square", {"22....", "22...."}, {"......", "......"}, 4},
        {"an L", {"3.....", "3.....", "33...."}, {"......", "......", "......"}, 4},
        {"five", {"4.....", "4444.."}, {"......", "......"}, 5},
        {"three stay", {"555..."}, {"555..."}, 0},
        {"other colours stay and come down", {"2.....", "1111.3"}, {"......", "2....3"}, 4},
    };
    for (const Case& c : cases) {
        Field field = BoardFromBottom(c.before);
        int score = Resolve(field);
        EXPECT_EQ(BottomRows(field, static_cast<int>(c.after.size())), c.after) << c.what;
        EXPECT_EQ(score, c.score) << c.what;
    }
}

TEST(Blubo6Resolve, AGravityPassMovesEachStackDownOneRow) {
    Field field = BoardFromBottom({"1.....", "2.....", "......", "......", "3....."});
    FieldWatcher quiet;
    ApplyGravity(field, quiet);
    EXPECT_EQ(BottomRows(field, 5), (Rows{"......", "1.....", "2.....", "......", "3....."}));
}

TEST(Blubo6Resolve, AGroupFormedDuringThePassesGoesBeforeTheOtherBlobsHaveLanded) {
    // The 4s go at once; the 5 and the 1 above them come down a row per pass.
    // After the fifth pass the 1 lies beside three 1s: that search takes them,
    // while the 5 still hangs one row up.
    Field field = BoardFromBottom({"5.....", "1.....", "......", "4.....", "4.....", "4.....", "4111.."});
    int score = 0;
    FieldWatcher quiet;
    RemoveGroups(field, score, quiet);
    EXPECT_EQ(score, 4);
    for (int pass = 1; pass <= 5; ++pass) {
        ApplyGravity(field, quiet);
        RemoveGroups(field, score, quiet);
    }
    EXPECT_EQ(score, 8);
    EXPECT_EQ(BottomRows(field, 3), (Rows{"......", "5.....", "......"}));
}

TEST(Blubo6Resolve, BlobsAboveALateGroupAreLeftHangingAfterTheTwelvePasses) {
    // The 1 at the top needs eleven passes to reach the bottom row, where it
    // makes a group with three 1s; the 5 standing on them then has two empty
    // rows below it and only the twelfth pass left: it stays hanging.
    Field field = BoardFromBottom({"1.....", "......", "......", "......", "......", "......", "......", "......",
                                   "......", "..5...", "..1...", ".11..."});
    int score = 0;
    FieldWatcher quiet;
    ResolveLanding(field, score, quiet);
    EXPECT_EQ(score, 4);
    EXPECT_EQ(BottomRows(field, 3), (Rows{"......", "..5...", "......"}));
}
