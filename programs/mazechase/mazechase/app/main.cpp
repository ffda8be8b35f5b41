// The maze-chase game: a field window on the left, a menu on the right.
#include <Vantor.h>

#include "field_drawing.h"
#include "menu.h"
#include "random_int.h"

int main() {
    // The game's draws come from the library's generator, the same on every machine.
    UseRandomGenerator(RandomNumber, SeedRandom);
    Window field = OpenWindow(FieldWidth, FieldHeight, "Gobbix Terrain", Window2D, 20, 20);
    Window menu = OpenWindow(400, 432, "Gobbix Menu", Window2D, 540, 20);
    SetActiveWindow(menu);
    Menu gameMenu(menu, field);
    gameMenu.Draw();
    gameMenu.Run();
    // Returning leaves both windows open; the library ends the process.
    return 0;
}
