// Reading and writing picture files through Magick++.
//
// Every call works on 8-bit bytes: the image library exports a file's pixels as
// interleaved "RGB" or "RGBA" bytes and builds an image back from such bytes;
// the plane and grey forms split or interleave around that. The calls need no
// window, so they run no state check and can be used at any time.
#include "vantor/images.h"

#include <Magick++.h>
#include <sys/stat.h>

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Bytes = std::unique_ptr<unsigned char[]>;
using Magick::Image;

// The image library must be initialised once before its first use; only the
// user thread makes image calls, so a plain flag is enough.
bool magickInitialized = false;

void EnsureMagick() {
    if (!magickInitialized) {
        Magick::InitializeMagick(nullptr);
        magickInitialized = true;
    }
}

// A failure is one line on standard error with the image library's own words.
void ReportFailure(const std::exception& e) {
    std::fprintf(stderr, "Caught exception: %s\n", e.what());
    std::fflush(stderr);
}

size_t PixelCount(int w, int h) {
    if (w <= 0 || h <= 0) throw std::invalid_argument("image size must be positive");
    return static_cast<size_t>(w) * static_cast<size_t>(h);
}

// The largest picture the loaders accept: its planes must fit in memory.
const size_t kMaxSide = 16000;
const size_t kMaxPixels = 64000000;

// A picture is refused with the reason in the library's own words; the image
// library's message, when it says more, follows in parentheses.
[[noreturn]] void Refuse(const char* file, const std::string& why, const std::string& detail = "") {
    throw std::runtime_error(std::string(file) + ": " + why + (detail.empty() ? "" : " (" + detail + ")"));
}

// What the file system says before any decoding: a folder or an empty file
// holds no picture. A missing or unreadable file is left to the image
// library, whose message says so.
void CheckFile(const char* file) {
    struct stat info;
    if (stat(file, &info) != 0) return;
    if (S_ISDIR(info.st_mode)) Refuse(file, "a folder, not a picture file");
    if (S_ISREG(info.st_mode) && info.st_size == 0) Refuse(file, "the file is empty, there is no picture in it");
}

void CheckSize(const char* file, size_t cols, size_t rows) {
    if (cols == 0 || rows == 0) Refuse(file, "the picture is empty, it has no pixels");
    if (cols > kMaxSide || rows > kMaxSide || cols * rows > kMaxPixels)
        Refuse(file, "the picture is too large: " + std::to_string(cols) + " x " + std::to_string(rows) +
                         " pixels, at most " + std::to_string(kMaxSide) + " a side and " +
                         std::to_string(kMaxPixels) + " in all");
}

// Runs one step of the image library on a file and turns its refusals into
// the library's reasons, whatever the format.
template <typename Step>
void Decode(const char* file, Image& image, Step step) {
    try {
        step();
    } catch (const Magick::ErrorBlob&) {
        throw;  // no such file, or it cannot be opened: the image library says which
    } catch (const Magick::ErrorFileOpen&) {
        throw;
    } catch (const Magick::Warning& e) {
        // A harmless warning (an odd colour profile, say) does not turn a
        // readable picture into a failure; a warning with no picture (a
        // truncated file the decoder gave up on) is one.
        if (image.columns() == 0 || image.rows() == 0)
            Refuse(file, "not a picture this library can read: not an image, or a damaged or cut-short one");
    } catch (const Magick::ErrorResourceLimit& e) {
        Refuse(file, "the picture is too large", e.what());
    } catch (const Magick::Exception& e) {
        std::string text = e.what();
        if (text.find("exceeds limit") != std::string::npos || text.find("memory allocation failed") != std::string::npos)
            Refuse(file, "the picture is too large", text);
        Refuse(file, "not a picture this library can read: not an image, or a damaged or cut-short one", text);
    }
}

