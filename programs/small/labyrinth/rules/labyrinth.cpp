// The maze of the 3D labyrinth.
#include "labyrinth.h"

const int Headings[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

Labyrinth::Labyrinth(int w, int h, int objectChance, double wallHeightIn, int pixels, double zoom,
                     const RandomSource& random)
    : width(w), height(h), cellPixels(pixels), cameraZoom(zoom), wallHeight(wallHeightIn) {
    // A maze without an exit row, or whose outline cannot be traced within its
    // bound, is drawn again: both are rare, and neither can be played.
    std::vector<std::pair<int, int>> outline;
    while (!Generate(objectChance, random) || !TraceWalls(outline)) {
    }
    BuildMeshes(outline);
}

bool Labyrinth::CanCarve(int x, int y, int h) const {
    int nx = x + Headings[h][0], ny = y + Headings[h][1];
    if (!Inner(nx, ny)) return false;
    for (int k = 0; k < 4; k++) {
        if (k == (h + 2) % 4) continue;  // the way back
        int ax = nx + Headings[k][0], ay = ny + Headings[k][1];
        if (Inner(ax, ay) && Cell(ax, ay) != WallCell) return false;
    }
    return true;
}

int Labyrinth::ChooseDirection(int x, int y, const RandomSource& random) const {
    int candidates[4], n = 0;
    for (int h = 0; h < 4; h++) {
        int nx = x + Headings[h][0], ny = y + Headings[h][1];
        if (CanCarve(x, y, h) && Inner(nx, ny) && Cell(nx, ny) == WallCell) candidates[n++] = h;
    }
    return n > 0 ? candidates[random() % n] : 4;
}

bool Labyrinth::Generate(int objectChance, const RandomSource& random) {
    cells.assign(size_t(width) * size_t(height), WallCell);
    objectCount = 0;
    // Every cell starts unvisited, and the start cell is open and visited
    // before carving: opened only at the end, it could close a loop around an
    // island of wall whose sides would never be traced.
    std::vector<char> visited(size_t(width - 1) * size_t(height - 1), 0);
    auto mark = [&](int x, int y) { visited[size_t(y) * size_t(width - 1) + size_t(x)] = 1; };
    SetCell(1, 1, OpenCell);
    mark(1, 1);
    int x = 1, y = 1;
    for (;;) {
        int h = ChooseDirection(x, y, random);
        if (h == 4) {
            // Restart from a random visited cell that can still grow.
            std::vector<std::pair<int, int>> restarts;
            for (size_t i = 1; i < visited.size(); i++) {
                if (!visited[i]) continue;
                int cx = int(i % size_t(width - 1)), cy = int(i / size_t(width - 1));
                if (ChooseDirection(cx, cy, random) != 4) restarts.push_back({cx, cy});
            }
            if (restarts.empty()) break;
            auto pick = restarts[size_t(random()) % restarts.size()];
            x = pick.first;
            y = pick.second;
            continue;
        }
        x += Headings[h][0];
        y += Headings[h][1];
        SetCell(x, y, OpenCell);
        if (random() % (objectChance + 1) == 0) {
            SetCell(x, y, ObjectCell);
            objectCount++;
        }
        mark(x, y);
    }
    exitX = width - 2;
    exitY = 0;
    for (int cy = height - 2; cy >= 1 && !exitY; cy--)
        if (visited[size_t(cy) * size_t(width - 1) + size_t(exitX)]) exitY = cy;
    if (!exitY) return false;
    if (Cell(exitX, exitY) == ObjectCell) objectCount--;  // an object on the exit is gone
    SetCell(exitX, exitY, OpenCell);
    return true;
}

namespace {

// The corner at the front left of cell (x, y) when facing h.
std::pair<int, int> CornerPoint(int x, int y, int h) {
    switch (h) {
    case 0: return {x + 1, y + 1};
    case 1: return {x, y + 1};
    case 2: return {x, y};
    default: return {x + 1, y};
    }
}

}  // namespace

bool Labyrinth::TraceWalls(std::vector<std::pair<int, int>>& outline) const {
    // Walks the corridors keeping the walls on the right, noting each corner.
    outline.assign(1, {1, 1});
    int x = 1, y = 1, h = 3;
    // Each cell side is passed at most once per direction on a closed walk.
    const long bound = 8L * width * height;
    for (long steps = 0; steps < bound; steps++) {
        int l = (h + 1) % 4;
        if (Cell(x + Headings[l][0], y + Headings[l][1]) == WallCell) {
            outline.push_back(CornerPoint(x, y, h));
            h = l;
        } else {
            x += Headings[l][0];
            y += Headings[l][1];
            if (Cell(x + Headings[h][0], y + Headings[h][1]) != WallCell) {
                int r = (h + 3) % 4;
                outline.push_back(CornerPoint(x + Headings[r][0], y + Headings[r][1], h));
                x += Headings[h][0];
                y += Headings[h][1];
                h = r;
            }
        }
        if (x == 1 && y == 1 && h == 2) return true;
    }
    return false;
}

void Labyrinth::BuildMeshes(const std::vector<std::pair<int, int>>& outline) {
    int L = int(outline.size());
    wallPointCount = L;
    wallPoints.clear();
    for (int level = 0; level < 2; level++)
        for (const auto& p : outline) wallPoints.insert(wallPoints.end(), {double(p.first), double(p.second), level * wallHeight});
    wallTriangles.clear();
    for (int i = 0; i + 1 < L; i++) wallTriangles.insert(wallTriangles.end(), {i, i + 1, L + i, i + 1, L + i, L + i + 1});
    wallTriangles.insert(wallTriangles.end(), {L - 1, 0, L, L - 1, L, 2 * L - 1});
    objectPoints.clear();
    objectTriangles.clear();
    objectCells.clear();
    for (int x = 1; x <= width - 2; x++)
        for (int y = 1; y <= height - 2; y++)
            if (Cell(x, y) == ObjectCell) {
                objectCells.push_back({x, y});
                BuildObject(x, y, int(objectCells.size()) - 1);
            }
}

void Labyrinth::BuildObject(int x, int y, int k) {
    objectPoints.insert(objectPoints.end(), {x + 0.4, y + 0.4, 0, x + 0.6, y + 0.4, 0, x + 0.6, y + 0.6, 0,
                                             x + 0.4, y + 0.6, 0, x + 0.5, y + 0.5, 0.2});
    int b = 5 * k;
    objectTriangles.insert(objectTriangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3, b, b + 1, b + 4, b + 1, b + 2,
                                                   b + 4, b + 2, b + 3, b + 4, b, b + 3, b + 4});
}

void Labyrinth::RemoveObject(int x, int y) {
    SetCell(x, y, OpenCell);
    for (size_t k = 0; k < objectCells.size(); k++)
        if (objectCells[k] == std::make_pair(x, y))
            for (size_t i = 0; i < 15; i++) objectPoints[15 * k + i] = 0;
}
