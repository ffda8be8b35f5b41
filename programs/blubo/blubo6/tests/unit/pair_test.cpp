/*
 * Unit tests of the blubo6 pair: where new blobs enter and how the generator is asked, clockwise
 * turns, which keys are accepted, falling, landing, the fall pace and the end of the game. Each
 * test builds its well with BoardFromBottom, whose last row is row 11 just above the floor, and
 * reads it back with BottomRows. y grows downward, so a smaller y is higher up.
 */
#include <gtest/gtest.h>
#include <vector>
#include "board_text.h"
#include "pair.h"

namespace {

using Rows = std::vector<std::string>;

// Builds a blob at (x, y) with colour 1 unless one is given, since most checks here look only at
// places.
Blob At(int x, int y, int colour = 1) { return Blob{x, y, colour}; }

// Compares places only; the tests check colour separately where it matters.
bool Same(const Blob& p, const Blob& q) { return p.x == q.x && p.y == q.y; }

}  // namespace

TEST(Blubo6NewBlobs, ThePairEntersInColumnTwoAndTheGeneratorIsReseededAfterEachColour) {
    std::vector<int> events;  // what the game asked of the generator, in order: -1 for a reseed
    // The values the generator hands out in order, one for each new blob.
    std::vector<int> draws = {7, 3};
    size_t next = 0;
    // Logs each draw before returning it and stepping next, so events keeps draws and reseeds in
    // the order they were asked for.
    RandomSource random = [&] {
        events.push_back(draws[next]);
        return draws[next++];
    };
    Reseed reseed = [&] { events.push_back(-1); };
    Blob a = NewUpperBlob(random, reseed);
    Blob b = NewLowerBlob(random, reseed);
    EXPECT_TRUE(Same(a, At(2, 0)));
    EXPECT_TRUE(Same(b, At(2, 1)));
    EXPECT_EQ(a.colourIndex, 3);  // 7 % 5 + 1
    // 3 % 5 + 1.
    EXPECT_EQ(b.colourIndex, 4);
    // A draw for the upper blob, its reseed, then the same for the lower blob.
    EXPECT_EQ(events, (std::vector<int>{7, -1, 3, -1}));
}

TEST(Blubo6Rotate, ATurnsClockwiseAroundB) {
    Blob b = At(3, 5);
    Blob a = At(3, 4);  // above
    // With y growing downward, (3,6) is below b at (3,5); after the fourth turn a is back above b.
    const Blob expected[4] = {At(4, 5), At(3, 6), At(2, 5), At(3, 4)};  // right, below, left, above
    for (const Blob& place : expected) {
        RotatePair(a, b);
        EXPECT_TRUE(Same(a, place)) << a.x << "," << a.y;
        EXPECT_TRUE(Same(b, At(3, 5)));
    }
}

TEST(Blubo6Keys, AKeyIsTakenOnlyWhereThePairFitsAndCanStillFall) {
    struct Case {
        const char* what;
        Rows well;
        Blob a, b;
        int key;
        bool accepted;
    };
    // Each case applies the key to a copy of the pair and asks whether the moved pair is accepted
    // in its well. In "a turn into column -1", a at (0,6) lies below b at (0,5), and the next
    // clockwise place is left of b, in column -1. With {"......", "...3.."} the 3 sits at (3,11):
    // moving right puts b on (3,10), straight above it, where the pair can no longer fall.
    const std::vector<Case> cases = {
        {"left", {}, At(2, 4), At(2, 5), CodeLeft, true},
        {"right", {}, At(2, 4), At(2, 5), CodeRight, true},
        {"left out of column 0", {}, At(0, 4), At(0, 5), CodeLeft, false},
        {"right out of column 5", {}, At(5, 4), At(5, 5), CodeRight, false},
        {"a turn into column 6", {}, At(5, 4), At(5, 5), CodeUp, false},
        {"a turn into column -1", {}, At(0, 6), At(0, 5), CodeUp, false},
        {"down", {}, At(2, 4), At(2, 5), CodeDown, true},
        {"down onto the resting row", {}, At(2, 9), At(2, 10), CodeDown, false},
        {"down while resting on the floor", {}, At(2, 10), At(2, 11), CodeDown, false},
        {"sideways over a blob", {"......", "...3.."}, At(2, 9), At(2, 10), CodeRight, false},
        {"sideways from rest to where it can fall", {"..3..."}, At(2, 9), At(2, 10), CodeLeft, true},
        {"a turn over a blob", {"...3.."}, At(2, 9), At(2, 10), CodeUp, false},
        {"sideways onto a floating blob", {"...3..", "......", "......"}, At(1, 9), At(2, 9), CodeRight, false},
        {"a turn onto a floating blob", {"...3..", "......", "......"}, At(2, 8), At(2, 9), CodeUp, false},
        {"other keys", {}, At(2, 4), At(2, 5), 32, true},
    };
    for (const Case& c : cases) {
        Field field = BoardFromBottom(c.well);
        // ApplyKey changes the blobs it is given, so it works on copies and the case data stays
        // const.
        Blob d = c.a, e = c.b;
        ApplyKey(d, e, c.key);
        EXPECT_EQ(KeyAccepted(d, e, field), c.accepted) << c.what;
    }
}

