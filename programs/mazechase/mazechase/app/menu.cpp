/*
 * Runs the menu window, which holds the chosen strategy version for each side, the statistics
 * switch, the games count and the delay. Draw paints the fixed layout. Run then loops on mouse
 * clicks, and MenuClickAt turns each click into an action. When a value changes, its old text is
 * overdrawn in white and the new text is written in the same place. stats_ decides which of the
 * games count and the delay is active and which is grey. Launch moves drawing to the field window
 * and runs either a statistics series or one displayed game. It then returns to the menu window.
 */
#include "menu.h"

#include <iostream>
#include <string>

#include "engine.h"
#include "factories.h"
#include "menu_rules.h"
#include "stats.h"
#include "window_host.h"

namespace {

const Color Grey(128, 128, 128);
enum Side { PlayerSide = 0, GhostSide = 1 };
const char* const RunningText = "Running (ESC to abort)";

// Both sides start on version 1 when it is registered, otherwise on version 0.
int StartVersion() { return VersionAvailable(1) ? 1 : 0; }

void DrawCentred(int y, const std::string& text, const Color& colour) {
    // Centres on x = 200, half the 400-pixel window, at 8 pixels per character: a 10-character
    // text starts at x = 160.
    DrawString(200 - 4 * CharacterCount(text), y, text, colour);
}

// Version 0 is written at y = 53, inside row 2 (pixels 48..71), and version 11 at y = 317, inside
// row 13. These are the rows MenuClickAt maps to the same versions.
int VersionY(int version) { return MenuRowPixels * version + 53; }

}  // namespace

Menu::Menu(Window menuWindow, Window fieldWindow)
    : menu_(menuWindow), field_(fieldWindow), playerVersion_(StartVersion()), ghostVersion_(StartVersion()) {}

void Menu::Draw() {
    // Seventeen horizontal rules, one at every 24-pixel row boundary from 24 to 408.
    for (int y = 24; y <= 408; y += 24) DrawLine(5, y, 395, y, Black);
    DrawCentred(5, "Choix des Versions", Blue);
    DrawString(76, 29, "Gobbix", Black);
    DrawString(276, 29, "Fantome", Black);
    DrawLine(200, 29, 200, 331, Black);
    for (int v = 0; v < VersionCount; ++v) {
        DrawVersion(PlayerSide, v, v == playerVersion_ ? Red : Black);
        DrawVersion(GhostSide, v, v == ghostVersion_ ? Red : Black);
    }
    DrawCentred(341, "Paramètres", Blue);
    // With statistics on, the games count is active and the delay is greyed; with statistics off
    // it is the other way round.
    DrawString(10, 365, "STATS", stats_ ? Red : Black);
    DrawGames(stats_ ? Black : Grey);
    DrawDelay(stats_ ? Grey : Black);
    DrawLine(70, 365, 70, 379, Black);
    DrawLine(200, 365, 200, 379, Black);
    DrawCentred(389, "Lancement", Blue);
    DrawString(10, 413, "GO!", Black);
    DrawString(210, 413, "QUIT!", Black);
    DrawLine(200, 413, 200, 427, Black);
}

void Menu::DrawVersion(int side, int version, const Color& colour) {
    int x = side == PlayerSide ? 10 : 210;
    // A version not built into this program is listed in grey and cannot be chosen.
    if (VersionAvailable(version))
        DrawString(x, VersionY(version), VersionName(version), colour);
    else
        DrawString(x, VersionY(version), "Version " + IntToString(version), Grey);
}

// A click on an unregistered version changes nothing. Otherwise the old choice is redrawn in black
// before the new one is drawn in red.
void Menu::ChooseVersion(int side, int version) {
    if (!VersionAvailable(version)) return;
    int& chosen = side == PlayerSide ? playerVersion_ : ghostVersion_;
    DrawVersion(side, chosen, Black);
    chosen = version;
    DrawVersion(side, chosen, Red);
}

void Menu::ToggleStats() {
    stats_ = !stats_;
    DrawString(10, 365, "STATS", stats_ ? Red : Black);
    DrawGames(stats_ ? Black : Grey);
    DrawDelay(stats_ ? Grey : Black);
}

void Menu::DrawGames(const Color& colour) { DrawString(80, 365, "Nb Parties: " + IntToString(games_), colour); }

void Menu::DrawDelay(const Color& colour) { DrawString(210, 365, "Delay: " + IntToString(delay_), colour); }

// GO! is erased in white before the running text is drawn over the same spot. The steps after the
// game undo this in reverse.
void Menu::Launch() {
    DrawString(10, 413, "GO!", White);
    DrawString(10, 413, RunningText, Red);
    // The game's drawing goes to the active window, so the field window must be active before the
    // game starts.
    SetActiveWindow(field_);
    WindowHost host;
    try {
        if (stats_) {
            RunStats(playerVersion_, ghostVersion_, games_, host);
        } else {
            long long score;
            int levels;
            // Random placement, display on and verbose off; score and levels are not used
            // afterwards.
            PlayGame(score, levels, PlanFile, true, true, false, delay_, playerVersion_, ghostVersion_, host);
        }
    } catch (int) {
        std::cout << "... done" << std::endl;
    }
    std::cout.flush();
    SetActiveWindow(menu_);
    DrawString(10, 413, RunningText, White);
    DrawString(10, 413, "GO!", Black);
}

void Menu::Run() {
    for (;;) {
        int x, y;
        // The button number decides whether a games or delay click adds 5 or takes 5 away.
        int button = GetMouse(x, y);
        MenuClick click = MenuClickAt(x, y);
        switch (click.action) {
            case MenuAction::ChoosePlayer: ChooseVersion(PlayerSide, click.version); break;
            case MenuAction::ChooseGhost: ChooseVersion(GhostSide, click.version); break;
            case MenuAction::ToggleStats: ToggleStats(); break;
            case MenuAction::ChangeGames:
                // The erase must use the old value, so it happens before the value changes; the
                // text is then redrawn in the colour that stats_ gives it.
                DrawGames(White);
                games_ = NextGamesCount(games_, button);
                DrawGames(stats_ ? Black : Grey);
                break;
            case MenuAction::ChangeDelay:
                DrawDelay(White);
                delay_ = NextDelay(delay_, button);
                DrawDelay(stats_ ? Grey : Black);
                break;
            case MenuAction::Go: Launch(); break;
            case MenuAction::Quit: return;
            case MenuAction::Nothing: break;
        }
    }
}
