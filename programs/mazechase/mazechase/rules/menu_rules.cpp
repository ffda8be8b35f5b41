/*
 * Helpers for the menu: one maps a pixel to an action on the 100 x 24 grid, two step the games
 * count and the delay, and two format numbers and count UTF-8 characters for centring.
 */
#include "menu_rules.h"

#include <sstream>

MenuClick MenuClickAt(int x, int y) {
    // Integer division would put small negative coordinates in column or row 0, so they are
    // rejected first.
    if (x < 0 || y < 0) return {MenuAction::Nothing, 0};
    int column = x / MenuColumnPixels;
    int row = y / MenuRowPixels;
    if (column > 3) return {MenuAction::Nothing, 0};
    // For example, the point (250, 60) falls in column 2, row 2, which chooses ghost version 0.
    bool rightHalf = column >= 2;
    if (row >= MenuFirstVersionRow && row < MenuFirstVersionRow + 12)
        return {rightHalf ? MenuAction::ChooseGhost : MenuAction::ChoosePlayer, row - MenuFirstVersionRow};
    if (row == MenuSettingsRow) {
        if (column == 0) return {MenuAction::ToggleStats, 0};
        if (column == 1) return {MenuAction::ChangeGames, 0};
        return {MenuAction::ChangeDelay, 0};
    }
    if (row == MenuLaunchRow) return {rightHalf ? MenuAction::Quit : MenuAction::Go, 0};
    return {MenuAction::Nothing, 0};
}

int NextGamesCount(int games, int button) {
    int next = games + (button == 1 ? 5 : -5);
    // For example, 5 games and another button give 0, which is raised to 5.
    return next > 5 ? next : 5;
}

int NextDelay(int delay, int button) {
    int next = delay + (button == 1 ? 5 : -5);
    return next > 0 ? next : 0;
}

std::string IntToString(int value) {
    std::stringstream stream;
    stream << value;
    std::string word;
    stream >> word;
    return word;
}

int CharacterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}
