#include "rgb_image.h"

#include <cstddef>

RgbImage::RgbImage(int w, int h, Color* p) : refcount(new int(1)), pixels(p), width(w), height(h) {
    if (!pixels) pixels = new Color[static_cast<std::size_t>(w > 0 ? w : 0) * (h > 0 ? h : 0)];
}

RgbImage::RgbImage(const RgbImage& other)
    : refcount(other.refcount), pixels(other.pixels), width(other.width), height(other.height) {
    if (refcount) ++*refcount;
}

RgbImage& RgbImage::operator=(const RgbImage& other) {
    // The copy counts as an owner while the old picture is let go of, so
    // assigning an image to itself (or to a copy of itself) never frees it.
    // other may be this very image, which Release empties: take its fields first.
    RgbImage source = other;
    Release();
    refcount = source.refcount;
    pixels = source.pixels;
    width = source.width;
    height = source.height;
    if (refcount) ++*refcount;
    return *this;
}

RgbImage::~RgbImage() { Release(); }

void RgbImage::Release() {
    if (refcount && --*refcount == 0) {
        delete refcount;
        delete[] pixels;
    }
    // An empty image holds no pointer into pixels that someone else may free.
    refcount = nullptr;
    pixels = nullptr;
    width = height = 0;
}
