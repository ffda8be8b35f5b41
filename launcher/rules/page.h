// One picture page: its picture and the clickable areas on it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "rgb_image.h"

// A rectangle of the page picture that leads to another page or runs a command.
// The edges are inclusive for clicks: x1 <= x <= x2 and y1 <= y <= y2.
struct ClickArea {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool isPage = false;     // true: target names a page; false: a command word
    std::string target;
};

// Reads a picture file into a new[] array of width x height colours; false
// when the file cannot be read. The launcher uses the library's loader; tests
// use made-up pictures.
using PictureLoader = std::function<bool(const std::string& path, Color*& pixels, int& width, int& height)>;

// Where the launcher's pixels go: the window, or a recorder in tests.
class PageScreen {
public:
    virtual ~PageScreen() = default;
    virtual void Put(int x, int y, const Color* pixels, int width, int height) = 0;
};

// The page tables give areas in the coordinates of pictures 4/3 the size of
// ours; only the scaled values are kept.
const double kAreaScale = 0.75;

class Page {
public:
    Page() = default;
    // A page with no areas showing the picture at path (left empty when the
    // file cannot be read: the load reports why, and the page still works).
    Page(const std::string& path, const PictureLoader& load);

    // Replaces the picture with the one at path; leaves it as it was and
    // returns false when the file cannot be read.
    bool LoadPageImage(const std::string& path, const PictureLoader& load);

    // Scales the area's design coordinates by 0.75 (truncated) and appends it.
    void AddArea(const ClickArea& area);

    // The width and height a picture needs for every area, its right column
    // and bottom row included, to lie on it; 0 x 0 for a page without areas.
    void AreasExtent(int& width, int& height) const;

    // Index of the first area holding the point, -1 when none does: where two
    // areas overlap, the one added first wins.
    int FindAreaAt(int x, int y) const;

    // Redraw one area's rectangle (x1..x2-1, y1..y2-1) as the picture has it,
    // or tinted (blue at full strength), clipped to the picture.
    void DrawAreaPlain(int index, PageScreen& screen) const;
    void DrawAreaHighlighted(int index, PageScreen& screen) const;

    RgbImage image;
    std::vector<ClickArea> areas;

private:
    void DrawArea(int index, bool tinted, PageScreen& screen) const;
};
