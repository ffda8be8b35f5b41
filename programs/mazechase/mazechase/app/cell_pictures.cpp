#include "cell_pictures.h"

#include <algorithm>
#include <vector>

#include "field_drawing.h"

namespace {

struct PictureFile {
    const char* file;
    Color standIn;   // shown when the file cannot be used
};

// In the order the bitmaps are created.
const PictureFile Files[PictureCount] = {
    {"data/gobbix_normal.bmp", Color(255, 255, 0)},   {"data/gobbix_debut.bmp", Color(255, 140, 0)},
    {"data/gobbix_vitamine.bmp", Color(255, 255, 128)}, {"data/fantome_normal.bmp", Color(255, 0, 0)},
    {"data/fantome_vitamine.bmp", Color(100, 160, 255)}, {"data/rien.bmp", Color(0, 0, 0)},
    {"data/gomme.bmp", Color(60, 40, 30)},            {"data/vitamine.bmp", Color(160, 90, 120)},
    {"data/mur.bmp", Color(33, 33, 222)},             {"data/porte.bmp", Color(255, 184, 222)},
    {"data/maison.bmp", Color(48, 48, 48)},
};

// The order the files are read in.
const PictureId ReadOrder[PictureCount] = {
    PlayerNormal, PlayerStart, PlayerVitamin, GhostNormal, GhostVitamin,
    CellGomme, CellVitamine, CellMur, CellPorte, CellRien, CellMaison,
};

void Fill(OffscreenBitmap& bitmap, PictureId id) {
    std::vector<Color> plain(CellPixels * CellPixels, Files[id].standIn);
    bitmap.PutColorImage(0, 0, plain.data(), CellPixels, CellPixels);
}

// Copies the top left cell-sized block; pictures smaller than a cell are not
// used, so no pixel is ever read past the end of what the loader gave.
void Load(OffscreenBitmap& bitmap, PictureId id) {
    Color* pixels = nullptr;
    int w = 0, h = 0;
    if (!LoadColorImage(Files[id].file, pixels, w, h) || !pixels || w < CellPixels || h < CellPixels) {
        delete[] pixels;
        Fill(bitmap, id);
        return;
    }
    std::vector<Color> block(CellPixels * CellPixels);
    for (int row = 0; row < CellPixels; ++row)
        std::copy(pixels + row * w, pixels + row * w + CellPixels, block.begin() + row * CellPixels);
    delete[] pixels;
    bitmap.PutColorImage(0, 0, block.data(), CellPixels, CellPixels);
}

OffscreenBitmap* Pictures() {
    // Made on the first drawing (after the windows exist) and released at exit,
    // the last made first.
    static OffscreenBitmap bitmaps[PictureCount] = {
        OffscreenBitmap(CellPixels, CellPixels), OffscreenBitmap(CellPixels, CellPixels),
        OffscreenBitmap(CellPixels, CellPixels), OffscreenBitmap(CellPixels, CellPixels),
        OffscreenBitmap(CellPixels, CellPixels), OffscreenBitmap(CellPixels, CellPixels),
        OffscreenBitmap(CellPixels, CellPixels), OffscreenBitmap(CellPixels, CellPixels),
        OffscreenBitmap(CellPixels, CellPixels), OffscreenBitmap(CellPixels, CellPixels),
        OffscreenBitmap(CellPixels, CellPixels),
    };
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        for (PictureId id : ReadOrder) Load(bitmaps[id], id);
    }
    return bitmaps;
}

}  // namespace

const OffscreenBitmap& CellPicture(PictureId id) { return Pictures()[id]; }
