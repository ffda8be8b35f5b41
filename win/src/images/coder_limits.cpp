#include "images/coder_limits.h"

#include "images/image_library.h"
#include "images/picture_bound.h"
#include "images/picture_failures.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace {

// The sides a coder's format holds: at most `most` pixels wide (and high,
// unless `widthOnly`), at least `least` on each side.
struct SideLimits {
    const char* module;
    const char* what;  // as the line names the format
    int most;
    bool widthOnly;
    int least;
};

const int kNoMost = std::numeric_limits<int>::max();

const SideLimits kSideLimits[] = {
    // An icon's or a cursor's directory gives each side in one byte (0
    // meaning 256).
    {"ICON", "an icon or a cursor", 256, false, 1},
    // An RGF bitmap gives each side in one byte, 0 meaning none.
    {"RGF", "an RGF bitmap", 255, false, 1},
    // The PICT coder packs each row into a buffer of its own that holds no
    // more than 8127 pixels of any picture.
    {"PICT", "a PICT", 8127, true, 1},
    // The JPEG 2000 reader fails to decode any file with a side of 16000
    // pixels, which its writer saves; 15999 loads.
    {"JP2", "a JPEG 2000 file", 15999, false, 1},
    // A Photo CD holds its own size: the coder scales the picture to it,
    // which it cannot do from a single row or column.
    {"PCD", "a Photo CD", kNoMost, false, 2},
};

std::string Pixels(const char* file, int w, int h) {
    return ": `" + std::string(file) + "' would be " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
}

// The fewest bytes a text listing takes for a pixel, coordinates left out:
// "X,Y: (R,G,B)  #RRGGBB  NAME" and the line's end, the shortest names of
// colours taking three letters ("red", "tan"); alpha takes more.
const size_t kLeastTextBytesPerPixel = 25;

}  // namespace

void RequireSizeCoderWrites(const char* file, const MagickCore::MagickInfo* coder, int w, int h) {
    for (const SideLimits& limit : kSideLimits) {
        if (!CoderModuleIs(coder, limit.module)) continue;
        if (w < limit.least || h < limit.least)
            throw std::runtime_error("image size too small for " + std::string(limit.what) + Pixels(file, w, h) +
                                     " (at least " + std::to_string(limit.least) + " on a side)");
        if (w <= limit.most && (limit.widthOnly || h <= limit.most)) continue;
        throw std::runtime_error("image size too large for " + std::string(limit.what) + Pixels(file, w, h) +
                                 " (at most " + std::to_string(limit.most) +
                                 (limit.widthOnly ? " wide)" : " on a side)"));
    }
}

void RequireLoadableLength(const char* file, const MagickCore::MagickInfo* coder, int w, int h) {
    if (!CoderModuleIs(coder, "TXT")) return;
    size_t least = kLeastTextBytesPerPixel * size_t(w) * size_t(h);
    if (least <= size_t(kMaxFileBytes)) return;
    throw std::runtime_error("image file too large to load back: `" + std::string(file) + "' would take more than " +
                             std::to_string(least) + " bytes (at most " + std::to_string(kMaxFileBytes) + ")");
}

void RequireLoadableFile(const char* file, size_t length) {
    if (length <= size_t(kMaxFileBytes)) return;
    throw std::runtime_error("image file too large to load back: `" + std::string(file) + "' would take " +
                             std::to_string(length) + " bytes (at most " + std::to_string(kMaxFileBytes) + ")");
}

bool RoomForCoderCopies(const MagickCore::MagickInfo* coder, long w, long h) {
    if (!CoderModuleIs(coder, "CALS")) return true;
    return RoomForPixels(w, h, true, 2);
}
