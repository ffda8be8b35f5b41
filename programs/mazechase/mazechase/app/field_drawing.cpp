/*
 * Repaints the whole field as one frame and then pauses for the given delay. The pictures are
 * loaded before the no-refresh section opens. Inside it the window is cleared, the status line is
 * written, and each cell gets the picture that its plan code selects. The player's picture comes
 * next, then the four ghosts' pictures. The window shows nothing new until the section closes, and
 * only then does the delay start.
 */
#include "field_drawing.h"

#include <Vantor.h>

#include <cstdio>

#include "cell_pictures.h"

namespace {

// Five pixels below the cells, which end at 384 (FieldHeight 409 minus the 25-pixel strip).
constexpr int StatusY = 389;

void DrawStatus(int lives, long long score, int levels) {
    char text[64];
    std::snprintf(text, sizeof text, "Score: %lld", score);
    DrawString(20, StatusY, text, Black);
    std::snprintf(text, sizeof text, "Tableaux terminés: %d", levels);
    DrawString(172, StatusY, text, Black);
    std::snprintf(text, sizeof text, "Vies: %d", lives);
    DrawString(434, StatusY, text, Black);
}

}  // namespace

void DrawField(const Plan& plan, int gobbixX, int gobbixY, const Position ghosts[4], int lives, long long score,
               int levels, int vitamin, int gobbixAge, int delay) {
    CellPicture(PlayerNormal);   // reads the pictures before drawing starts
    // Paired with NoRefreshPop below so the cleared window and the half-drawn frame are never
    // shown.
    NoRefreshPush();
    ClearWindow();
    DrawStatus(lives, score, levels);
    for (int y = 0; y < PlanHeight; ++y) {
        for (int x = 0; x < PlanWidth; ++x) {
            int code = plan[x][y];
            if (code < Rien || code > Maison) continue;   // unknown codes leave the background
            // Code c picks the c-th picture counted from CellRien, so the cell codes Rien..Maison
            // must follow the order of CellRien..CellMaison.
            PutOffscreenBitmap(CellPixels * x, CellPixels * y, CellPicture(PictureId(CellRien + code)));
        }
    }
    // The start picture wins over the vitamin one: a player in its first 10 half-steps shows
    // PlayerStart even while a vitamin is in force.
    PictureId player = gobbixAge <= 10 ? PlayerStart : vitamin == 1 ? PlayerVitamin : PlayerNormal;
    PutOffscreenBitmap(CellPixels * gobbixX, CellPixels * gobbixY, CellPicture(player));
    for (int k = 0; k < 4; ++k)
        PutOffscreenBitmap(CellPixels * ghosts[k].x, CellPixels * ghosts[k].y,
                           CellPicture(vitamin == 1 ? GhostVitamin : GhostNormal));
    NoRefreshPop();
    // Sleeps after the frame is shown, so each frame stays on screen for the whole delay.
    SleepMs(delay);
}
