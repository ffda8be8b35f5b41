// Pixel buffers and the drawing primitives that write into them.
//
// A PixelBuffer is a plain array of 0x00RRGGBB words, the layout of a cairo
// RGB24 image surface, so the GUI thread paints it without conversion. Every
// primitive writes each pixel it covers once: plainly, or with the equivalence
// xor NOT(src XOR dst) per channel, so that drawing a shape twice in xor mode
// restores every bit. Shapes made of row spans that never overlap (rectangles,
// ellipses, discs, filled polygons, thin lines) are written row by row
// straight into the buffer; shapes whose parts overlap (thick lines and
// outlines of polygons) gather a coverage mask first when drawn in xor.
// Nothing here knows about windows or threads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "vantor/types.h"

struct Rect {
    int x = 0, y = 0, w = -1, h = 0;  // w == -1: empty
    Rect() = default;
    Rect(int rx, int ry, int rw, int rh) : x(rx), y(ry), w(rw), h(rh) {}
    bool Empty() const { return w < 0; }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// The smallest rectangle holding both (an empty one is ignored).
Rect Union(const Rect& a, const Rect& b);
// The part of r inside (0, 0, w, h); Empty() when nothing is left.
Rect ClipTo(const Rect& r, int w, int h);
// A rectangle given in 64 bits as an int Rect: cut 2^29 pixels from the
// origin, far beyond any buffer (a negative size stays negative).
Rect FarRect(long long x, long long y, long long w, long long h);

struct PixelBuffer {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row after row
    // Set by every primitive that gives some pixel a new value, never cleared
    // here: whoever wants to know clears it before drawing and looks after.
    bool changed = false;
    PixelBuffer() = default;
    PixelBuffer(int width, int height, uint32_t fill = 0x00FFFFFF);
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(w) + size_t(x)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

inline uint32_t PackColor(const Color& c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }
inline Color UnpackColor(uint32_t p) { return Color((p >> 16) & 255, (p >> 8) & 255, p & 255); }

// Equivalence xor: drawing c on white gives c, White changes nothing, Black inverts.
inline uint32_t EquivXor(uint32_t src, uint32_t dst) { return ~(src ^ dst) & 0x00FFFFFFu; }

// Gives pixel p of b the value v, noting whether that changed it.
inline void SetPixel(PixelBuffer& b, uint32_t& p, uint32_t v) {
    b.changed |= p != v;
    p = v;
}

// Cuts the segment to the box [xlo, xhi] x [ylo, yhi] (Liang-Barsky); false
// when nothing of it is left. An end already inside is kept exactly.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xlo, double ylo, double xhi, double yhi);

// Each primitive returns the rectangle the caller reports as touched (before clipping).
Rect RasterLine(PixelBuffer& b, int x1, int y1, int x2, int y2, const Color& c, int penWidth, bool xorMode);
Rect RasterRect(PixelBuffer& b, int x, int y, int w, int h, const Color& c, int penWidth, bool xorMode);
Rect RasterFillRect(PixelBuffer& b, int x, int y, int w, int h, const Color& c, bool xorMode);
// Ellipses take their box in 64 bits: a circle's box, from x - r, 2 r + 1 wide,
// can pass the int range. Each row's span is worked out exactly, and only
// the rows on the buffer are.
Rect RasterEllipse(PixelBuffer& b, long long x, long long y, long long w, long long h, const Color& c, int penWidth,
                   bool xorMode);
Rect RasterFillEllipse(PixelBuffer& b, long long x, long long y, long long w, long long h, const Color& c,
                       bool xorMode);
Rect RasterPoint(PixelBuffer& b, int x, int y, const Color& c, bool xorMode);
Rect RasterPoly(PixelBuffer& b, const IntPoint2* pts, int n, const Color& c, int penWidth, bool xorMode);
Rect RasterFillPoly(PixelBuffer& b, const IntPoint2* pts, int n, const Color& c, bool xorMode);
Rect RasterText(PixelBuffer& b, int x, int y, const char* text, const Color& c);
// Copies a w by h picture (0x00RRGGBB words) to (x, y), clipped.
Rect RasterImage(PixelBuffer& b, int x, int y, const uint32_t* src, int w, int h, bool xorMode);

// The same with the picture's pixels given by at(i), i = w * row + column, as
// 0x00RRGGBB: only the pixels that land inside the buffer are read, so a
// picture of any size costs what is visible of it.
template <class PixelAt>
Rect RasterImageFrom(PixelBuffer& b, int x, int y, int w, int h, bool xorMode, PixelAt at) {
    Rect touched(x, y, w, h);
    if (w <= 0 || h <= 0) return touched;
    Rect clip = ClipTo(touched, b.w, b.h);
    for (long j = clip.y; !clip.Empty() && j < clip.y + clip.h; ++j) {
        size_t first = size_t(j - y) * size_t(w) + size_t(long(clip.x) - x);
        uint32_t* d = &b.pixels[size_t(j) * size_t(b.w) + size_t(clip.x)];
        for (int i = 0; i < clip.w; ++i) {
            uint32_t s = at(first + size_t(i)) & 0x00FFFFFFu;
            SetPixel(b, d[i], xorMode ? EquivXor(s, d[i]) : s);
        }
    }
    return touched;
}
Rect RasterClear(PixelBuffer& b);

// For tests: every primitive gathers a coverage mask first, as xor drawing of
// overlapping shapes does. The pixels must not differ.
void SetRasterMasksOnly(bool on);
