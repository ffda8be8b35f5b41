#include "images/picture_failures.h"

#include "images/memory_limits.h"
#include "images/picture_bound.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <new>

const char* const kRanOut = "the image library ran out of resources for it";
const char* const kNotAPicture = "the image library does not recognise it as a picture";
const char* const kDamaged = "the picture is damaged or cut short";

namespace {

// The most memory a decoder was seen to hold at once for a picture within the
// bound: 18 bytes a pixel, for a grey PNG or a grey JPEG, which the image
// library reads into a plain store (8 bytes a pixel) and a store with a
// palette's index (10 bytes a pixel) at the same time; a PGM takes two plain
// stores, an interlaced PNG a plain store and all its rows. 20 leave room
// for a decoder's rows and tables. (Measured under both limits as the room an
// anonymous mapping could still have before the read; a failed read leaves as
// much.) A decoder that ran short of that second store does not say so: the
// grey PNG reader makes no picture ("No image was loaded."), the PNM reader
// says "unable to read image data".
const size_t kMostDecoderBytesPerPixel = 20;

// Whether the image library could still decode a picture of w by h pixels.
bool RoomToDecode(long w, long h) {
    return RoomForPixels(w, h, true) && RoomForBytes(kMostDecoderBytesPerPixel * size_t(w) * size_t(h));
}

// Whether the image library could still decode a picture at the bound: a
// decoder that failed before the picture's size was known may have been
// short of memory for one. (The WEBP reader decodes part of the picture to
// find its size: its ping ran short with over 80 MiB free, and called the file
// corrupt.)
bool RoomForPictureAtTheBound() {
    long w = std::min(SideLimit(), PixelLimit());
    return RoomToDecode(w, PixelLimit() / w);
}

}  // namespace

void ReportFailure(const std::exception& e) {
    std::fprintf(stderr, "Caught exception: %s\n", e.what());
    std::fflush(stderr);
}

void ReportSaveFailure(const char* file, const std::exception& e) {
    if (!dynamic_cast<const std::bad_alloc*>(&e)) return ReportFailure(e);
    std::string what = file ? "`" + std::string(file) + "'" : "the picture";
    ReportFailure(std::runtime_error("there is not enough memory to save " + what));
}

void ReportRefusal(const char* file, const std::string& reason) {
    if (file && *file)
        std::fprintf(stderr, "Vantor Error: cannot load the picture \"%s\": %s\n", file, reason.c_str());
    else
        std::fprintf(stderr, "Vantor Error: cannot load a picture: %s\n", reason.c_str());
    std::fflush(stderr);
}

namespace {

bool SaysResourcesRanOut(const Magick::Exception& e) {
    // The image library's own words, and those of the codec libraries it
    // quotes: WebP's "out of memory" and "bitstream out of memory", JPEG's
    // "Insufficient memory (case N)".
    std::string what = e.what();
    for (char& c : what) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A header the Sun raster coder finds improper (a length of 0 for its
    // pixels) is reported as a resource limit; its words say what it is.
    bool improperHeader = what.find("improperimageheader") != std::string::npos ||
                          what.find("improper image header") != std::string::npos;
    if (improperHeader) return false;
    return dynamic_cast<const Magick::ErrorResourceLimit*>(&e) ||
           dynamic_cast<const Magick::WarningResourceLimit*>(&e) ||
           what.find("resources exhausted") != std::string::npos ||
           what.find("allocation failed") != std::string::npos ||
           what.find("unable to extend") != std::string::npos || what.find("out of memory") != std::string::npos ||
           what.find("insufficient memory") != std::string::npos;
}

}  // namespace

bool OutOfResources(const Magick::Exception& e) {
    // A failure reported with a cause of its own gives the cause after it: a
    // drawing instruction that failed because its points found no memory.
    for (const Magick::Exception* part = &e; part; part = part->nested())
        if (SaysResourcesRanOut(*part)) return true;
    return false;
}

std::string ForbiddenDelegate(const Magick::Exception& e) {
    for (const Magick::Exception* part = &e; part; part = part->nested()) {
        const std::string words = part->what();
        const size_t open = words.find("not allowed by the security policy `");
        if (open == std::string::npos || words.find("@ error/delegate.c/") == std::string::npos) continue;
        const size_t from = words.find('`', open) + 1, to = words.find('\'', from);
        if (to != std::string::npos) return words.substr(from, to - from);
    }
    return "";
}

bool RoomForPixels(long w, long h, bool withPlain, int indexed) {
    MagickCore::Image* stores[1 + kMostIndexedStores] = {};
    if (indexed > kMostIndexedStores) indexed = kMostIndexedStores;
    bool room = true;
    for (int i = withPlain ? 0 : 1; i <= indexed && room; ++i) {
        stores[i] = MagickCore::AcquireImage(nullptr);
        if (!stores[i]) {
            room = false;
            break;
        }
        stores[i]->storage_class = i == 0 ? MagickCore::DirectClass : MagickCore::PseudoClass;
        room = MagickCore::SetImageExtent(stores[i], size_t(w), size_t(h)) != MagickCore::MagickFalse;
    }
    for (MagickCore::Image* store : stores)
        if (store) MagickCore::DestroyImage(store);
    return room;
}

std::string ReasonOf(const Magick::Exception& e, const Header& hd, bool pictureSeen, long w, long h) {
    std::string what = e.what();
    if (what.find("exceeds limit") != std::string::npos) return "the picture is too large (" + Limits() + ")";
    bool sized = w > 0 && h > 0;
    if (OutOfResources(e) || RequestRefused() || (sized && !RoomToDecode(w, h)) ||
        (!sized && !RoomForPictureAtTheBound()))
        return kRanOut;
    if (!hd.undecodable.empty()) return hd.undecodable;
    if (hd.known || pictureSeen) return kDamaged;
    return kNotAPicture;
}

std::runtime_error RanOutFor(const char* file, const std::string& what) {
    return std::runtime_error("the image library ran out of resources for `" + std::string(file) + "' (" + what + ")");
}

std::runtime_error RanOutFor(const char* file, const Magick::Exception& e) {
    return RanOutFor(file, OutOfResources(e) ? e.what() : "not enough memory to encode the picture");
}

std::runtime_error WroteNothing(const char* file) {
    return std::runtime_error("the image library wrote nothing for `" + std::string(file) + "'");
}
