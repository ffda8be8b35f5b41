// The maze of the 3D labyrinth: carving, the traced wall outline, the objects.
// No window here: the random source is passed in.
#pragma once
#include <functional>
#include <vector>

enum CellKind { OpenCell = 0, WallCell = 1, ObjectCell = 2 };

// The four unit steps: 0 (1, 0), 1 (0, 1), 2 (-1, 0), 3 (0, -1). Seen from above
// with z up, heading + 1 is a quarter turn left, + 3 right, + 2 backwards.
extern const int Headings[4][2];

// A random whole number from 0 up (the library's RandomNumber in the game).
using RandomSource = std::function<int()>;

struct Labyrinth {
    std::vector<int> cells;  // cell (x, y) at x + y * width
    int width, height;
    int cellPixels;
    double cameraZoom;
    double wallHeight;
    std::vector<double> wallPoints;     // x, y, z: the outline at z = 0, then at wallHeight
    std::vector<int> wallTriangles;     // two per outline segment
    std::vector<double> objectPoints;   // five per object: a small pyramid
    std::vector<int> objectTriangles;   // six per object
    std::vector<std::pair<int, int>> objectCells;
    int wallPointCount = 0;
    int objectCount = 0;
    int exitX = 0, exitY = 0;

    Labyrinth(int width, int height, int objectChance, double wallHeight, int cellPixels, double cameraZoom,
              const RandomSource& random);

    int Cell(int x, int y) const { return cells[x + y * width]; }
    void SetCell(int x, int y, int kind) { cells[x + y * width] = kind; }
    // The object at (x, y) is collected: its cell opens and its pyramid shrinks to nothing.
    void RemoveObject(int x, int y);

private:
    bool Inner(int x, int y) const { return x >= 1 && x < width - 1 && y >= 1 && y < height - 1; }
    bool CanCarve(int x, int y, int h) const;
    int ChooseDirection(int x, int y, const RandomSource& random) const;
    bool Generate(int objectChance, const RandomSource& random);
    bool TraceWalls(std::vector<std::pair<int, int>>& outline) const;
    void BuildMeshes(const std::vector<std::pair<int, int>>& outline);
    void BuildObject(int x, int y, int k);
};
