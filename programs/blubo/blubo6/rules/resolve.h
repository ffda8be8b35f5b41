// Groups of four or more blobs of one colour, and the gravity passes between searches.
#pragma once
#include "field.h"

// From (col, row), joins the unmarked neighbours of its colour (right, left,
// below, above), marking each and adding 1 to count, depth first.
void FloodCount(Field& field, int col, int row, int& count);

// One search from every seen cell, column by column: each group of four or
// more is emptied and its size added to the score.
void RemoveGroups(Field& field, int& score, FieldWatcher& watcher);

// Every blob over an empty cell moves down one row (a whole stack at once).
void ApplyGravity(Field& field, FieldWatcher& watcher);

// After a landing: a search, then twelve times a gravity pass and a search.
// Blobs may still hang over empty cells afterwards, until the next landing.
void ResolveLanding(Field& field, int& score, FieldWatcher& watcher);
