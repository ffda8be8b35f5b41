/*
 * Steers the version 6 player one move at a time. Play keeps a vitamin countdown and a hunt flag,
 * fills the distance table on the first move, writes what the view shows into the score map, and
 * tracks up to four remembered ghosts. It then builds a flee map from those ghosts and picks a
 * mode and a direction. The mode and direction live in the process-wide PlayerCourseState, so they
 * carry from move to move and across the player agents of a level; Init rebuilds only the
 * per-agent maps. Each move ends by dumping the score map to plan1.txt.
 */
#include "v6_player.h"

#include "v6_map_dump.h"
#include "v6_shared_state.h"

namespace v6 {
namespace {

// Held at this value while vitamin is 0 or while the player stands on a vitamin cell; ChooseMode
// lowers it by one on each move with vitamin set.
constexpr int VitaminLength = 36;   // the player's own count of a vitamin's moves
// A sighting sets a memory's lifetime to this, and each Play first lowers every positive lifetime
// by one, so a ghost unseen for 8 moves is forgotten.
constexpr int MemoryLength = 8;     // moves a seen ghost is remembered
constexpr int FleeWeight = 20;
// AddPelletPull first weighs pellets at table distance 1 to 11; only when none lies there does it
// weigh those from 12 to FloodReach.
constexpr int PelletReach = 11;     // pellets pulling the fleeing player
// Small beside the flee map's distance terms: the pellets only break near-ties.
constexpr int PelletPullWhileFleeing = 1;
// Used only when the previous mode was FleeGhosts: a vitamin's way then gains 200 against a
// pellet's 1, so it wins whenever the flee values differ by less.
constexpr int VitaminPullWhileFleeing = 200;
constexpr int PelletPullOtherwise = 2;
constexpr int FarPelletPull = 1;

// Entries past a cell of one of these codes are not read, and neither is the ray's next cell.
bool StopsRay(int code) { return code == Mur || code == Porte || code == SeenGobbix || code == SeenFantome; }

// Any other seen code, including a door or an agent, gives 0, so that cell stops being a pellet
// target.
int ScoreOfSeenCode(int code) {
    switch (code) {
        case Gomme: return OpenScore;
        case Vitamine: return VitaminScore;
        case Mur: return BlockedScore;
        default: return 0;
    }
}

bool IsPelletScore(int score) { return score == OpenScore || score == VitaminScore; }

// The first ghost seen, rays in DirectionSteps order; false when none is.
bool FirstGhostInSight(Position me, const View& view, Position& ghost) {
    // Rays are read in direction order, each from its nearest cell out, so a ghost on a lower
    // direction wins even when it is farther.
    for (int d = 0; d < DirectionCount; ++d)
        for (int i = 0; i < ViewLength; ++i) {
            if (view[d][i] == SeenFantome) {
                // View entry i is the cell i + 1 steps along ray d.
                ghost = CellAlongRay(me, d, i + 1);
                return true;
            }
            if (StopsRay(view[d][i])) break;
        }
    return false;
}

}  // namespace

// One instance per process; ResetPlayerState overwrites it when a level starts.
PlayerCourse& PlayerCourseState() {
    static PlayerCourse course;
    return course;
}

ScoreMapGobbix::ScoreMapGobbix() { PlayerCreated(); }
ScoreMapGobbix::~ScoreMapGobbix() { PlayerDestroyed(); }

// FillAll works from the score map here; the per-cell ShortFlood passes wait for FirstMove on the
// first Play.
void ScoreMapGobbix::Init(const Plan& plan) {
    plan_ = plan;
    score_ = ScoreMapOf(plan);
    table_.FillAll(score_);
    firstMove_ = true;
    pelletTarget_ = huntTarget_ = Position(0, 0);
    huntReached_ = false;
    vitaminCountdown_ = 0;
    // A lifetime of 0 marks a memory as forgotten: it adds nothing to the flee map and is the
    // first to be reused.
    for (GhostMemory& memory : memories_) memory = GhostMemory();
}

Position ScoreMapGobbix::Play(int x, int y, int vitamin, const View& view) {
    Position me(x, y);
    PlayerCourse& course = PlayerCourseState();
    // The countdown therefore starts from 36 on the first move with vitamin set, and is refilled
    // while the player stands on a vitamin cell.
    if (vitamin == 0 || score_[me] == VitaminScore) vitaminCountdown_ = VitaminLength;
    // Only Init clears this flag, so once the hunt target is reached, later hunts in the same
    // agent steer to pellets instead.
    if (me == huntTarget_) huntReached_ = true;
    if (firstMove_) FirstMove(me);
    RecordView(me, view);
    RememberGhosts(me, vitamin, view);
    // BuildFleeMap reads course.mode before ChooseMode overwrites it, so the pellet weights follow
    // the previous move's mode.
    BuildFleeMap(me, course.mode);
    ChooseMode(course, me, vitamin, view);
    ChooseDirection(course, me);
    WriteMapDump("plan1.txt", score_);
    // When ChooseDirection finds no acceptable flee neighbour, the direction is the one from the
    // previous move.
    return ClockNeighbour(me, course.direction);
}

// Floods from every cell that is neither a wall nor a door.
void ScoreMapGobbix::FirstMove(Position me) {
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (plan_[x][y] != Mur && plan_[x][y] != Porte) table_.ShortFlood(Position(x, y), plan_);
    // The door is closed to the player for good: no table step leads through it.
    bool door = false;
    // Only the last door of the row-major scan (highest y, then highest x) is blocked: its table
    // value from every cell and its score become BlockedScore.
    Position lastDoor;
    for (int y = 0; y < PlanHeight; ++y)
        for (int x = 0; x < PlanWidth; ++x)
            if (plan_[x][y] == Porte) {
                door = true;
                lastDoor = Position(x, y);
            }
    if (door) {
        for (int x = 0; x < PlanWidth; ++x)
            for (int y = 0; y < PlanHeight; ++y) table_.Set(Position(x, y), lastDoor, BlockedScore);
        score_[lastDoor] = BlockedScore;
    }
    ChoosePelletTarget(me);
    firstMove_ = false;
}

// The nearest cell still holding a pellet or a vitamin in the score map;
// the target stays as it was when the map holds none.
void ScoreMapGobbix::ChoosePelletTarget(Position me) {
    // With best starting at BlockedScore, a pellet at that table value or more is never chosen;
    // the strict < keeps the first of equal distances, lowest y and then lowest x.
    int best = BlockedScore;
    for (int y = 0; y < PlanHeight; ++y)
        for (int x = 0; x < PlanWidth; ++x) {
            Position cell(x, y);
            if (!IsPelletScore(score_[cell])) continue;
            int distance = table_.At(me, cell);
            if (distance < best) {
                best = distance;
                pelletTarget_ = cell;
            }
        }
}

// What the player sees updates its score map. A walk ends at a cell the plan
// blocks, and also where the ray itself ended (at a ghost, or back on the
// player): the entries past that end hold nothing the player saw.
void ScoreMapGobbix::RecordView(Position me, const View& view) {
    // The player's own cell is marked empty.
    score_[me] = 0;
    for (int d = 0; d < DirectionCount; ++d)
        for (int k = 1; k <= ViewLength; ++k) {
            int code = view[d][k - 1];
            Position cell = CellAlongRay(me, d, k);
            score_[cell] = ScoreOfSeenCode(code);
            // The cell is written before the break test, so a wall, door or agent cell ending the
            // ray still takes its code's score.
            if (IsBlocked(plan_[cell.x][cell.y]) || StopsRay(code)) break;
        }
}

void ScoreMapGobbix::RememberGhosts(Position me, int vitamin, const View& view) {
    // Ageing comes first, so a ghost seen on this move ends the call with exactly MemoryLength.
    for (GhostMemory& memory : memories_)
        if (memory.lifetime > 0) --memory.lifetime;
    for (int d = 0; d < DirectionCount; ++d)
        for (int i = 0; i < ViewLength; ++i) {
            int code = view[d][i];
            if (code == SeenFantome) {
                Position ghost = CellAlongRay(me, d, i + 1);
                bool followed = false;
                for (GhostMemory& memory : memories_) {
                    bool near = memory.cell == ghost;
                    // A memory follows a ghost seen on its cell or one step from it; the loop does
                    // not stop at the first match, so every such memory moves onto the ghost.
                    for (int c = 0; c < 4 && !near; ++c) near = ClockNeighbour(memory.cell, c) == ghost;
                    if (near) {
                        memory.cell = ghost;
                        memory.lifetime = MemoryLength;
                        followed = true;
                    }
                }
                if (!followed) {
                    // No memory matched: the one with the lowest lifetime is reused, the first on
                    // a tie, so lifetimes 3, 0, 5, 0 pick memory 1.
                    GhostMemory* oldest = &memories_[0];
                    for (GhostMemory& memory : memories_)
                        if (memory.lifetime < oldest->lifetime) oldest = &memory;
                    oldest->cell = ghost;
                    oldest->lifetime = MemoryLength;
                }
            }
            if (StopsRay(code)) break;
        }
    // Ghosts out of sight are supposed to come closer.
    if (vitamin == 0)
        for (GhostMemory& memory : memories_)
            if (memory.lifetime != MemoryLength && memory.lifetime != 0)
                memory.cell = ClockNeighbour(memory.cell, DescentStep(memory.cell, me, table_));
}

// An open cell scores FleeWeight times the sum, over memories, of 2·lifetime·distance, less the
// lifetime when that distance is 1. One ghost of lifetime 8 at distance 3 gives 20·48 = 960; at
// distance 1 it gives 20·8 = 160.
void ScoreMapGobbix::BuildFleeMap(Position me, int previousMode) {
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            Position cell(x, y);
            // BlockedScore marks cells that ChooseDirection and the pellet pull must skip.
            if (IsBlocked(plan_[x][y])) {
                flee_[cell] = BlockedScore;
                continue;
            }
            int sum = 0;
            for (const GhostMemory& memory : memories_) {
                int distance = table_.At(memory.cell, cell);
                sum += 2 * memory.lifetime * distance;
                if (distance == 1) sum -= memory.lifetime;
            }
            flee_[cell] = FleeWeight * sum;
        }
    AddPelletPull(me, previousMode);
}

