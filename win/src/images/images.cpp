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
#include "vantor/images.h"

#include "images/call_temporary_folder.h"
#include "images/encoded_bytes.h"
#include "images/file_saving.h"
#include "images/memory_limits.h"

#include <Magick++.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::unique_ptr<unsigned char[]>;

// The largest picture a loader or a saver accepts: a side of 16000 pixels and
// 8 Mi pixels in all. The image library holds a picture's pixels in a store of
// 8 bytes a pixel (10 with a palette) and may hold a second copy while it
// encodes one, plus a palette copy for a GIF: two pictures at the bound take
// 26 bytes a pixel, and 32 leave room for the coders' own rows. Its policy on
// a stock system grants 256 MiB of memory to all the pictures of a process, so
// 8 Mi pixels keep every picture in memory, whatever the format. A system
// whose policy grants less gets a bound to match, as it does for the side
// (16000 is the policy's own side limit, which a program cannot raise). The
// bound is checked here before the image library is asked, so that the
// refusal names it; beyond it a file is refused before any pixel is decoded,
// whatever its header claims.
const long kMaxSide = 16000;
const long kMaxPixels = 1L << 23;
const MagickCore::MagickSizeType kMemoryPerPixel = 32;

// The largest file a loader reads into memory: a picture within the pixel
// limit takes at most 128 MiB uncompressed (four channels of 32 bits), and
// headers, palettes and profiles a few MiB more.
const off_t kMaxFileBytes = off_t(kMaxPixels) * 16 + (16L << 20);

// The image library must be initialised once before its first use; only the
// user thread makes image calls, so a plain flag is enough.
bool magickInitialized = false;
long sideLimit = kMaxSide;
long pixelLimit = kMaxPixels;

// A write past the process's file-size limit raises SIGXFSZ, whose default
// action ends the program in the middle of the file. Ignored, the write fails
// with EFBIG instead, and the call reports it like any other write error. Set
// once, on the first picture call (a load too: the image library reads some
// formats through a file in the temporary folder); a handler the program
// installed is left alone.
void IgnoreFileSizeSignal() {
    struct sigaction now;
    if (sigaction(SIGXFSZ, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, nullptr);
    }
}

void EnsureMagick() {
    if (magickInitialized) return;
    MeetSmallRequestsFromReserve();
    Magick::InitializeMagick(nullptr);
    // The same bound inside the image library, on machines whose policy
    // allows more: its decoders then stop at the header too.
    const MagickCore::MagickSizeType side = kMaxSide;
    if (Magick::ResourceLimits::width() > side) Magick::ResourceLimits::width(side);
    if (Magick::ResourceLimits::height() > side) Magick::ResourceLimits::height(side);
    sideLimit = long(std::min(Magick::ResourceLimits::width(), Magick::ResourceLimits::height()));
    MagickCore::MagickSizeType pixels = std::min(Magick::ResourceLimits::area(),
                                                 Magick::ResourceLimits::memory() / kMemoryPerPixel);
    pixelLimit = long(std::min(MagickCore::MagickSizeType(kMaxPixels), pixels));
    // Pixels are kept in memory only. Past its memory the image library would
    // move them to a file in the temporary folder, where a file-size limit
    // kills the process and a full folder ends it with a bus error; with no
    // room on disk it fails with an error instead.
    Magick::ResourceLimits::disk(0);
    IgnoreFileSizeSignal();
    magickInitialized = true;
}

// The side limit in force: kMaxSide, or less where the system's policy says so.
long SideLimit() {
    EnsureMagick();
    return sideLimit;
}

// The pixel limit in force: kMaxPixels, or less where the system's policy says so.
long PixelLimit() {
    EnsureMagick();
    return pixelLimit;
}

// A failure is one line on standard error with the image library's own words.
void ReportFailure(const std::exception& e) {
    std::fprintf(stderr, "Caught exception: %s\n", e.what());
    std::fflush(stderr);
}

// A save's failure, in its own words; but a lack of memory for an array,
// whose own words (std::bad_alloc) do not say so, is told in plain words.
void ReportSaveFailure(const char* file, const std::exception& e) {
    if (!dynamic_cast<const std::bad_alloc*>(&e)) return ReportFailure(e);
    std::string what = file ? "`" + std::string(file) + "'" : "the picture";
    ReportFailure(std::runtime_error("there is not enough memory to save " + what));
}

