// Off-screen pictures: a pixel buffer shared by every copy of the handle.
#include <algorithm>
#include <vector>

#include "draw/draw2d_internal.h"
#include "vantor/offscreen.h"

namespace {
// The largest side of a window's drawing area.
const int kMaxBitmapSide = 8192;

// Positions far outside any bitmap are brought in, so no sum overflows.
int Sane(int v) { return std::clamp(v, -(1 << 24), 1 << 24); }
}  // namespace

struct SharedBitmap {
    PixelBuffer pixels;
    int refCount = 1;
};

OffscreenBitmap::OffscreenBitmap() : shared(nullptr) {}

OffscreenBitmap::OffscreenBitmap(int w, int h) : shared(nullptr) {
    if (!CheckStarted()) return;
    // No larger than a window can be, so that a wrong size cannot exhaust memory.
    shared = new SharedBitmap;
    shared->pixels = PixelBuffer(std::clamp(w, 0, kMaxBitmapSide), std::clamp(h, 0, kMaxBitmapSide));
}

OffscreenBitmap::OffscreenBitmap(const OffscreenBitmap& other) : shared(other.shared) {
    if (shared) ++shared->refCount;
}

OffscreenBitmap& OffscreenBitmap::operator=(const OffscreenBitmap& other) {
    if (other.shared == shared) return *this;
    Release();
    shared = other.shared;
    if (shared) ++shared->refCount;
    return *this;
}

OffscreenBitmap::~OffscreenBitmap() { Release(); }

void OffscreenBitmap::Release() {
    if (shared && --shared->refCount == 0) delete shared;
    shared = nullptr;
}

int OffscreenBitmap::Width() const { return shared ? shared->pixels.w : 0; }
int OffscreenBitmap::Height() const { return shared ? shared->pixels.h : 0; }

// Only the pixels that land inside the bitmap are read: a picture of any size
// costs what fits.
void OffscreenBitmap::PutColorImage(int x, int y, const Color rgb[], int w, int h) {
    if (!CheckStarted() || !shared || !rgb || w <= 0 || h <= 0) return;
    std::lock_guard<std::recursive_mutex> lock(GuiLock());
    RasterImageFrom(shared->pixels, Sane(x), Sane(y), w, h, false, [&](size_t i) { return PackColor(rgb[i]); });
}

void OffscreenBitmap::PutColorImage(int x, int y, const unsigned char r[], const unsigned char g[],
                                    const unsigned char b[], int w, int h) {
    if (!CheckStarted() || !shared || !r || !g || !b || w <= 0 || h <= 0) return;
    std::lock_guard<std::recursive_mutex> lock(GuiLock());
    RasterImageFrom(shared->pixels, Sane(x), Sane(y), w, h, false, [&](size_t i) {
        return (uint32_t(r[i]) << 16) | (uint32_t(g[i]) << 8) | b[i];
    });
}

void OffscreenBitmap::PutGreyImage(int x, int y, const unsigned char g[], int w, int h) {
    PutColorImage(x, y, g, g, g, w, h);
}

void OffscreenBitmap::DrawPoint(int x, int y, const Color& col) {
    unsigned char r = col.r, g = col.g, b = col.b;
    PutColorImage(x, y, &r, &g, &b, 1, 1);
}

void PutOffscreenBitmap(int x, int y, const OffscreenBitmap& bm, bool xorMode) {
    if (!Check2D()) return;
    SharedBitmap* s = bm.Shared();
    if (!s) return;
    DrawOnActivePage([&](PixelBuffer& b) {
        return RasterImage(b, Sane(x), Sane(y), s->pixels.pixels.data(), s->pixels.w, s->pixels.h, xorMode);
    });
}