// A fleeing player prefers, among equally safe ways, the one toward pellets
// and above all vitamins; with none near, toward farther ones.
void ScoreMapGobbix::AddPelletPull(Position me, int previousMode) {
    // For each pellet in the distance band, each open neighbour of the player that is one table
    // step closer to it gains the weight. A neighbour on the way to several pellets gains their
    // sum. The result tells whether any pellet lay in the band.
    auto pull = [&](int nearest, int farthest, bool fallback) {
        bool any = false;
        for (int x = 0; x < PlanWidth; ++x)
            for (int y = 0; y < PlanHeight; ++y) {
                Position pellet(x, y);
                int score = score_[pellet];
                if (!IsPelletScore(score)) continue;
                int distance = table_.At(pellet, me);
                if (distance < nearest || distance > farthest) continue;
                any = true;
                int weight = fallback ? FarPelletPull
                             : previousMode == FleeGhosts
                                 ? (score == VitaminScore ? VitaminPullWhileFleeing : PelletPullWhileFleeing)
                                 : PelletPullOtherwise;
                for (int d = 0; d < 4; ++d) {
                    Position next = ClockNeighbour(me, d);
                    if (flee_[next] != BlockedScore && table_.At(pellet, next) == distance - 1) flee_[next] += weight;
                }
            }
        return any;
    };
    // The far band, at weight FarPelletPull, is used only when no pellet lies within PelletReach.
    if (!pull(1, PelletReach, false)) pull(PelletReach + 1, FloodReach, true);
}

