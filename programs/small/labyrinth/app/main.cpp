// labyrinth: walk out of a maze in a 3D window, or pick up every object, within
// five minutes. The arrow keys walk, Shift shows the plan.
#include <Vantor.h>

#include <cstdio>
#include <ctime>

#include "game.h"
#include "labyrinth.h"

namespace {

// The eye sits at the centre of the walker's cell at height 1, looking along the heading and
// slightly down, with z up.
void UpdateCamera(const Labyrinth& maze, const Walker& w) {
    SetCamera(Vector3(w.x + 0.5, w.y + 0.5, 1),
              Vector3(Headings[w.heading][0], Headings[w.heading][1], -0.25), Vector3(0, 0, 1), maze.cameraZoom);
}

// The plan in a window of its own, row 0 of the maze at the bottom, until a click.
void ShowPlan(const Labyrinth& maze, const Walker& walker) {
    int px = maze.cellPixels, rows = maze.height;
    Window plan = OpenWindow(maze.width * px, rows * px, "Plan du laby", Window2D);
    SetActiveWindow(plan, 0);
    int r = px / 3;
    for (int x = 0; x < maze.width; x++)
        for (int j = 0; j < rows; j++) {
            // Row j of the plan shows maze row rows - 1 - j, so row 0 ends up at the bottom; with
            // 30 rows, maze row 0 is drawn at j = 29.
            int kind = maze.Cell(x, rows - 1 - j);
            if (kind == WallCell) FillRect(px * x, px * j, px - 1, px - 1, Black);
            if (kind == ObjectCell)
                FillEllipse(int(px * (x + 0.5)) - r, int(px * (j + 0.5)) - r, 2 * r + 1, 2 * r + 1, Green);
        }
    FillRect(px * maze.exitX, px * (rows - 1 - maze.exitY), px - 1, px - 1, Red);
    int wj = rows - 1 - walker.y, half = (px - 1) / 2;
    FillRect(px * walker.x, px * wj, px - 1, px - 1, Blue);
    int tx = walker.x + Headings[walker.heading][0], tj = wj - Headings[walker.heading][1];
    DrawLine(px * walker.x + half, px * wj + half, px * tx + half, px * tj + half, Red, 1);
    Click();
    CloseWindow(plan);
}

// The next key press, or 0 when the wait ends without one.
int ReadKey() {
    Event ev;
    for (;;) {
        // Events other than key presses are skipped; NoEvent yields 0, which HandleKey treats like
        // an unknown key.
        GetEvent(-1, ev);
        if (ev.type == KeyDown) return ev.key;
        if (ev.type == NoEvent) return 0;
    }
}

}  // namespace

int main() {
    Window window = OpenWindow(512, 512, "Laby", Window3DManual);
    SetActiveWindow(window, 0);
    SeedRandom(unsigned(time(nullptr)));
    // An objectChance of 5 makes random() % 6 == 0 the test, so about one carved cell in six gets
    // an object.
    Labyrinth maze(20, 30, 5, 5, 10, 0.5, [] { return RandomNumber(); });
    SetAmbient(0.2);

    // The points are the outline at floor level and then at wallHeight, and BuildMeshes makes two
    // triangles per outline edge, so both counts are 2 * wallPointCount.
    Mesh walls(maze.wallPoints.data(), 2 * maze.wallPointCount, maze.wallTriangles.data(), 2 * maze.wallPointCount,
               ConstantColor, NoNormals);
    walls.SetColor(Blue);
    ShowMesh(walls);
    const double floorPoints[] = {0, 0, 0, double(maze.width), 0, 0, double(maze.width), double(maze.height), 0,
                                  0, double(maze.height), 0};
    const int floorTriangles[] = {0, 1, 2, 0, 2, 3};
    Mesh floor(floorPoints, 4, floorTriangles, 2, ConstantColor, NoNormals);
    ShowMesh(floor);
    // Each object is 5 points, a square base and an apex, and 6 triangles.
    Mesh objects(maze.objectPoints.data(), 5 * maze.objectCount, maze.objectTriangles.data(), 6 * maze.objectCount,
                 ConstantColor, NoNormals);
    objects.SetColor(Red);
    ShowMesh(objects);

    Game game(maze, long(time(nullptr)));
    UpdateCamera(maze, game.walker());
    long now = long(time(nullptr));
    // The clock is read only after a key is handled, so the time limit ends the game at the first
    // ReadKey return after it passes.
    while (game.Playing(now)) {
        bool taken = false;
        if (game.HandleKey(ReadKey(), taken) == KeyAction::ShowPlan) {
            ShowPlan(maze, game.walker());
            // ShowPlan closed its own window, so the 3D window is made active again before the
            // camera moves.
            SetActiveWindow(window, 0);
        }
        if (taken) {
            // RemoveObject zeroed the taken object's points, so resending the same counts
            // collapses that object to a point.
            objects.SetGeometry(maze.objectPoints.data(), 5 * maze.objectCount, maze.objectTriangles.data(),
                                6 * maze.objectCount);
            std::printf("Objets: %d/%d\n", game.collected(), maze.objectCount);
            std::fflush(stdout);
        }
        UpdateCamera(maze, game.walker());
        now = long(time(nullptr));
    }
    if (game.Won()) {
        std::printf("BRAVO!\nVous avez gagne!\n");
    } else {
        std::printf("PERDU!\nUne prochaine fois peut-etre...\n");
    }
    std::fflush(stdout);
    TerminateVantor(true);
    return 0;
}
