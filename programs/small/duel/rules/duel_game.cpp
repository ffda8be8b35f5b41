/*
 * Runs the duel through a DuelScreen. PlayDuel draws fresh discs for each game, PlayGame
 * alternates shooters until a hit or MaxTurns, and PlayTurn waits for a click, then launches and
 * animates a Flight.
 */
#include "duel_game.h"

// The radius is truncated and the box is 2r+1 wide around the truncated centre: radius 15 at (64,
// 256) fills a 31 by 31 box from (49, 241).
void DrawBody(DuelScreen& screen, const Body& b, Paint colour) {
    int r = int(b.radius);
    screen.FillDisc(int(b.position.x) - r, int(b.position.y) - r, 2 * r + 1, 2 * r + 1, colour);
}

namespace {

void DrawBoard(DuelScreen& screen, const Discs& discs, const Body& target, const Body& shooter) {
    for (const Body& d : discs) DrawBody(screen, d, d.colour);
    DrawBody(screen, target, target.colour);
    DrawBody(screen, shooter, shooter.colour);
}

}  // namespace

bool PlayTurn(DuelScreen& screen, const Discs& discs, int shooter) {
    Body from = ShooterOf(shooter), target = TargetOf(shooter);
    screen.Clear();
    DrawBoard(screen, discs, target, from);
    int cx, cy;
    screen.WaitClick(cx, cy);
    int ax = int(from.position.x), ay = int(from.position.y);
    screen.Line(ax, ay, cx, cy, Paint::Black);

    Flight flight(discs, target, Launch(from, cx, cy));
    // Holds the projectile as last drawn, so the next frame can paint over that spot before
    // drawing the new one.
    Body saved = flight.Projectile();
    bool hit = false;
    for (int s = 0; !hit && s < MaxSteps; ++s) {
        // Only every StepsPerFrame-th step is shown: at most 12500 / 50 = 250 frames, each
        // followed by a 50 ms pause.
        if (s % StepsPerFrame == 0) {
            screen.BeginFrame();
            // Covers the old projectile in white and leaves a red dot of half its radius, 2 for
            // radius 4, as a trail.
            DrawBody(screen, saved, Paint::White);
            Body dot = saved;
            dot.radius = saved.radius / 2;
            DrawBody(screen, dot, Paint::Red);
            saved = flight.Projectile();
            // The board and aim line are redrawn because the white cover can overlap them.
            DrawBoard(screen, discs, target, from);
            screen.Line(ax, ay, cx, cy, Paint::Black);
            DrawBody(screen, saved, saved.colour);
            screen.EndFrame();
            screen.Pause(FramePauseMs);
        }
        hit = flight.Advance();
    }
    screen.Text(246, 256, hit ? "GAGNE!" : "PERDU!", Paint::Red);
    screen.WaitClick(cx, cy);
    return hit;
}

int PlayGame(DuelScreen& screen, const Discs& discs) {
    int t = 0;
    bool hit = false;
    while (!hit && t < MaxTurns) {
        // Shooter 0 plays even turns; t counts the hitting turn too, so a hit on the third turn
        // returns 3.
        hit = PlayTurn(screen, discs, t % 2);
        t++;
    }
    return t;
}

void PlayDuel(DuelScreen& screen, const RandomSource& random) {
    for (int game = 0; game < GameCount; ++game) PlayGame(screen, MakeDiscs(random));
}