// With vitamin 0, the mode is FleeGhosts while any memory lives and Pellets otherwise; a hunt in
// progress ends there.
void ScoreMapGobbix::ChooseMode(PlayerCourse& course, Position me, int vitamin, const View& view) {
    if (vitamin == 0) {
        const GhostMemory* longest = &memories_[0];
        for (const GhostMemory& memory : memories_)
            if (memory.lifetime > longest->lifetime) longest = &memory;
        course.mode = longest->lifetime > 0 ? FleeGhosts : Pellets;
        return;
    }
    --vitaminCountdown_;
    // Under a vitamin, flee gives way to Pellets first, so a ghost in sight can start a hunt on
    // the same move.
    if (course.mode == FleeGhosts) course.mode = Pellets;
    Position ghost;
    bool ghostSeen = FirstGhostInSight(me, view, ghost);
    if (course.mode == Pellets && ghostSeen) {
        // The target is the ghost's cell when the hunt starts; later sightings during the hunt do
        // not move it.
        huntTarget_ = ghost;
        course.mode = HuntGhost;
    }
    if (course.mode == HuntGhost) {
        bool caughtUp = me == huntTarget_ && !ghostSeen;
        // With 10 moves left and the target 25 away, 20 < 25 and the hunt ends; caughtUp needs the
        // player on the target with no ghost in sight.
        bool tooFar = 2 * vitaminCountdown_ < table_.At(me, huntTarget_);
        if (caughtUp || tooFar) course.mode = Pellets;
    }
}

void ScoreMapGobbix::ChooseDirection(PlayerCourse& course, Position me) {
    if (course.mode == FleeGhosts) {
        int best = -1;
        // Takes the highest value that is not blocked and not negative; >= lets the last of equal
        // values in ClockSteps order win.
        for (int d = 0; d < 4; ++d) {
            int value = flee_[ClockNeighbour(me, d)];
            if (value != BlockedScore && value >= 0 && value >= best) {
                best = value;
                course.direction = d;
            }
        }
        return;
    }
    // Once huntReached_ is set, the player steers to pellets even while the mode stays HuntGhost.
    if (course.mode == HuntGhost && !huntReached_) {
        course.direction = DescentStep(me, huntTarget_, table_);
        return;
    }
    // The pellet target is chosen afresh on every pellet move, so eaten pellets drop out.
    ChoosePelletTarget(me);
    course.direction = DescentStep(me, pelletTarget_, table_);
}

}  // namespace v6
