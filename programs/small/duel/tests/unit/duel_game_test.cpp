// Whole turns, games and the ten-game duel on a recording screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aim_search.h"
#include "duel_game.h"

namespace {

RandomSource Generator(unsigned seed) {
    auto state = std::make_shared<unsigned>(seed);
    return [state] {
        *state = *state * 214013u + 2531011u;
        return int(*state >> 16 & 0x7FFF);
    };
}

// Counts what a turn shows; clicks come from a chooser that knows the turn.
struct RecordingScreen : DuelScreen {
    std::function<void(int& x, int& y)> aim;
    bool waitingForAim = true;
    int frames = 0, open = 0, pauseMs = 0, clears = 0;
    std::vector<std::string> texts;
    std::vector<int> shooterX;  // left edge of the green disc of each turn
    std::vector<std::string> log;  // the first turn's calls, for order checks

    void Clear() override { clears++; }
    void FillDisc(int x, int y, int w, int h, Paint colour) override {
        if (colour == Paint::Green && open == 0) shooterX.push_back(x);
        if (clears == 1 && frames <= 1)
            log.push_back("disc " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + " " +
                          std::to_string(int(colour)));
    }
    void Line(int, int, int, int, Paint) override {}
    void Text(int, int, const char* text, Paint) override { texts.push_back(text); }
    void BeginFrame() override { open++; frames++; }
    void EndFrame() override { open--; }
    void Pause(int ms) override { pauseMs += ms; }
    void WaitClick(int& x, int& y) override {
        if (waitingForAim) aim(x, y);
        else x = y = 0;
        waitingForAim = !waitingForAim;
    }
};

Discs SomeDiscs() { return MakeDiscs(Generator(2024)); }

// A click for this shooter whose shot never hits.
void MissingClick(const Discs& discs, int shooter, int& x, int& y) {
    for (y = 0; y < 512; y += 37)
        for (x = 0; x < 512; x += 41)
            if (!SimulateShot(discs, shooter, x, y).hit) return;
    FAIL() << "no missing click";
}

}  // namespace

TEST(Turn, AClickOnTheShooterLaunchesAProjectileAtRest) {
    Body p = Launch(ShooterOf(0), 64, 256);
    EXPECT_EQ(p.velocity.x, 0);
    EXPECT_EQ(p.velocity.y, 0);
    EXPECT_EQ(p.position.x, 64);
    Body q = Launch(ShooterOf(1), 448 - 400, 256 + 40);
    EXPECT_DOUBLE_EQ(q.velocity.x, -0.1);
    EXPECT_DOUBLE_EQ(q.velocity.y, 0.01);
    EXPECT_EQ(q.radius, 4);
    EXPECT_EQ(q.mass, 1);
}

TEST(Turn, AMissShows250FramesThenPerdu) {
    Discs discs = SomeDiscs();
    int mx, my;
    MissingClick(discs, 0, mx, my);
    RecordingScreen screen;
    screen.aim = [&](int& x, int& y) { x = mx, y = my; };
    EXPECT_FALSE(PlayTurn(screen, discs, 0));
    EXPECT_EQ(screen.frames, 250);
    EXPECT_EQ(screen.pauseMs, 250 * 50);
    EXPECT_EQ(screen.texts, (std::vector<std::string>{"PERDU!"}));
    EXPECT_EQ(screen.clears, 1);
    // The board, then the first frame: the start erased, the trail dot, the board again and the projectile.
    ASSERT_GE(screen.log.size(), 15u);
    EXPECT_EQ(screen.log[0], "disc 231,231,51 5");   // disc 0, yellow
    EXPECT_EQ(screen.log[4], "disc 433,241,31 2");   // the target, blue
    EXPECT_EQ(screen.log[5], "disc 49,241,31 4");    // the shooter, green
    EXPECT_EQ(screen.log[6], "disc 60,252,9 0");     // the projectile's last place erased
    EXPECT_EQ(screen.log[7], "disc 62,254,5 3");     // the trail dot, half as big
    EXPECT_EQ(screen.log[13], "disc 49,241,31 4");    // the shooter again
    EXPECT_EQ(screen.log[14], "disc 60,252,9 3");    // the projectile
}

TEST(Turn, AHitEndsTheFlightWithGagne) {
    Discs discs = SomeDiscs();
    Aim a = FindHit(discs, 1, 4, 3000, MaxSteps);
    ASSERT_TRUE(a.found);
    RecordingScreen screen;
    screen.aim = [&](int& x, int& y) { x = a.x, y = a.y; };
    EXPECT_TRUE(PlayTurn(screen, discs, 1));
    EXPECT_EQ(screen.frames, (a.steps + 49) / 50);
    EXPECT_EQ(screen.texts, (std::vector<std::string>{"GAGNE!"}));
    EXPECT_EQ(screen.shooterX, (std::vector<int>{448 - 15}));
}

TEST(Game, HundredMissesEndTheGameWithTheShootersTakingTurns) {
    Discs discs = SomeDiscs();
    int miss[2][2];
    MissingClick(discs, 0, miss[0][0], miss[0][1]);
    MissingClick(discs, 1, miss[1][0], miss[1][1]);
    RecordingScreen screen;
    int turn = 0;
    screen.aim = [&](int& x, int& y) { x = miss[turn % 2][0], y = miss[turn % 2][1], turn++; };
    EXPECT_EQ(PlayGame(screen, discs), 100);
    EXPECT_EQ(screen.texts.size(), 100u);
    EXPECT_EQ(screen.frames, 100 * 250);
    ASSERT_EQ(screen.shooterX.size(), 100u);
    for (int t = 0; t < 100; ++t) EXPECT_EQ(screen.shooterX[t], t % 2 ? 433 : 49) << t;
}

TEST(Duel, TenGamesEachOpenedByTheLeftPlayer) {
    // Game 0 is missed 100 times; every other game is won by the left player's first shot.
    const unsigned seed = 99;
    RandomSource ahead = Generator(seed);
    std::vector<Discs> games;
    for (int g = 0; g < GameCount; ++g) games.push_back(MakeDiscs(ahead));

    RecordingScreen screen;
    int game = 0, turnInGame = 0;
    screen.aim = [&](int& x, int& y) {
        if (game == 0) {
            MissingClick(games[0], turnInGame % 2, x, y);
        } else {
            Aim a = FindHit(games[game], 0, 8, 4000, MaxSteps);
            ASSERT_TRUE(a.found) << game;
            x = a.x, y = a.y;
        }
        if (++turnInGame == 100 || game > 0) game++, turnInGame = 0;
    };
    PlayDuel(screen, Generator(seed));
    EXPECT_EQ(game, GameCount);
    ASSERT_EQ(screen.texts.size(), 100u + 9);
    for (size_t i = 0; i < screen.texts.size(); ++i) EXPECT_EQ(screen.texts[i], i < 100 ? "PERDU!" : "GAGNE!") << i;
    // The turn after the hundredth miss is the next game's first: the left player's.
    EXPECT_EQ(screen.shooterX[100], 49);
    for (size_t i = 100; i < screen.shooterX.size(); ++i) EXPECT_EQ(screen.shooterX[i], 49);
}

TEST(Aim, AFewPerCentOfTheClicksHit) {
    // The pull, the bounces and the launch speed together leave some shots to
    // reach the other player, but not most.
    RandomSource random = Generator(31);
    for (int g = 0; g < 2; ++g) {
        double share = HitShare(MakeDiscs(random), g % 2, 16);
        EXPECT_GT(share, 0.005) << g;
        EXPECT_LT(share, 0.15) << g;
    }
}
