/*
 * Checks the pure rules behind the version menu. MenuClickAt turns a click position into an action
 * and, for version rows, a version number. NextGamesCount and NextDelay give the new settings
 * after a button. The text helpers format numbers and count characters for centring.
 */
#include <gtest/gtest.h>

#include "menu_rules.h"

TEST(MenuClickAt, RowsAndHalvesOfTheMenuGrid) {
    struct Case { int x, y; MenuAction action; int version; };
    // The cases show 24-pixel rows on a 400-pixel-wide grid. Rows 2 to 13 give versions 0 to 11, x
    // below 200 choosing the player and x from 200 the ghost. Row 15 holds 100-pixel setting
    // buttons, and row 17 holds Go left and Quit right.
    const Case cases[] = {
        {10, 2 * 24, MenuAction::ChoosePlayer, 0},    {199, 2 * 24 + 5, MenuAction::ChoosePlayer, 0},
        {200, 2 * 24 + 5, MenuAction::ChooseGhost, 0}, {399, 13 * 24 + 23, MenuAction::ChooseGhost, 11},
        {50, 13 * 24, MenuAction::ChoosePlayer, 11},
        {50, 15 * 24, MenuAction::ToggleStats, 0},     {150, 15 * 24, MenuAction::ChangeGames, 0},
        {250, 15 * 24, MenuAction::ChangeDelay, 0},    {350, 15 * 24, MenuAction::ChangeDelay, 0},
        {50, 17 * 24, MenuAction::Go, 0},              {199, 17 * 24, MenuAction::Go, 0},
        {200, 17 * 24, MenuAction::Quit, 0},
        // Headings, column titles, the settings heading, the launch heading, outside.
        {50, 0, MenuAction::Nothing, 0},   {250, 30, MenuAction::Nothing, 0}, {50, 14 * 24, MenuAction::Nothing, 0},
        {250, 16 * 24, MenuAction::Nothing, 0}, {50, 18 * 24, MenuAction::Nothing, 0},
        {400, 5 * 24, MenuAction::Nothing, 0},
    };
    for (const Case& c : cases) {
        MenuClick click = MenuClickAt(c.x, c.y);
        EXPECT_EQ(static_cast<int>(click.action), static_cast<int>(c.action)) << c.x << "," << c.y;
        // The version only means something for the two choosing actions.
        if (c.action == MenuAction::ChoosePlayer || c.action == MenuAction::ChooseGhost) {
            EXPECT_EQ(click.version, c.version) << c.x << "," << c.y;
        }
    }
}

TEST(MenuSettings, GamesNeverBelowFiveDelayNeverBelowZero) {
    struct Case { int value, button, games, delay; };
    // Button 1 adds 5 and button 3 takes 5 away, clamped at 5 games and 0 delay. For example, 7
    // with button 3 gives games 5 and delay 2, and 0 with button 1 gives 5 for both.
    const Case cases[] = {
        {10, 1, 15, 15}, {10, 3, 5, 5}, {5, 3, 5, 0}, {5, 2, 5, 0}, {0, 3, 5, 0}, {0, 1, 5, 5}, {7, 3, 5, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextGamesCount(c.value, c.button), c.games) << c.value << " b" << c.button;
        EXPECT_EQ(NextDelay(c.value, c.button), c.delay) << c.value << " b" << c.button;
    }
}

TEST(MenuText, NumbersAndCentring) {
    EXPECT_EQ(IntToString(10), "10");
    EXPECT_EQ(IntToString(-5), "-5");
    // "Paramètres" takes 11 bytes in UTF-8 but must count 10, so centring works on characters.
    EXPECT_EQ(CharacterCount("Paramètres"), 10);
    EXPECT_EQ(CharacterCount("Choix des Versions"), 18);
}
