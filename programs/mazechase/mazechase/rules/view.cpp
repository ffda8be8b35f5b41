#include "view.h"

View& BuildView(View& view, Position viewer, const Plan& plan, Position player, const Position ghosts[4],
                bool ghostView) {
    for (int d = 0; d < DirectionCount; ++d) {
        Position cell = viewer;
        int k = 0;
        // A torus row is at most 21 cells round, so the ray always stops by then.
        for (; k < ViewLength; ++k) {
            cell = Neighbour(cell, d);
            int code = plan[cell.x][cell.y];
            if (ghostView && code == Vitamine) code = Gomme;
            if (cell == player) code = SeenGobbix;
            bool ghostHere = false;
            for (int g = 0; g < 4; ++g)
                if (cell == ghosts[g]) ghostHere = true;
            if (ghostHere) code = SeenFantome;
            view[d][k] = code;
            if (ghostHere || code == Mur || code == Porte || code == SeenGobbix) break;
        }
        // Stale codes from an earlier call would read like open corridor to a
        // strategy that looks past the end of the ray.
        for (++k; k < ViewLength; ++k) view[d][k] = Mur;
    }
    return view;
}
