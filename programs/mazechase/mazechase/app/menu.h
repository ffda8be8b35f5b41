// The menu window: versions for each side, statistics mode, games count,
// delay, GO and QUIT.
#pragma once
#include <Vantor.h>

class Menu {
public:
    Menu(Window menuWindow, Window fieldWindow);
    void Draw();
    // Serves clicks until QUIT.
    void Run();

private:
    void DrawVersion(int side, int version, const Color& colour);
    void ChooseVersion(int side, int version);
    void ToggleStats();
    void DrawGames(const Color& colour);
    void DrawDelay(const Color& colour);
    void Launch();

    Window menu_, field_;
    int playerVersion_, ghostVersion_;
    int games_ = 10;
    int delay_ = 10;
    bool stats_ = false;
};
