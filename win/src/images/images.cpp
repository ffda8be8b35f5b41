// Reading and writing picture files through Magick++.
//
// Every call works on 8-bit bytes: the image library exports a file's pixels as
// interleaved "RGB" or "RGBA" bytes and builds an image back from such bytes;
// the plane and grey forms split or interleave around that. The calls need no
// window, so they run no state check and can be used at any time.
//
// A picture's name is a path and nothing else. Given a name, the image library
// would read a prefix as a format or a source of its own ("xc:red", "x:" that
// grabs the screen, "label:", "png:foo"), a bracket as a frame selection
// ("foo.png[1]"), "@file" as a list of names, "|cmd" as a command and "%d" as
// a number. So this library opens and writes the files itself and hands the
// image library their bytes only: the format of a file read comes from its
// bytes, the format of a file written from the name's extension.
//
// The work is shared out in this folder: picture_bound (the largest picture
// taken), picture_header (what a file's first bytes say), picture_reading and
// picture_writing (the image library asked for pixels or for a file's bytes),
// picture_failures (the lines a failed call prints), file_saving (the bytes
// onto the disk), image_library (its start and its coders), drawing_reads
// (what the image library reads while it draws a drawing), memory_limits.
#include "vantor/images.h"

#include "images/picture_bound.h"
#include "images/picture_failures.h"
#include "images/picture_reading.h"
#include "images/picture_writing.h"

#include <cstddef>
#include <exception>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// Runs one loader's work; a failure is reported and gives false.
template <typename Work>
bool Load(const char* file, Work work) {
    try {
        work();
        return true;
    } catch (const Reported&) {
    } catch (const Refusal& r) {
        ReportRefusal(file, r.what());
    } catch (const std::bad_alloc&) {
        ReportRefusal(file, "there is not enough memory for it");
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
    return false;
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
    bool ok = Load(file, [&] {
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
    });
    if (!ok) ClearOutputs(w, h, r, g, b);
    return ok;
}

bool LoadColorImage(const char* file, Color*& rgb, int& w, int& h) {
    static_assert(sizeof(Color) == 3, "Color must be three packed bytes");
    bool ok = Load(file, [&] {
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
    });
    if (!ok) ClearOutputs(w, h, rgb);
    return ok;
}

bool LoadGreyImage(const char* file, unsigned char*& g, int& w, int& h) {
    bool ok = Load(file, [&] {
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
    });
    if (!ok) ClearOutputs(w, h, g);
    return ok;
}

bool LoadAlphaColorImage(const char* file, unsigned char*& r, unsigned char*& g, unsigned char*& b,
                         unsigned char*& a, int& w, int& h) {
    bool ok = Load(file, [&] {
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
    });
    if (!ok) ClearOutputs(w, h, r, g, b, a);
    return ok;
}

bool LoadAlphaColorImage(const char* file, unsigned char*& rgba, int& w, int& h) {
    bool ok = Load(file, [&] {
        int cols, rows;
        Bytes pixels = ReadInterleaved(file, "RGBA", 4, cols, rows);
        rgba = pixels.release();
        w = cols;
        h = rows;
    });
    if (!ok) ClearOutputs(w, h, rgba);
    return ok;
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
        ReportSaveFailure(file, e);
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
        ReportSaveFailure(file, e);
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
        ReportSaveFailure(file, e);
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
        ReportSaveFailure(file, e);
        return false;
    }
}
