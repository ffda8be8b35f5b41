// The game's numbers: level and pace, the score of a piece, the level menu.
#pragma once

const int HighestLevel = 20;

// The level a piece plays at: the start level plus one per 10 rows removed,
// at most 20.
int LevelAtEntry(int startLevel, int rowsRemoved);

// Sleep before each of a step's six key polls: (20 - level) * 1.2 ms, truncated.
int PollDelayMs(int level);

// Key polls per step of fall.
const int PollsPerStep = 6;

// What a piece scores for the n rows it removed at once: the down presses
// counted since the last piece plus n * n * level * 100. Two, three and four
// rows count as a double, a triple and a four-row clear. The down presses
// start again from 0.
int LineScore(int level, int n, int& downPresses, int& doubles, int& triples, int& fours);

// Menu keys.
const int KeyLevelUp = 317;
const int KeyLevelDown = 319;
const int KeyStartGame = 13;

// The level shown in the menu after a key: up and down arrows, kept in 0..20.
int MenuLevel(int level, int key);

// Pause and the end-of-game answers.
const int KeyPause = 80;  // P
const int KeyAgain = 79;  // O
const int KeyStop = 78;   // N

// The character a P press queues behind its key code: 112, or 80 with Shift.
bool IsPauseCharacter(int key);