// A picture the library refuses, with the reason in its own words.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void ReportRefusal(const char* file, const std::string& reason) {
    if (file)
        std::fprintf(stderr, "Vantor Error: cannot load the picture \"%s\": %s\n", file, reason.c_str());
    else
        std::fprintf(stderr, "Vantor Error: cannot load a picture: %s\n", reason.c_str());
    std::fflush(stderr);
}

bool Oversized(long w, long h) { return w > SideLimit() || h > SideLimit() || w * h > PixelLimit(); }

std::string Limits() {
    return "at most " + std::to_string(SideLimit()) + " on a side and " + std::to_string(PixelLimit()) + " in all";
}

// A saver's size is checked before its arrays are read: a wrong size must not
// make it read far past them.
size_t PixelCount(int w, int h) {
    if (w <= 0 || h <= 0) throw std::invalid_argument("image size must be positive");
    if (Oversized(w, h))
        throw std::invalid_argument("image size too large: " + std::to_string(w) + " x " + std::to_string(h) +
                                    " pixels (" + Limits() + ")");
    return static_cast<size_t>(w) * static_cast<size_t>(h);
}

std::string TooLarge(const std::string& w, const std::string& h) {
    return "the picture is too large: " + w + " x " + h + " pixels (" + Limits() + ")";
}

std::string TooLarge(long w, long h) { return TooLarge(std::to_string(w), std::to_string(h)); }

// What a file's first bytes say of it: whether they begin a picture format
// the bundle uses, and the size its header declares (-1 when unknown).
struct Header {
    bool known = false;
    long w = -1, h = -1;
    // The size as the file writes it, where its digits are the size (a PPM's):
    // a number too long for w or h is still named as the file states it.
    std::string wText, hText;
    std::string TooLargeLine() const { return wText.empty() ? TooLarge(w, h) : TooLarge(wText, hText); }
};

long Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
long Be16(const unsigned char* p) { return (p[0] << 8) | p[1]; }
long Be32(const unsigned char* p) { return (long(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
long Le32(const unsigned char* p) {
    return long(int32_t(uint32_t(p[0]) | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24)));
}

Header ReadHeader(const Magick::Blob& bytes) {
    Header hd;
    const unsigned char* p = static_cast<const unsigned char*>(bytes.data());
    size_t n = std::min(bytes.length(), size_t(256 * 1024));
    if (n >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0) {
        hd.known = true;
        if (n >= 24 && std::memcmp(p + 12, "IHDR", 4) == 0) hd.w = Be32(p + 16), hd.h = Be32(p + 20);
    } else if (n >= 6 && (std::memcmp(p, "GIF87a", 6) == 0 || std::memcmp(p, "GIF89a", 6) == 0)) {
        hd.known = true;
        if (n >= 10) hd.w = Le16(p + 6), hd.h = Le16(p + 8);
    } else if (n >= 2 && p[0] == 'B' && p[1] == 'M') {
        hd.known = true;
        if (n >= 26 && Le32(p + 14) >= 40) hd.w = std::labs(Le32(p + 18)), hd.h = std::labs(Le32(p + 22));
        else if (n >= 22 && Le32(p + 14) == 12) hd.w = Le16(p + 18), hd.h = Le16(p + 20);
    } else if (n >= 3 && p[0] == 'P' && p[1] >= '1' && p[1] <= '6' && std::isspace(p[2])) {
        hd.known = true;
        // Width and height: the first two numbers, '#' starting a comment. A
        // number's every digit belongs to it; its value stops growing at 2^40,
        // far past any bound, and its text keeps what the file says.
        long v[2] = {-1, -1};
        std::string text[2];
        size_t i = 2;
        for (int k = 0; k < 2 && i < n; ++k) {
            while (i < n && (std::isspace(p[i]) || p[i] == '#')) {
                if (p[i] == '#')
                    while (i < n && p[i] != '\n') ++i;
                else
                    ++i;
            }
            if (i >= n || !std::isdigit(p[i])) break;
            long x = 0;
            for (; i < n && std::isdigit(p[i]); ++i) {
                if (x < (1L << 40)) x = 10 * x + (p[i] - '0');
                if (text[k].size() < 64) text[k] += char(p[i]);
            }
            v[k] = x;
        }
        if (v[1] >= 0) hd.w = v[0], hd.h = v[1], hd.wText = text[0], hd.hText = text[1];
    } else if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) {
        hd.known = true;
        // The first start-of-frame segment holds the size.
        for (size_t i = 2; i + 9 <= n;) {
            if (p[i] != 0xFF) break;
            unsigned m = p[i + 1];
            if (m == 0xFF) {
                ++i;
                continue;
            }
            if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {
                i += 2;
                continue;
            }
            if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
                hd.h = Be16(p + i + 5), hd.w = Be16(p + i + 7);
                break;
            }
            i += 2 + Be16(p + i + 2);
        }
    }
    return hd;
}