// Reads a file and exports all of its pixels as interleaved bytes with the given
// map ("RGB" or "RGBA"), into a new array of channels * w * h bytes. Its size
// is read first, so a picture too large is refused before it is decoded.
Bytes ReadInterleaved(const char* file, const char* map, size_t channels, int& w, int& h) {
    if (!file) throw std::invalid_argument("no file name given");
    EnsureMagick();
    CheckFile(file);
    Image header;
    Decode(file, header, [&] { header.ping(file); });
    CheckSize(file, header.columns(), header.rows());
    Image image;
    Decode(file, image, [&] { image.read(file); });
    CheckSize(file, image.columns(), image.rows());
    int cols = static_cast<int>(image.columns());
    int rows = static_cast<int>(image.rows());
    Bytes pixels(new unsigned char[channels * PixelCount(cols, rows)]);
    image.write(0, 0, cols, rows, map, Magick::CharPixel, pixels.get());
    w = cols;
    h = rows;
    return pixels;
}

// The image library falls back to its own private format when it does not know
// a name's extension; a program asking for "out.jpj" wants to hear of its typo
// instead of finding a file no viewer opens.
void RequireKnownExtension(const std::string& file) {
    size_t slash = file.find_last_of('/');
    size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot + 1 == file.size()) return;
    std::string format = file.substr(dot + 1);
    try {
        Magick::CoderInfo coder(format);
    } catch (const Magick::Exception&) {
        for (char& c : format) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        throw std::runtime_error("no encode delegate for this image format `" + format + "' (" + file + ")");
    }
}

// Builds an 8-bit image from interleaved bytes and writes it; the image library
// picks the format from the name's extension.
void WriteInterleaved(const char* file, const char* map, const unsigned char* pixels, int w, int h) {
    if (!file) throw std::invalid_argument("no file name given");
    EnsureMagick();
    RequireKnownExtension(file);
    Magick::Image image(w, h, map, Magick::CharPixel, pixels);
    image.depth(8);
    if (map[3] == 'A') image.matte(true);
    image.write(file);
}

void RequireArrays(std::initializer_list<const void*> arrays) {
    for (const void* a : arrays)
        if (!a) throw std::invalid_argument("no pixel array given");
}

// A failed load leaves the caller's outputs empty, so that a program that
// forgets to look at the result reads no stale or freed memory.
template <typename... Pointers>
void ClearOutputs(int& w, int& h, Pointers*&... arrays) {
    w = 0;
    h = 0;
    ((arrays = nullptr), ...);
}

}  // namespace

bool LoadColorImage(const char* file, unsigned char*& r, unsigned char*& g, unsigned char*& b, int& w, int& h) {
    try {
        int cols, rows;
        Bytes rgb = ReadInterleaved(file, "RGB", 3, cols, rows);
        size_t n = PixelCount(cols, rows);
        Bytes rp(new unsigned char[n]), gp(new unsigned char[n]), bp(new unsigned char[n]);
        for (size_t i = 0; i < n; ++i) {
            rp[i] = rgb[3 * i];
            gp[i] = rgb[3 * i + 1];
            bp[i] = rgb[3 * i + 2];
        }
        r = rp.release();
        g = gp.release();
        b = bp.release();
        w = cols;
        h = rows;
        return true;
    } catch (const std::exception& e) {
        ReportFailure(e);
        ClearOutputs(w, h, r, g, b);
        return false;
    }
}

bool LoadColorImage(const char* file, Color*& rgb, int& w, int& h) {
    static_assert(sizeof(Color) == 3, "Color must be three packed bytes");
    try {
        int cols, rows;
        size_t n = 0;
        std::unique_ptr<Color[]> pixels;
        {
            Bytes bytes = ReadInterleaved(file, "RGB", 3, cols, rows);
            n = PixelCount(cols, rows);
            pixels.reset(new Color[n]);
            for (size_t i = 0; i < n; ++i) pixels[i] = Color(bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]);
        }
        rgb = pixels.release();
        w = cols;
        h = rows;
        return true;
    } catch (const std::exception& e) {
        ReportFailure(e);
        ClearOutputs(w, h, rgb);
        return false;
    }
}

bool LoadGreyImage(const char* file, unsigned char*& g, int& w, int& h) {
    try {
        int cols, rows;
        Bytes rgb = ReadInterleaved(file, "RGB", 3, cols, rows);
        size_t n = PixelCount(cols, rows);
        Bytes grey(new unsigned char[n]);
        // Integer weights for the eye's sensitivity to red, green and blue (sum 256).
        for (size_t i = 0; i < n; ++i)
            grey[i] = static_cast<unsigned char>((77 * rgb[3 * i] + 150 * rgb[3 * i + 1] + 29 * rgb[3 * i + 2]) / 256);
        g = grey.release();
        w = cols;
        h = rows;
        return true;
    } catch (const std::exception& e) {
        ReportFailure(e);
        ClearOutputs(w, h, g);
        return false;
    }
}

