// Views for the tests of version 8, whose plans keep (10, 15) a wall.
#pragma once
#include <initializer_list>

#include "view.h"

namespace v8test {

const Position Nowhere(10, 15);   // a wall no ray reaches in the plans below

inline View ViewOf(const Plan& plan, Position viewer, Position player, std::initializer_list<Position> ghostList,
                   bool ghostView) {
    Position ghosts[4] = {Nowhere, Nowhere, Nowhere, Nowhere};
    int k = 0;
    for (Position g : ghostList) ghosts[k++] = g;
    View view;
    return BuildView(view, viewer, plan, player, ghosts, ghostView);
}

}  // namespace v8test
