// The image library (Magick++) as the picture calls use it: started once,
// with the bound in force inside it, and asked what it knows of a format.
#pragma once
#include <Magick++.h>

#include <cstddef>
#include <string>

// Starts the image library on the first picture call, with the picture
// bound (picture_bound.h) in force inside it too; later calls do nothing.
void EnsureMagick();

// The part of a name after its last dot, in capitals; "" when it has none.
std::string ExtensionOf(const std::string& file);

// What the image library knows of a format: null for a name it does not know,
// and for one whose coder it could not load (when `unloaded` is then set).
const MagickCore::MagickInfo* Coder(const std::string& format, bool* unloaded = nullptr);

// The format the image library recognises the bytes as by itself, from
// their first bytes ("PNG", "SVG", ...); "" when it does not.
std::string RecognisedFormat(const Magick::Blob& bytes);

// Whether the coder is the one of the image library's module of that name
// ("TGA", "WEBP", ...), which reads and writes all of that module's formats.
bool CoderModuleIs(const MagickCore::MagickInfo* coder, const char* module);

// The room the libraries of a coder take when the image library loads it,
// with a good margin: a few MiB for the largest.
const size_t kRoomToLoadCoder = size_t(16) << 20;

// A format of files, as opposed to the image library's own sources and
// displays ("xc", "x", "null", "vid"), which it takes only when a name's
// prefix asks for them.
bool FileFormat(const MagickCore::MagickInfo* coder);

// Whether the format ("SVG", "WMF", ...) is one the image library draws with
// its renderer: a drawing of SVG, of its own MVG, or a Windows metafile.
bool RenderedDrawing(const std::string& format);

// The image library's renderer asks for blocks of memory as large as a
// drawing's numbers make them, however small the picture (see
// LimitSingleRequests in memory_limits.h), and for some formats already to
// find a drawing's size. While such a limit lives, and the format it is given
// (one the image library reads by itself, or names a coder) is one it draws
// with that renderer (SVG, MVG, WMF), no single block it asks for may be
// larger than the bound allows all pictures. Other formats are read without
// it: their coders' blocks grow with the picture, which the bound keeps in
// check, and some need more than that for a picture within it.
class DrawingRequestLimit {
public:
    explicit DrawingRequestLimit(const std::string& format);
    ~DrawingRequestLimit();
    DrawingRequestLimit(const DrawingRequestLimit&) = delete;
    DrawingRequestLimit& operator=(const DrawingRequestLimit&) = delete;

private:
    bool drawing_ = false;
};
