// Vantor: pictures prepared once, off the screen, and put in a window many times.
#pragma once
#include "types.h"

struct SharedBitmap;

// A handle to an off-screen picture. Copies share the same picture; it is
// freed with its last copy. Create it after the first OpenWindow.
class OffscreenBitmap {
public:
    OffscreenBitmap();                      // an empty handle
    OffscreenBitmap(int w, int h);          // a new w by h picture
    OffscreenBitmap(const OffscreenBitmap& other);
    OffscreenBitmap& operator=(const OffscreenBitmap& other);
    ~OffscreenBitmap();

    bool IsEmpty() const { return shared == nullptr; }
    int Width() const;
    int Height() const;

    // Drawing into the picture: nothing shows until PutOffscreenBitmap.
    void DrawPoint(int x, int y, const Color& col);
    void PutGreyImage(int x, int y, const unsigned char g[], int w, int h);
    void PutColorImage(int x, int y, const unsigned char r[], const unsigned char g[], const unsigned char b[],
                       int w, int h);
    void PutColorImage(int x, int y, const Color rgb[], int w, int h);

    SharedBitmap* Shared() const { return shared; }

private:
    void Release();
    SharedBitmap* shared;
};

// Copies the whole picture into the current window's active page at (x, y).
void PutOffscreenBitmap(int x, int y, const OffscreenBitmap& bm, bool xorMode = false);