// Whether the image library failed for want of its own resources (memory for
// the pixels, above all), not because of what the file holds.
bool OutOfResources(const Magick::Exception& e) {
    std::string what = e.what();
    return dynamic_cast<const Magick::ErrorResourceLimit*>(&e) ||
           dynamic_cast<const Magick::WarningResourceLimit*>(&e) ||
           what.find("resources exhausted") != std::string::npos ||
           what.find("allocation failed") != std::string::npos ||
           what.find("unable to extend") != std::string::npos;
}

// Whether the image library could still give pictures of w by h pixels their
// pixel stores, all at once: one of the larger kind (with a palette's index),
// and before it one plain store when `withPlain`. When it cannot, a failure to
// decode or encode such a picture was for want of memory, whatever the coder
// said: some report only that they made no picture.
bool RoomForPixels(long w, long h, bool withPlain = false) {
    MagickCore::Image* stores[2] = {nullptr, nullptr};
    bool room = true;
    for (int i = withPlain ? 0 : 1; i < 2 && room; ++i) {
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

const char* const kRanOut = "the image library ran out of resources for it";

// Whether the image library could still hold a picture at the bound: a
// decoder that failed before the picture's size was known may have been
// short of memory for one.
bool RoomForPictureAtTheBound() {
    long w = std::min(SideLimit(), PixelLimit());
    return RoomForPixels(w, PixelLimit() / w);
}

// Why the image library could not read a file, in this library's words. The
// size is the one its ping found, 0 by 0 before that.
std::string ReasonOf(const Magick::Exception& e, const Header& hd, bool pictureSeen, long w, long h) {
    std::string what = e.what();
    if (what.find("exceeds limit") != std::string::npos) return "the picture is too large (" + Limits() + ")";
    bool sized = w > 0 && h > 0;
    if (OutOfResources(e) || (sized && !RoomForPixels(w, h)) || (!sized && !RoomForPictureAtTheBound()))
        return kRanOut;
    if (hd.known || pictureSeen) return "the picture is damaged or cut short";
    return "the image library does not recognise it as a picture";
}

// A failure already reported in the image library's own words.
struct Reported {};

// The whole content of a picture file. Only a regular file is opened (a
// named pipe would block, a device read for ever); its bytes are read into
// memory, no more than a picture can take.
Magick::Blob ReadFileBytes(const char* file) {
    struct stat st;
    if (stat(file, &st) != 0) throw FileFailure("open", file, errno);
    if (S_ISDIR(st.st_mode)) throw Refusal("it is a folder, not a file");
    if (!S_ISREG(st.st_mode)) throw Refusal("it is not a regular file");
    Descriptor in(open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.fd < 0) throw FileFailure("open", file, errno);
    // The name may have been given to another file since: look again.
    if (fstat(in.fd, &st) != 0) throw FileFailure("read", file, errno);
    if (!S_ISREG(st.st_mode)) throw Refusal("it is not a regular file");
    if (st.st_size == 0) throw Refusal("the file is empty");
    if (st.st_size > kMaxFileBytes)
        throw Refusal("the file is too large for a picture: " + std::to_string(st.st_size) + " bytes (at most " +
                      std::to_string(kMaxFileBytes) + ")");
    size_t size = size_t(st.st_size), got = 0;
    Bytes data(new unsigned char[size]);
    while (got < size) {
        ssize_t n = read(in.fd, data.get() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileFailure("read", file, errno);
        if (n == 0) break;  // cut short while being read: the decoder says what is missing
        got += size_t(n);
    }
    if (got == 0) throw Refusal("the file is empty");
    Magick::Blob bytes;
    bytes.updateNoCopy(data.release(), got, Magick::Blob::NewAllocator);
    return bytes;
}

// The part of a name after its last dot, in capitals; "" when it has none.
std::string ExtensionOf(const std::string& file) {
    size_t slash = file.find_last_of('/');
    size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = file.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

// What the image library knows of a format: null for a name it does not know,
// and for one whose coder it could not load (when `unloaded` is then set).
const MagickCore::MagickInfo* Coder(const std::string& format, bool* unloaded = nullptr) {
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    const MagickCore::MagickInfo* coder = MagickCore::GetMagickInfo(format.c_str(), exception);
    if (unloaded) *unloaded = !coder && exception->severity == MagickCore::ModuleError;
    MagickCore::DestroyExceptionInfo(exception);
    return coder;
}

// The room the libraries of a coder take when the image library loads it,
// with a good margin: a few MiB for the largest.
const size_t kRoomToLoadCoder = size_t(16) << 20;

// A format of files, as opposed to the image library's own sources and
// displays ("xc", "x", "null", "vid"), which it takes only when a name's
// prefix asks for them.
bool FileFormat(const MagickCore::MagickInfo* coder) {
    return coder && coder->format_type == MagickCore::UndefinedFormatType;
}

// Formats whose files begin with no signature the image library could
// recognise: for these alone the name's extension says what the bytes are.
const char* const kUnsignedFormats[] = {"TGA", "ICB", "VDA", "VST"};

const char* const kNotAPicture = "the image library does not recognise it as a picture";

// The format to tell the image library for these bytes: "" when it recognises
// them by itself, the extension of a format without signature, or a refusal.
std::string FormatToRead(const Magick::Blob& bytes, const char* file) {
    MagickCore::ImageInfo* info = MagickCore::CloneImageInfo(nullptr);
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::SetImageInfoBlob(info, bytes.data(), bytes.length());
    MagickCore::SetImageInfo(info, 0, exception);
    bool recognised = info->magick[0] != '\0';
    MagickCore::DestroyExceptionInfo(exception);
    MagickCore::DestroyImageInfo(info);
    if (recognised) return "";
    std::string ext = ExtensionOf(file);
    for (const char* format : kUnsignedFormats)
        if (ext == format) return ext;
    // The image library recognises some formats through their coders, which
    // it loads at their first use: without room for that, it cannot tell.
    if (!RoomForBytes(kRoomToLoadCoder)) throw Refusal(kRanOut);
    throw Refusal(kNotAPicture);
}

// Asks the image library for the picture in these bytes. A failure it reports
// on opening or on a format it lacks is reported in its own words; every
// other failure becomes a Refusal with this library's reason. After the ping,
// w by h is the size it found.
void ReadChecked(Magick::Image& image, const Magick::Blob& bytes, const std::string& format, const Header& hd,
                 bool ping, long w = 0, long h = 0) {
    try {
        if (!format.empty()) image.magick(format);
        // The first picture of the file is the one a loader gives: the
        // others of an animation are not decoded, nor held in memory. (The
        // ping looks at them all: it holds no pixels, and limited so, the
        // image library's PNM reader loses a string at each ping.)
        if (!ping) image.subRange(1);
        if (ping) image.ping(bytes);
        else image.read(bytes);
    } catch (const Magick::Warning& e) {
        // A harmless warning (an odd colour profile, say) does not turn a
        // readable picture into a failure; a warning with no picture (a
        // truncated file the decoder gave up on) is one.
        if (image.columns() > 0 && image.rows() > 0) return;
        throw Refusal(ReasonOf(e, hd, !ping, w, h));
    } catch (const Magick::ErrorBlob& e) {
        ReportFailure(e);
        throw Reported();
    } catch (const Magick::ErrorFileOpen& e) {
        ReportFailure(e);
        throw Reported();
    } catch (const Magick::ErrorMissingDelegate& e) {
        // Its coder is loaded at its first use, which takes room.
        if (!RoomForBytes(kRoomToLoadCoder)) throw Refusal(kRanOut);
        ReportFailure(e);
        throw Reported();
    } catch (const Magick::Exception& e) {
        throw Refusal(ReasonOf(e, hd, !ping, w, h));
    }
}

// Reads a file and exports all of its pixels as interleaved bytes with the given
// map ("RGB" or "RGBA"), into a new array of channels * w * h bytes. The file is
// looked at first, so that a folder, an empty file or a header that claims an
// enormous picture is refused with its reason before anything is decoded.
Bytes ReadInterleaved(const char* file, const char* map, size_t channels, int& w, int& h) {
    if (!file) throw Refusal("no file name given");
    MemoryReserve reserve;
    EnsureMagick();
    FitThreadsToMemoryLimits();
    Magick::Blob bytes = ReadFileBytes(file);
    Header hd = ReadHeader(bytes);
    if (hd.w >= 0 && hd.h >= 0 && Oversized(hd.w, hd.h)) throw Refusal(hd.TooLargeLine());
    std::string format = FormatToRead(bytes, file);

    CallTemporaryFolder temporaries;  // from here on the image library is asked
    Magick::Image image;
    ReadChecked(image, bytes, format, hd, true);
    long cols = static_cast<long>(image.columns()), rows = static_cast<long>(image.rows());
    if (cols <= 0 || rows <= 0) throw Refusal("the picture has no pixels");
    if (Oversized(cols, rows)) throw Refusal(TooLarge(cols, rows));
    ReadChecked(image, bytes, format, hd, false, cols, rows);
    cols = static_cast<long>(image.columns());
    rows = static_cast<long>(image.rows());
    if (cols <= 0 || rows <= 0) throw Refusal("the picture has no pixels");
    if (Oversized(cols, rows)) throw Refusal(TooLarge(cols, rows));

    Bytes pixels(new unsigned char[channels * PixelCount(int(cols), int(rows))]);
    image.write(0, 0, cols, rows, map, Magick::CharPixel, pixels.get());
    w = int(cols);
    h = int(rows);
    return pixels;
}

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

// A save that failed for want of the image library's memory, with its words.
std::runtime_error RanOutFor(const char* file, const std::string& what) {
    return std::runtime_error("the image library ran out of resources for `" + std::string(file) + "' (" + what + ")");
}

// The image library's words are given where they tell of its resources; a
// coder that said something else ("unknown exception") is not quoted.
std::runtime_error RanOutFor(const char* file, const Magick::Exception& e) {
    return RanOutFor(file, OutOfResources(e) ? e.what() : "not enough memory to encode the picture");
}

// The format a saved file gets from its name's extension. A name without one
// gets the image library's own format, as it always has. An extension it does
// not know is refused: a program asking for "out.jpj" wants to hear of its
// typo instead of finding a file no viewer opens. So is one that names no
// format of files (the screen "x", "null", "vid").
std::string FormatToWrite(const std::string& file, bool alpha) {
    std::string ext = ExtensionOf(file);
    if (ext.empty()) return "MIFF";
    bool unloaded = false;
    const MagickCore::MagickInfo* coder = Coder(ext, &unloaded);
    // A coder is loaded at its first use: without room for its libraries it
    // cannot be, though the image library has it.
    if (unloaded && !RoomForBytes(kRoomToLoadCoder)) throw RanOutFor(file.c_str(), "unable to load its coder");
    if (!FileFormat(coder) || !coder->encoder)
        throw std::runtime_error("no encode delegate for this image format `" + ext + "' (" + file + ")");
    // Two coders end the whole program in the middle of a save: the MAT coder
    // calls a function the image library lacks (the dynamic linker stops the
    // process), and the HTML coder frees memory it does not own when it is
    // asked to encode into memory.
    const std::string module = coder->magick_module ? coder->magick_module : "";
    if (module == "MAT" || module == "HTML")
        throw std::runtime_error("the image library cannot write `" + ext + "' files without ending the program (" +
                                 file + ")");
    // Colours in a .bmp get the 54-byte header every reader knows; alpha
    // needs the newer header, the only one that holds it.
    if (ext == "BMP" && !alpha) return "BMP3";
    return ext;
}

// An 8-bit image of w by h pixels from interleaved bytes. The image library's
// own constructor for this ends the process on an assertion when it cannot
// have the memory for the pixels; built step by step, that is an exception.
Magick::Image ImageOfBytes(const char* map, const unsigned char* pixels, int w, int h) {
    MagickCore::Image* core = MagickCore::AcquireImage(nullptr);
    if (!core) throw std::bad_alloc();
    Magick::Image image(core);  // owns it from here on
    core->matte = map[3] == 'A' ? MagickCore::MagickTrue : MagickCore::MagickFalse;
    if (!MagickCore::SetImageExtent(core, size_t(w), size_t(h)) ||
        !MagickCore::ImportImagePixels(core, 0, 0, size_t(w), size_t(h), map, MagickCore::CharPixel, pixels))
        Magick::throwException(&core->exception);
    image.depth(8);
    return image;
}

// The most memory a coder was seen to take, beside the picture's own store,
// to encode a picture within the bound: WEBP, with alpha, of a picture of
// noise, about 31 bytes a pixel. A coder that fails when the process has not
// that much room left may have failed for want of it, whatever it said.
const size_t kMostEncoderBytesPerPixel = 32;

// The WEBP coder ends the whole process when it cannot have the buffer in
// which it hands the picture to the WebP encoder, four bytes a pixel: it
// drops the file it writes and goes on writing to it. A save without room
// for that buffer, and the little the coder takes before it, could not
// succeed: it is refused before the coder starts.
void RequireRoomToStart(const char* file, const MagickCore::MagickInfo* coder, long w, long h) {
    if (!coder || !coder->magick_module || std::string(coder->magick_module) != "WEBP") return;
    if (!RoomForCoderBuffer(size_t(w) * size_t(h) * 4 + (size_t(4) << 20)))
        throw RanOutFor(file, "memory allocation failed");
}

std::runtime_error WroteNothing(const char* file) {
    return std::runtime_error("the image library wrote nothing for `" + std::string(file) + "'");
}

// Has the image library encode the picture in the format into the stream,
// as it encodes into a block of memory: no file name, so that its lines name
// none, and one picture, not a sequence. False when it gave up without a word.
bool EncodeInto(Magick::Image& image, const std::string& format, FILE* stream) {
    image.magick(format);
    MagickCore::ImageInfo* info = MagickCore::CloneImageInfo(image.constImageInfo());
    info->file = stream;
    info->adjoin = MagickCore::MagickFalse;
    MagickCore::Image* core = image.image();
    core->filename[0] = '\0';
    MagickCore::MagickBooleanType written = MagickCore::WriteImage(info, core);
    MagickCore::DestroyImageInfo(info);
    if (core->exception.severity != MagickCore::UndefinedException) Magick::throwException(&core->exception);
    return written != MagickCore::MagickFalse;
}

// Whether the image library's coder for the format writes to any stream it is
// given. The few that do not (SVG, EXR, PostScript through their converters)
// write a file of their own in the call's temporary folder, and the image
// library reads that back in one piece.
bool WritesToStreams(const MagickCore::MagickInfo* coder) {
    return coder && coder->blob_support != MagickCore::MagickFalse;
}

// Builds an 8-bit image from interleaved bytes, has the image library encode
// it in the name's format, and writes the file. The encoded bytes go to an
// anonymous file (see encoded_bytes.h), never to a growing block of memory,
// and are mapped for writing once the pixels are freed.
void WriteInterleaved(const char* file, const char* map, const unsigned char* pixels, int w, int h) {
    if (!file) throw std::invalid_argument("no file name given");
    MemoryReserve reserve;
    EnsureMagick();
    FitThreadsToMemoryLimits();
    bool alpha = map[3] == 'A';
    std::string format = FormatToWrite(file, alpha);
    CallTemporaryFolder temporaries;
    EncodedBytes encoded(file);
    Magick::Blob bytes;
    const MagickCore::MagickInfo* coder = Coder(format);
    bool streamed = WritesToStreams(coder), written = true;
    try {
        Magick::Image image = ImageOfBytes(map, pixels, w, h);
        try {
            RequireRoomToStart(file, coder, w, h);
            if (streamed) written = EncodeInto(image, format, encoded.stream());
            else image.write(&bytes, format);
        } catch (const Magick::Exception& e) {
            // A write refused by the file that holds the bytes is the
            // reason, whatever the coder made of it.
            if (streamed) encoded.ThrowIfWriteFailed();
            // An encoder may take a second copy of the picture: it was short
            // of memory if that copy cannot be had beside the first (which a
            // failed encoder may have dropped), or if the process has less
            // room left than a coder may take.
            bool first = MagickCore::GetImagePixelCacheType(image.constImage()) != MagickCore::UndefinedCache;
            if (!OutOfResources(e) && RoomForPixels(w, h, !first) &&
                RoomForBytes(kMostEncoderBytesPerPixel * size_t(w) * size_t(h)))
                throw;
            throw RanOutFor(file, e);
        }
    } catch (const Magick::Exception& e) {
        if (!OutOfResources(e)) throw;
        throw RanOutFor(file, e);
    }
    if (streamed) {
        encoded.Finish();
        if (!written || encoded.length() == 0) throw WroteNothing(file);
        WriteFileBytes(file, encoded.data(), encoded.length());
    } else {
        if (bytes.length() == 0) throw WroteNothing(file);
        WriteFileBytes(file, bytes.data(), bytes.length());
    }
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
