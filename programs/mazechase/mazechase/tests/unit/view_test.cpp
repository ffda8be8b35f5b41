/*
 * Tests BuildView, which fills one row of codes per direction for what a viewer sees from its
 * cell. The first test runs a table of cases, each naming a plan, the viewer, the player, four
 * ghost cells, whether the view is a ghost's, and one direction to check. It compares that row's
 * codes up to the one that stops the ray, then checks that every later entry reads Mur. Each view
 * is first filled with 9, so an entry BuildView left untouched would show up. The second test
 * checks which row holds which direction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_fixtures.h"
#include "view.h"

namespace {

const Position Away(0, 15);   // a wall cell in every plan below: nobody meets it

// One ray to check: the codes BuildView writes in row `direction` for this viewer, these agents
// and this flag.
struct ViewCase {
    const char* name;
    Plan plan;
    Position viewer, player;
    Position ghosts[4];
    bool ghostView;
    int direction;
    std::vector<int> expected;   // up to and including the stopping code
};

// `count` copies of `code` followed by `tail`: Repeat(20, Gomme, {SeenGobbix}) gives 21 entries,
// twenty pellets and then the player's own cell.
std::vector<int> Repeat(int count, int code, std::vector<int> tail) {
    std::vector<int> row(count, code);
    row.insert(row.end(), tail.begin(), tail.end());
    return row;
}

}  // namespace

TEST(BuildView, RaysStopAtWallsDoorsAndAgentsAndTheRestReadsAsWall) {
    const Plan openRow = PlanFromRows({"#####################", "....................."});
    const Plan doorRow = PlanFromRows({"#####################", "#...D...#"});
    const Plan vitaminRow = PlanFromRows({"#####################", "#..o#"});
    const Plan houseRow = PlanFromRows({"#####################", "#.HHH.#"});
    // Sixteen copies of one row leave column 1 open from top to bottom, so an upward ray from (1,
    // 0) wraps to the bottom row and climbs back: 15 cells, then the viewer.
    std::vector<const char*> column(16, "#.###################");
    Plan openColumn = PlanFromRows({column[0], column[1], column[2], column[3], column[4], column[5], column[6],
                                    column[7], column[8], column[9], column[10], column[11], column[12],
                                    column[13], column[14], column[15]});
    // At (4, 1) on the 21-cell open row, a ray wraps past the edge and meets the viewer again
    // after 20 cells.
    const Position me(4, 1);
    const ViewCase cases[] = {
        {"player in an open row sees 20 cells then itself", openRow, me, me, {Away, Away, Away, Away}, false, Right,
         Repeat(20, Gomme, {SeenGobbix})},
        {"same row to the left", openRow, me, me, {Away, Away, Away, Away}, false, Left,
         Repeat(20, Gomme, {SeenGobbix})},
        {"wall above", openRow, me, me, {Away, Away, Away, Away}, false, Up, {Mur}},
        {"ghost in an open row sees itself", openRow, me, Away, {me, Away, Away, Away}, true, Right,
         Repeat(20, Gomme, {SeenFantome})},
        {"ghost beside the player", openRow, me, {5, 1}, {me, Away, Away, Away}, true, Right, {SeenGobbix}},
        {"ghost sees the player further on", openRow, me, {7, 1}, {me, Away, Away, Away}, true, Right,
         {Gomme, Gomme, SeenGobbix}},
        {"ghost next to a door", doorRow, {3, 1}, Away, {{3, 1}, Away, Away, Away}, true, Right, {Porte}},
        {"ghost hides the player in a shared cell", openRow, me, {6, 1}, {me, {6, 1}, Away, Away}, true, Right,
         {Gomme, SeenFantome}},
        {"player sees a ghost", openRow, me, me, {Away, Away, {6, 1}, Away}, false, Right, {Gomme, SeenFantome}},
        {"player sees the vitamin", vitaminRow, {1, 1}, {1, 1}, {Away, Away, Away, Away}, false, Right,
         {Gomme, Vitamine, Mur}},
        {"ghost sees the vitamin as a pellet", vitaminRow, {1, 1}, Away, {{1, 1}, Away, Away, Away}, true, Right,
         {Gomme, Gomme, Mur}},
        {"house cells do not stop a ray", houseRow, {1, 1}, {1, 1}, {Away, Away, Away, Away}, false, Right,
         {Maison, Maison, Maison, Gomme, Mur}},
        {"rays wrap top to bottom: 15 cells then itself", openColumn, {1, 0}, {1, 0}, {Away, Away, Away, Away},
         false, Up, Repeat(15, Gomme, {SeenGobbix})},
        {"rays wrap left to right through the tunnel", openRow, {0, 1}, {0, 1}, {Away, Away, {19, 1}, Away}, false,
         Left, {Gomme, SeenFantome}},
    };
    for (const ViewCase& c : cases) {
        View view;
        for (auto& row : view.rows)
            for (int& code : row) code = 9;   // stale codes from an earlier call
        BuildView(view, c.viewer, c.plan, c.player, c.ghosts, c.ghostView);
        // Only as many entries are copied as the case expects, so the comparison ends at the
        // stopping code.
        std::vector<int> seen(view[c.direction], view[c.direction] + c.expected.size());
        EXPECT_EQ(seen, c.expected) << c.name;
        // Past the stopping code the ray must be padded with Mur, not left holding the 9s written
        // above.
        for (size_t k = c.expected.size(); k < ViewLength; ++k)
            EXPECT_EQ(view[c.direction][k], Mur) << c.name << ", entry " << k;
    }
}

// From (1, 1): wall above, a house cell then wall below, the vitamin to the right (a player's view
// keeps it a vitamin), and wall to the left.
TEST(BuildView, RowsFollowTheDirectionOrderUpDownRightLeft) {
    Plan plan = PlanFromRows({"#####################", "#.o#", "#H##", "#####"});
    View view;
    Position me(1, 1);
    const Position ghosts[4] = {Away, Away, Away, Away};
    BuildView(view, me, plan, me, ghosts, false);
    EXPECT_EQ(view[Up][0], Mur);
    EXPECT_EQ(view[Down][0], Maison);
    EXPECT_EQ(view[Down][1], Mur);
    EXPECT_EQ(view[Right][0], Vitamine);
    EXPECT_EQ(view[Left][0], Mur);
}
