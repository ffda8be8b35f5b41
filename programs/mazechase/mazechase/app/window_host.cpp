#include "window_host.h"

#include <Vantor.h>

#include <iostream>

#include "field_drawing.h"

bool WindowHost::EscapePressed() {
    // Clicks and other keys made while a game runs are dropped here.
    Event ev;
    for (;;) {
        GetEvent(0, ev);
        if (ev.type == NoEvent) return false;
        if (ev.type == KeyDown && ev.key == KeyEscape) return true;
    }
}

void WindowHost::DrawField(const FieldState& state) {
    ::DrawField(*state.plan, state.player.x, state.player.y, state.ghosts, state.lives, state.score, state.levels,
                state.vitamin, state.gobbixAge, state.delay);
}

std::ostream& WindowHost::Output() { return std::cout; }
