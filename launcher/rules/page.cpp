/*
 * Holds a page's picture and its scaled click areas, finds which area a point hits and redraws one
 * area from the picture, plain or tinted, through a PageScreen. AddArea is what scales the areas;
 * drawing copies from image, so an area draws nothing until a picture is loaded.
 */
#include "page.h"

#include <algorithm>

Page::Page(const std::string& path, const PictureLoader& load) { LoadPageImage(path, load); }

bool Page::LoadPageImage(const std::string& path, const PictureLoader& load) {
    Color* pixels = nullptr;
    int w = 0, h = 0;
    if (!load(path, pixels, w, h)) return false;
    // A loader can report success yet hand back no pixels or a non-positive size; any array it
    // gave is freed and the old picture kept.
    if (!pixels || w <= 0 || h <= 0) {
        delete[] pixels;
        return false;
    }
    image = RgbImage(w, h, pixels);
    return true;
}

void Page::AddArea(const ClickArea& area) {
    ClickArea scaled = area;
    // Truncation: a design x of 101 gives 75.75, kept as 75; 100 also gives 75.
    scaled.x1 = static_cast<int>(area.x1 * kAreaScale);
    scaled.y1 = static_cast<int>(area.y1 * kAreaScale);
    scaled.x2 = static_cast<int>(area.x2 * kAreaScale);
    scaled.y2 = static_cast<int>(area.y2 * kAreaScale);
    areas.push_back(scaled);
}

void Page::AreasExtent(int& width, int& height) const {
    width = height = 0;
    for (const ClickArea& a : areas) {
        // x2 is inclusive, hence the +1: an area ending at x2 = 539 needs a width of 540.
        width = std::max(width, a.x2 + 1);
        height = std::max(height, a.y2 + 1);
    }
}

int Page::FindAreaAt(int x, int y) const {
    for (size_t i = 0; i < areas.size(); ++i) {
        const ClickArea& a = areas[i];
        if (a.x1 <= x && x <= a.x2 && a.y1 <= y && y <= a.y2) return static_cast<int>(i);
    }
    return -1;
}

void Page::DrawAreaPlain(int index, PageScreen& screen) const { DrawArea(index, false, screen); }

void Page::DrawAreaHighlighted(int index, PageScreen& screen) const { DrawArea(index, true, screen); }

void Page::DrawArea(int index, bool tinted, PageScreen& screen) const {
    if (index < 0 || index >= static_cast<int>(areas.size()) || image.Empty()) return;
    const ClickArea& a = areas[index];
    // The right column and the bottom row count for clicks but are not redrawn;
    // whatever lies outside the picture has no pixels to copy.
    int left = std::max(a.x1, 0), top = std::max(a.y1, 0);
    // The ends are exclusive here: x1 = 10, x2 = 20 gives w = 10 and copies columns 10 to 19.
    int right = std::min(a.x2, image.width), bottom = std::min(a.y2, image.height);
    int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    RgbImage copy(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // The picture is stored row by row, so row top + j starts at image.width * (top + j).
            Color c = image.pixels[image.width * (top + j) + left + i];
            // Only blue is raised to 255; red and green stay as they were, which gives the tint.
            if (tinted) c.b = 255;
            copy.pixels[w * j + i] = c;
        }
    screen.Put(left, top, copy.pixels, w, h);
}