bool LoadAlphaColorImage(const char* file, unsigned char*& r, unsigned char*& g, unsigned char*& b,
                         unsigned char*& a, int& w, int& h) {
    try {
        int cols, rows;
        Bytes rgba = ReadInterleaved(file, "RGBA", 4, cols, rows);
        size_t n = PixelCount(cols, rows);
        Bytes rp(new unsigned char[n]), gp(new unsigned char[n]), bp(new unsigned char[n]),
            ap(new unsigned char[n]);
        for (size_t i = 0; i < n; ++i) {
            rp[i] = rgba[4 * i];
            gp[i] = rgba[4 * i + 1];
            bp[i] = rgba[4 * i + 2];
            ap[i] = rgba[4 * i + 3];
        }
        r = rp.release();
        g = gp.release();
        b = bp.release();
        a = ap.release();
        w = cols;
        h = rows;
        return true;
    } catch (const std::exception& e) {
        ReportFailure(e);
        ClearOutputs(w, h, r, g, b, a);
        return false;
    }
}

bool LoadAlphaColorImage(const char* file, unsigned char*& rgba, int& w, int& h) {
    try {
        int cols, rows;
        Bytes pixels = ReadInterleaved(file, "RGBA", 4, cols, rows);
        rgba = pixels.release();
        w = cols;
        h = rows;
        return true;
    } catch (const std::exception& e) {
        ReportFailure(e);
        ClearOutputs(w, h, rgba);
        return false;
    }
}

bool SaveColorImage(const char* file, const unsigned char r[], const unsigned char g[], const unsigned char b[],
                    int w, int h) {
    try {
        RequireArrays({r, g, b});
        size_t n = PixelCount(w, h);
        Bytes rgb(new unsigned char[3 * n]);
        for (size_t i = 0; i < n; ++i) {
            rgb[3 * i] = r[i];
            rgb[3 * i + 1] = g[i];
            rgb[3 * i + 2] = b[i];
        }
        WriteInterleaved(file, "RGB", rgb.get(), w, h);
        return true;
    } catch (const std::exception& e) {
        ReportFailure(e);
        return false;
    }
}

bool SaveColorImage(const char* file, const Color rgb[], int w, int h) {
    try {
        RequireArrays({rgb});
        PixelCount(w, h);
        // Color is exactly three bytes r, g, b: the array is already interleaved.
        WriteInterleaved(file, "RGB", reinterpret_cast<const unsigned char*>(rgb), w, h);
        return true;
    } catch (const std::exception& e) {
        ReportFailure(e);
        return false;
    }
}

bool SaveGreyImage(const char* file, const unsigned char g[], int w, int h) {
    return SaveColorImage(file, g, g, g, w, h);
}

bool SaveAlphaColorImage(const char* file, const unsigned char r[], const unsigned char g[], const unsigned char b[],
                         const unsigned char a[], int w, int h) {
    try {
        RequireArrays({r, g, b, a});
        size_t n = PixelCount(w, h);
        Bytes rgba(new unsigned char[4 * n]);
        for (size_t i = 0; i < n; ++i) {
            rgba[4 * i] = r[i];
            rgba[4 * i + 1] = g[i];
            rgba[4 * i + 2] = b[i];
            rgba[4 * i + 3] = a[i];
        }
        WriteInterleaved(file, "RGBA", rgba.get(), w, h);
        return true;
    } catch (const std::exception& e) {
        ReportFailure(e);
        return false;
    }
}

bool SaveAlphaColorImage(const char* file, const unsigned char rgba[], int w, int h) {
    try {
        RequireArrays({rgba});
        PixelCount(w, h);
        WriteInterleaved(file, "RGBA", rgba, w, h);
        return true;
    } catch (const std::exception& e) {
        ReportFailure(e);
        return false;
    }
}
