// The eleven 24 x 24 pictures of the field, read once and kept until exit.
#pragma once
#include <Vantor.h>

enum PictureId {
    PlayerNormal, PlayerStart, PlayerVitamin, GhostNormal, GhostVitamin,
    CellRien, CellGomme, CellVitamine, CellMur, CellPorte, CellMaison,
    PictureCount
};

// The picture, loaded on first use. A file that cannot be read, or is smaller
// than a cell, gives a plain square of the picture's stand-in colour.
const OffscreenBitmap& CellPicture(PictureId id);
