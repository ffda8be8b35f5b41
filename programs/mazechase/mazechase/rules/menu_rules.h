// What a click in the menu window means, and how the settings change. The
// menu is a grid of 100-pixel columns and 24-pixel rows.
#pragma once
#include <string>

constexpr int MenuColumnPixels = 100;
constexpr int MenuRowPixels = 24;
constexpr int MenuFirstVersionRow = 2;   // rows 2..13 list versions 0..11
constexpr int MenuSettingsRow = 15;
constexpr int MenuLaunchRow = 17;

enum class MenuAction { Nothing, ChoosePlayer, ChooseGhost, ToggleStats, ChangeGames, ChangeDelay, Go, Quit };

struct MenuClick {
    MenuAction action;
    int version;   // for ChoosePlayer and ChooseGhost
};

MenuClick MenuClickAt(int x, int y);

// +5 for the left button (1), -5 for any other; never below 5 games or 0 ms.
int NextGamesCount(int games, int button);
int NextDelay(int delay, int button);

// The decimal form of a number.
std::string IntToString(int value);

// Characters in a UTF-8 text (accented letters count once), for centring.
int CharacterCount(const std::string& text);
