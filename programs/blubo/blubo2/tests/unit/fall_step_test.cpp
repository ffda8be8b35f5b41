#include <gtest/gtest.h>
#include <deque>
#include "board_text.h"
#include "fall_step.h"

namespace {

// Plays the keys given, then no key; counts what the step asked for.
class ScriptedIo : public StepIo {
public:
    explicit ScriptedIo(std::deque<int> keys) : keys(std::move(keys)) {}
    void ErasePair(const Pair&) override {}
    void DrawPair(const Pair&) override {}
    int ReadKey() override {
        ++reads;
        if (keys.empty()) return 0;
        int key = keys.front();
        keys.pop_front();
        return key;
    }
    void Pause(int ms) override { paused += ms; }

    std::deque<int> keys;
    int reads = 0;
    int paused = 0;
};

}  // namespace

TEST(Blubo2FallStep, TenKeyReadsOfTheDelayThenOneRowDown) {
    BlobGrid board;
    Pair pair{2, 0, 3, 0, 1, 2};
    bool landed = false;
    ScriptedIo io({CodeLeft});
    PlayFallStep(pair, board, landed, 100, io);
    EXPECT_EQ(io.reads, 10);
    EXPECT_EQ(io.paused, 1000);
    EXPECT_FALSE(landed);
    EXPECT_EQ(pair.x1, 1);
    EXPECT_EQ(pair.y1, 1);
    EXPECT_EQ(CountBlobs(board), 0);
}

TEST(Blubo2FallStep, ThePairLandsAtTheEndOfTheStepWhenItRests) {
    BlobGrid board;
    Pair pair{2, 11, 3, 11, 1, 2};
    bool landed = false;
    ScriptedIo io({});
    PlayFallStep(pair, board, landed, 60, io);
    EXPECT_TRUE(landed);
    EXPECT_EQ(BottomRows(board, 1), std::vector<std::string>{"..12.."});
}

TEST(Blubo2FallStep, ASpaceThatLandsThePairEndsTheStepAndStoresItOnce) {
    // Space lands the pair on the bottom row; the keys after it would move the
    // landed pair and store it a second time if the step went on reading keys.
    BlobGrid board;
    Pair pair{2, 11, 3, 11, 1, 2};
    bool landed = false;
    ScriptedIo io({CodeSpace, CodeLeft, CodeLeft, CodeUp});
    PlayFallStep(pair, board, landed, 100, io);
    EXPECT_TRUE(landed);
    EXPECT_EQ(io.reads, 1);
    EXPECT_EQ(io.keys.size(), 3u);
    EXPECT_EQ(CountBlobs(board), 2);
    EXPECT_EQ(BottomRows(board, 1), std::vector<std::string>{"..12.."});
}

TEST(Blubo2FallStep, TwoSpacesHurryThePairTwoRows) {
    // One press of the space bar arrives as two key events.
    BlobGrid board;
    Pair pair{2, 0, 3, 0, 1, 2};
    bool landed = false;
    ScriptedIo io({CodeSpace, CodeSpace});
    PlayFallStep(pair, board, landed, 100, io);
    EXPECT_FALSE(landed);
    EXPECT_EQ(pair.y1, 3);  // two by the keys, one by the step
}
