// The rules of a walk through the labyrinth.
#include "game.h"

namespace {
const int KeyShift = 306, KeyLeft = 316, KeyUp = 317, KeyRight = 318, KeyDown = 319;
}

// The walker starts on (1, 1); if no neighbour is open, the heading stays 0.
Game::Game(Labyrinth& maze, long startTime) : maze_(maze), start_(startTime) {
    // Face an open neighbour of the start (the last one found).
    for (int h = 0; h < 4; h++)
        if (Open(1 + Headings[h][0], 1 + Headings[h][1])) walker_.heading = h;
}

void Game::Step(int heading) {
    int nx = walker_.x + Headings[heading][0], ny = walker_.y + Headings[heading][1];
    if (Open(nx, ny)) {
        walker_.x = nx;
        walker_.y = ny;
    }
}

KeyAction Game::HandleKey(int key, bool& objectTaken) {
    KeyAction action = KeyAction::None;
    switch (key) {
    case KeyShift: action = KeyAction::ShowPlan; break;
    // Headings run +x, +y, -x, -y, so left adds 1 and right adds 3, which is minus 1 kept
    // non-negative by the % 4.
    case KeyLeft: walker_.heading = (walker_.heading + 1) % 4; break;
    case KeyRight: walker_.heading = (walker_.heading + 3) % 4; break;
    case KeyUp: Step(walker_.heading); break;
    case KeyDown: Step((walker_.heading + 2) % 4); break;  // backwards, still looking ahead
    default: break;
    }
    // Checked after every key, even 0 or an unknown one, so standing on an object takes it at the
    // next key.
    objectTaken = maze_.Cell(walker_.x, walker_.y) == ObjectCell;
    if (objectTaken) {
        collected_++;
        maze_.RemoveObject(walker_.x, walker_.y);
    }
    return action;
}

// With start 1000, now 1299 still plays and now 1300 stops.
bool Game::Playing(long now) const {
    return !OnExit() && collected_ < maze_.objectCount && now - start_ < TimeLimit;
}
