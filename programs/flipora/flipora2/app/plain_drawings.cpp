#include "plain_drawings.h"

#include <Vantor.h>

#include "game_object.h"
#include "screen_layout.h"

using namespace flipora2;

namespace {
const Color SquareGreen(0, 128, 64);
const Color GridGreen(0, 72, 36);
const Color MenuBackground(0, 96, 48);
const Color ButtonFill(240, 228, 188);
const Color QuitFill(190, 50, 40);
const Color Grey(150, 150, 150);
const int DiscSize = 60;

const char* const kZoneLabels[6] = {
    "Démo", "Duo", "Ordinateur niveau 2", "Ordinateur niveau 4", "Ordinateur niveau 5", "Quitter",
};
}  // namespace

void DrawPlainIntro() {
    FillRect(0, 0, WindowWidth, WindowHeight, MenuBackground);
    DrawString(44, 60, "FLIPORA", White);
    DrawString(44, 212, "Choisissez un mode de jeu :", White);
    // Label i goes with kMenuZones[i], so both tables must list the zones in the same order; the
    // quit zone is red with white text.
    for (int i = 0; i < 6; ++i) {
        const MenuZone& z = kMenuZones[i];
        // Zone edges are inclusive, hence the +1: left 10 and right 109 give a width of 100.
        const int w = z.right - z.left + 1, h = z.bottom - z.top + 1;
        FillRect(z.left, z.top, w, h, z.choice == MenuQuit ? QuitFill : ButtonFill);
        DrawRect(z.left, z.top, w, h, Black);
        DrawString(z.left + 6, z.top + h / 2 - 7, kZoneLabels[i], z.choice == MenuQuit ? White : Black);
    }
}

void DrawPlainBoard() {
    const int side = BoardSize * SquarePixels;
    FillRect(0, 0, side, side, SquareGreen);
    for (int k = 0; k < BoardSize; ++k) {
        // Each square gets a line on its first and last pixel, so neighbouring squares meet in a
        // two-pixel line; with 60-pixel squares, k = 1 draws at 60 and 119.
        for (int edge : {SquarePixels * k, SquarePixels * k + SquarePixels - 1}) {
            FillRect(edge, 0, 1, side, GridGreen);
            FillRect(0, edge, side, 1, GridGreen);
        }
    }
}

void DrawPlainDisc(int x, int y, int colour) {
    FillRect(x, y, DiscSize, DiscSize, SquareGreen);
    const bool black = colour == BlackDisc;
    // Inset by 3 pixels on each side, so a rim of the green square shows around the disc.
    FillEllipse(x + 3, y + 3, DiscSize - 6, DiscSize - 6, black ? Black : White);
    DrawEllipse(x + 3, y + 3, DiscSize - 6, DiscSize - 6, Grey, 2);
}
