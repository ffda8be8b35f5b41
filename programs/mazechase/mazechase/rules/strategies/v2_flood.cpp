/*
 * Finds the first step of a shortest walk toward a source cell by flooding outward from the source
 * pass by pass, and reads a view's four rays. DirectionTo keeps a distance grid and, for each
 * reached cell, the step back toward the source, while two fixed-size lists hold the current and
 * the next pass's cells. ScanView and MarkEmptyFromView stop a ray at the same codes through
 * StopsRay.
 */
#include "v2_flood.h"

namespace v2 {
namespace {

// The lists mark an empty slot, and their end, with the cell (0, 0).
const Position EmptySlot(0, 0);
constexpr int Passes = PlanCells - 1;

// A ray is read up to and including its first wall, door or agent; Maison and pellets let it run
// on.
bool StopsRay(int code) { return code == Mur || code == Porte || code == SeenGobbix || code == SeenFantome; }

}  // namespace

// Expects 0 to 3; the v2 callers rule out NoDirection before calling.
int Opposite(int direction) {
    static const int opposite[DirectionCount] = {Down, Up, Left, Right};
    return opposite[direction];
}

int DirectionTo(const Plan& plan, Position from, Position source) {
    if (!InsidePlan(from) || !InsidePlan(source)) return NoDirection;
    int distance[PlanWidth][PlanHeight];
    int backward[PlanWidth][PlanHeight];
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            distance[x][y] = -1;
            backward[x][y] = NoDirection;
        }
    Position current[PlanCells];
    Position next[PlanCells];
    for (int i = 0; i < PlanCells; ++i) current[i] = next[i] = EmptySlot;
    current[0] = source;
    distance[source.x][source.y] = 0;

    for (int pass = 1; pass <= Passes; ++pass) {
        int nextEnd = 0;
        int expanded = 0;
        for (; expanded < pass && expanded < PlanCells && current[expanded] != EmptySlot; ++expanded) {
            const Position cell = current[expanded];
            for (int d = 0; d < DirectionCount; ++d) {
                const Position n = Neighbour(cell, d);
                // Only Mur blocks the flood, so doors, Maison and agents are crossed.
                if (plan[n.x][n.y] == Mur || distance[n.x][n.y] >= 0) continue;
                distance[n.x][n.y] = distance[cell.x][cell.y] + 1;
                // The step from n back to cell, so following backward from any reached cell leads
                // to the source: if from is the source's Up neighbour, its entry is Opposite(Up),
                // that is Down.
                backward[n.x][n.y] = Opposite(d);
                next[nextEnd] = n;
                // The cell (0, 0) reads as an empty slot: the next one reached takes its place.
                if (n != EmptySlot) ++nextEnd;
            }
        }
        // Only the first nextEnd entries are replaced, so later entries keep the previous pass's
        // cells, and the next pass may expand them again if no EmptySlot comes first.
        for (int i = 0; i < nextEnd; ++i) {
            current[i] = next[i];
            next[i] = EmptySlot;
        }
        // Nothing new, and the next pass would expand the same cells again:
        // every later pass is the same, so the flood is over.
        if (nextEnd == 0) {
            int length = 0;
            while (length < PlanCells && current[length] != EmptySlot) ++length;
            if (expanded >= length) break;
        }
    }
    // The source itself gives NoDirection because its backward entry is never set; an unreached
    // from gives it through its distance of -1.
    return distance[from.x][from.y] >= 0 ? backward[from.x][from.y] : NoDirection;
}

int ScanView(const Plan& plan, int x, int y, const View& view, int mode, ViewScan& scan) {
    scan.mode = mode;
    scan.ghostSeen = scan.playerSeen = scan.pelletSeen = false;
    for (int d = 0; d < DirectionCount; ++d) {
        for (int i = 0; i < ViewLength; ++i) {
            const int code = view[d][i];
            const Position cell =
                Wrap(Position(x + DirectionSteps[d].x * (i + 1), y + DirectionSteps[d].y * (i + 1)));
            if ((code == Gomme || code == Vitamine) && !scan.pelletSeen) {
                scan.pelletSeen = true;
                scan.pellet = cell;
            }
            // Returning here means later rays are never read, but a pellet noted on an earlier ray
            // stays in scan.
            if (code == SeenFantome && mode == LookForGhosts) {
                scan.ghostSeen = true;
                scan.ghost = cell;
                return ScanGhost;
            }
            if (code == SeenGobbix && mode == LookForPlayer) {
                scan.playerSeen = true;
                scan.player = cell;
                return ScanPlayer;
            }
            if (StopsRay(code)) break;
        }
    }
    return scan.pelletSeen ? ScanPellet : ScanNothing;
}

void MarkEmptyFromView(int x, int y, Plan& plan, const View& view) {
    plan[x][y] = Rien;
    for (int d = 0; d < DirectionCount; ++d) {
        Position cell(x, y);
        // The stopper's cell keeps its code, and only Rien is written, so remembered pellets stay
        // until the player stands on their cell.
        for (int i = 0; i < ViewLength && !StopsRay(view[d][i]); ++i) {
            cell = Neighbour(cell, d);
            if (view[d][i] == Rien) plan[cell.x][cell.y] = Rien;
        }
    }
}

}  // namespace v2
