// The maze: a 21 by 16 grid of cell codes whose opposite edges are joined,
// positions on it, the four directions and the tests of who may enter a cell.
#pragma once
#include <string>

constexpr int PlanWidth = 21;
constexpr int PlanHeight = 16;
constexpr int PlanCells = PlanWidth * PlanHeight;

// Cell codes. Rien..Maison are stored in a Plan; SeenGobbix and SeenFantome
// appear only in a View.
enum CellCode : int {
    Rien = 0,         // empty corridor (in a plan file: the player's start cell)
    Gomme = 1,        // pellet, 10 points
    Vitamine = 2,     // vitamin, 50 points; the ghosts become edible for a while
    Mur = 3,          // wall: nobody enters
    Porte = 4,        // door of the ghost house: ghosts coming from Maison or Porte only
    Maison = 5,       // ghost house: ghosts only, never entered from Porte
    SeenGobbix = 6,   // (view) the player stands here
    SeenFantome = 7   // (view) a ghost stands here
};

// The grid, indexed plan[x][y] with x 0..20 left to right and y 0..15 top to
// bottom; one column's 16 cells are contiguous. A plain value: copying it
// copies the whole grid.
struct Plan {
    int cells[PlanWidth][PlanHeight];
    int* operator[](int x) { return cells[x]; }
    const int* operator[](int x) const { return cells[x]; }
};

struct Position {
    int x, y;
    // Zero rather than garbage: a strategy that forgets to set one reads (0, 0).
    constexpr Position() : x(0), y(0) {}
    constexpr Position(int px, int py) : x(px), y(py) {}
    bool operator==(const Position& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Position& o) const { return !(*this == o); }
};

// The four unit steps, in the order used by the rows of a View and by every
// direction index: 0 up, 1 down, 2 right, 3 left.
constexpr int DirectionCount = 4;
constexpr Position DirectionSteps[DirectionCount] = {Position(0, -1), Position(0, 1), Position(1, 0),
                                                     Position(-1, 0)};
enum Direction : int { Up = 0, Down = 1, Right = 2, Left = 3 };

// The wrap rule: the grid is a torus. Wrap brings any position one step off
// the grid back onto it; Neighbour is the cell one step away in direction d.
Position Wrap(Position p);
Position Neighbour(Position p, int direction);

bool InsidePlan(Position p);

// Number of cells holding Gomme or Vitamine.
int CountPellets(const Plan& plan);

// A ghost may stand anywhere inside the grid but on a wall (the door rules
// are the engine's, since they depend on where the ghost comes from).
bool FantomeCanEnter(const Plan& plan, Position p);
// The player may stand inside the grid on Rien, Gomme or Vitamine only.
bool GobbixCanEnter(const Plan& plan, Position p);

// The largest plan file read: 336 codes of one digit take about 700 bytes,
// and this leaves room for any spacing, line ends and text after them.
constexpr long PlanFileMaxBytes = 64 * 1024;

// Reads 336 whitespace-separated codes, top row first (y outer, x inner),
// past a UTF-8 byte-order mark at the file's start.
// Returns false, with a one-line reason in French in *error, when the file
// cannot be opened or is not a regular file (a folder, a named pipe, a device:
// it is refused without waiting on it or reading it), is larger than
// PlanFileMaxBytes (refused before it is read), holds fewer than 336
// entries, or an entry that is not a number or is a code outside Rien..Maison
// (the reason names that entry); the plan is then left in an unspecified
// state and must not be played.
bool ReadPlan(Plan& plan, const char* fileName, std::string* error = nullptr);

// The file the program plays on, relative to its working directory.
extern const char* PlanFile;
