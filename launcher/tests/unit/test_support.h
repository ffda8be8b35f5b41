// Made-up pictures and a screen that records what is put on it.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "page.h"

// A picture whose pixel (x, y) is (x % 256, y % 256, 7): every pixel tells where it came from.
inline Color PixelAt(int x, int y) { return Color(x % 256, y % 256, 7); }

// Loads every path as a w x h made-up picture, except paths listed as missing
// and paths given a size of their own.
struct FakePictures {
    int w = 720, h = 690;
    std::vector<std::string> missing;
    std::map<std::string, std::pair<int, int>> sizes;
    std::vector<std::string> asked;
    bool operator()(const std::string& path, Color*& pixels, int& width, int& height) {
        asked.push_back(path);
        for (const std::string& m : missing)
            if (m == path) return false;
        auto own = sizes.find(path);
        const int w = own != sizes.end() ? own->second.first : this->w;
        const int h = own != sizes.end() ? own->second.second : this->h;
        pixels = new Color[w * h];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels[w * y + x] = PixelAt(x, y);
        width = w;
        height = h;
        return true;
    }
};

struct Put {
    int x, y, w, h;
    std::vector<Color> pixels;
};

class RecordingScreen : public PageScreen {
public:
    void Put(int x, int y, const Color* pixels, int w, int h) override {
        puts.push_back(::Put{x, y, w, h, std::vector<Color>(pixels, pixels + w * h)});
    }
    std::vector<::Put> puts;
};