TEST(Blubo6Fall, TheFloorAndBlobsStopTheFallAndRowTwelveHasNoCellBelow) {
    // The 4 lies at (2,11), the row just above the floor.
    Field field = BoardFromBottom({"..4..."});
    EXPECT_TRUE(BlobCanFall(At(2, 9), field));
    EXPECT_FALSE(BlobCanFall(At(2, 10), field));
    EXPECT_FALSE(BlobCanFall(At(3, 11), field));  // on the floor
    EXPECT_FALSE(BlobCanFall(At(3, 12), field));  // the floor row itself: nothing below it is read
    EXPECT_FALSE(BlobCanFall(At(6, 5), field));   // off the columns: no cell is read
    // b at (2,10) stands on the 4, so the lying pair cannot fall even though a's column is clear.
    EXPECT_FALSE(PairCanFall(At(3, 10), At(2, 10), field));
    // Upright, and (3,11) below b is empty.
    EXPECT_TRUE(PairCanFall(At(3, 9), At(3, 10), field));
}

TEST(Blubo6Landing, UprightPairsStandLyingPairsSplitDownTheirColumns) {
    struct Case {
        const char* what;
        Rows well;
        Blob a, b;
        Rows after;
    };
    const std::vector<Case> cases = {
        {"a above b", {"......", "......"}, At(2, 10, 1), At(2, 11, 2), {"..1...", "..2..."}},
        {"a below b", {"......", "..5..."}, At(2, 10, 1), At(2, 9, 2), {"..2...", "..1...", "..5..."}},
        {"lying over columns of different heights", {"......", "......", ".3....", ".3...."}, At(2, 8, 1),
         At(1, 8, 2), {"......", ".2....", ".3....", ".31..."}},
    };
    // In the lying case the 3s fill (1,10) and (1,11). b drops from (1,8) to (1,9) and a drops
    // from (2,8) to (2,11), so the pair splits.
    for (const Case& c : cases) {
        Field field = BoardFromBottom(c.well);
        Blob a = c.a, b = c.b;
        FieldWatcher quiet;
        LandPair(a, b, field, quiet);
        EXPECT_EQ(BottomRows(field, static_cast<int>(c.after.size())), c.after) << c.what;
    }
}

TEST(Blubo6Landing, ThePairEnteringOverAFullColumnTakesTheTopBlobsCell) {
    // Column 2 is full up to row 2: the first fall step puts b onto its top blob
    // and the pair is stored there; row 1 is taken and no pair comes after it.
    Rows full(10, "..3...");
    // Column 2 holds 3s on rows 2 to 11; rows 0 and 1 stay empty.
    Field field = BoardFromBottom(full);
    EXPECT_TRUE(SpawnCellFree(field));
    Blob a = At(2, 0, 1), b = At(2, 1, 4);
    // One fall step: a goes to (2,1) and b to (2,2), which already holds a 3.
    MovePairDown(a, b);
    EXPECT_FALSE(PairCanFall(a, b, field));
    FieldWatcher quiet;
    LandPair(a, b, field, quiet);
    EXPECT_EQ(field.Colour(2, 2), 4);
    EXPECT_EQ(field.Colour(2, 1), 1);
    EXPECT_FALSE(SpawnCellFree(field));
}

TEST(Blubo6Pace, TicksPerStepFallAsTheScoreGrows) {
    struct Case {
        int score, ticks;
    };
    // The bands are 25 points wide: 40 ticks below 25, 25 below 50, 10 below 75 and 5 from 75 on;
    // each band is tried at both ends.
    for (const Case& c : std::vector<Case>{{0, 40}, {24, 40}, {25, 25}, {49, 25}, {50, 10}, {74, 10}, {75, 5}, {99, 5}})
        EXPECT_EQ(FallTicks(c.score), c.ticks) << c.score;
}

TEST(Blubo6End, TheGameGoesOnBelowAHundredWhileTheEntryIsFree) {
    Field field;
    EXPECT_TRUE(GameGoesOn(field, 99));
    EXPECT_FALSE(GameGoesOn(field, 100));
    EXPECT_STREQ(ResultText(100), "Vous avez gagne");
    // From 100 on, the text is the winning one, whatever the excess.
    EXPECT_STREQ(ResultText(104), "Vous avez gagne");
    EXPECT_STREQ(ResultText(99), "Vous avez perdu");
    // Eleven rows fill column 2 from row 1 to row 11, so the game ends even at score 0.
    field = BoardFromBottom(std::vector<std::string>(11, "..3..."));
    EXPECT_FALSE(GameGoesOn(field, 0));
}
