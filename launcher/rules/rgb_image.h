// A picture shared by every copy of the page that shows it.
//
// Copies share one pixel array and count themselves; the last one to go frees
// the pixels. Pixels are row-major: column c of row r is pixels[width * r + c].
#pragma once
#include "vantor/types.h"

class RgbImage {
public:
    RgbImage() = default;
    // Takes ownership of pixels (allocated with new[]); without them, allocates
    // width x height pixels and leaves them as they come.
    RgbImage(int width, int height, Color* pixels = nullptr);
    RgbImage(const RgbImage& other);
    RgbImage& operator=(const RgbImage& other);
    ~RgbImage();

    bool Empty() const { return refcount == nullptr; }
    int Owners() const { return refcount ? *refcount : 0; }

    int* refcount = nullptr;   // shared count of owners; null for an empty image
    Color* pixels = nullptr;
    int width = 0, height = 0;

private:
    void Release();
};
