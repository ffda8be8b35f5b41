/*
 * Puts picture files on screen, keeping a process-wide set of files that failed to load, so each
 * later call for one of them returns false at once.
 */
#include "pictures.h"

#include <set>
#include <string>

#include <Vantor.h>

namespace {
std::set<std::string>& UnreadableFiles() {
    static std::set<std::string> files;
    return files;
}
}  // namespace

bool ShowPicture(const char* file, int x, int y) {
    if (UnreadableFiles().count(file)) return false;
    Color* pixels = nullptr;
    int w = 0, h = 0;
    if (!LoadColorImage(file, pixels, w, h)) {
        UnreadableFiles().insert(file);
        return false;
    }
    OffscreenBitmap bitmap(w, h);
    bitmap.PutColorImage(0, 0, pixels, w, h);
    PutOffscreenBitmap(x, y, bitmap);
    delete[] pixels;
    return true;
}
