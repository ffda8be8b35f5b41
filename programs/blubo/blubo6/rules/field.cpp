/*
 * Sets up the field with its floor, and holds the rules for going on, the closing message and the
 * fall speed.
 */
#include "field.h"

Field::Field() {
    for (int i = 0; i < FieldCells; ++i) {
        jeu[i] = 0;
        couleur[i] = 0;
        valeur[i] = 0;
    }
    // Floor cells are occupied but keep colour 0, so blobs rest on them yet no group search ever
    // joins them.
    for (int col = 0; col < FieldCols; ++col) jeu[Index(col, FloorRow)] = 1;
}

bool SpawnCellFree(const Field& field) { return !field.Occupied(2, 1); }

bool GameGoesOn(const Field& field, int score) { return SpawnCellFree(field) && score < WinningScore; }

const char* ResultText(int score) { return score >= WinningScore ? "Vous avez gagne" : "Vous avez perdu"; }

int FallTicks(int score) {
    if (score < 25) return 40;
    if (score < 50) return 25;
    if (score < 75) return 10;
    return 5;
}
