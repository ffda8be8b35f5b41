/*
 * Clears groups of four or more same-coloured blobs and lets blobs fall after a pair lands. The
 * marks in valeur record one search: RemoveGroups marks a start cell, and FloodCount marks and
 * counts the rest of its group. The marks decide which cells are emptied, and are then cleared for
 * the next start.
 */
#include "resolve.h"

void FloodCount(Field& field, int col, int row, int& count) {
    const int c0 = field.Colour(col, row);
    const int stepCol[4] = {1, -1, 0, 0};  // right, left, below, above
    const int stepRow[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
        int c = col + stepCol[k], r = row + stepRow[k];
        if (!Field::Inside(c, r)) continue;
        int i = Field::Index(c, r);
        // Colour 0, held by empty cells and the floor, never joins a group, and a marked cell is
        // never counted twice.
        if (field.couleur[i] != c0 || field.valeur[i] || field.couleur[i] == 0) continue;
        field.valeur[i] = 1;
        ++count;
        FloodCount(field, c, r, count);
    }
}

void RemoveGroups(Field& field, int& score, FieldWatcher& watcher) {
    for (int col = 0; col < FieldCols; ++col) {
        for (int row = 0; row < FloorRow; ++row) {
            // Every seen cell is a start, empty ones too. The start counts as 1, and an empty
            // start stays at 1. Example: four 1s in row 11, columns 0 to 3, flooded from (0,11),
            // give a count of 4, and all four are emptied.
            field.valeur[Field::Index(col, row)] = 1;
            int count = 1;
            FloodCount(field, col, row, count);
            if (count >= 4) {
                for (int r = 0; r < FloorRow; ++r) {
                    for (int c = 0; c < FieldCols; ++c) {
                        int i = Field::Index(c, r);
                        if (!field.valeur[i]) continue;
                        field.couleur[i] = 0;
                        field.jeu[i] = 0;
                        watcher.CellPainted(c, r, 0);
                    }
                }
                // Emptied cells get colour 0, so later starts in the same scan cannot count them
                // again.
                score += count;
            }
            for (char& mark : field.valeur) mark = 0;
        }
    }
}

void ApplyGravity(Field& field, FieldWatcher& watcher) {
    for (int col = 0; col < FieldCols; ++col) {
        // Scanning up from row 11 lets a whole column above a gap drop one row in a pass, but no
        // blob moves more than one row per pass.
        for (int row = FloorRow - 1; row >= 0; --row) {
            int here = Field::Index(col, row), below = Field::Index(col, row + 1);
            if (field.jeu[below] || !field.jeu[here]) continue;
            field.couleur[below] = field.couleur[here];
            field.jeu[below] = 1;
            field.jeu[here] = 0;
            field.couleur[here] = 0;
            watcher.CellPainted(col, row + 1, field.couleur[below]);
            watcher.CellPainted(col, row, 0);
        }
    }
}

void ResolveLanding(Field& field, int& score, FieldWatcher& watcher) {
    RemoveGroups(field, score, watcher);
    // Twelve passes, one per seen row, each followed by a new search so that groups formed by the
    // fall go too. The passes run even when nothing moves.
    for (int pass = 0; pass < 12; ++pass) {
        ApplyGravity(field, watcher);
        RemoveGroups(field, score, watcher);
    }
}
