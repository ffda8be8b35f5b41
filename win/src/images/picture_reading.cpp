#include "images/picture_reading.h"

#include "images/call_temporary_folder.h"
#include "images/drawing_room.h"
#include "images/drawing_reads.h"
#include "images/file_saving.h"
#include "images/image_library.h"
#include "images/memory_limits.h"
#include "images/path_walk.h"
#include "images/picture_bound.h"
#include "images/picture_failures.h"
#include "images/picture_header.h"
#include "images/picture_signatures.h"
#include "images/read_through_file.h"
#include "images/stored_colours.h"
#include "images/stored_corner.h"
#include "images/sun_raster_runs.h"
#include "images/svg_nesting.h"
#include "images/undecodable_pictures.h"

#include <Magick++.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The whole content of a picture file. Only a regular file is opened (a
// named pipe would block, a device read for ever); its bytes are read into
// memory, no more than a picture can take. Bytes after the length its header
// declares are left out, and a length its header states short of its own
// pixels is set to theirs (see DeclaredLength). A Sun raster's rows coded in
// runs are given decoded (see sun_raster_runs.h). The path is followed as a
// save follows it: another user's link in a sticky folder is not (see
// path_walk.h).
Magick::Blob ReadFileBytes(const char* file) {
    NameEnd end;
    if (int error = FollowPath(file, end)) throw FileFailure("open", file, error);
    if (!end.found) throw FileFailure("open", file, end.error);
    struct stat st = end.info;
    if (S_ISDIR(st.st_mode)) throw Refusal("it is a folder, not a file");
    if (!S_ISREG(st.st_mode)) throw Refusal("it is not a regular file");
    Descriptor in(OpenEnd(end, O_RDONLY | O_NONBLOCK));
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
    got = DeclaredLength(data.get(), got);
    Magick::Blob bytes;
    bytes.updateNoCopy(data.release(), got, Magick::Blob::NewAllocator);
    return WithSunRowsStoredPlainly(bytes);
}

// Formats whose files begin with no signature the image library could
// recognise: for these alone the name's extension says what the bytes are.
const char* const kUnsignedFormats[] = {"TGA", "ICB", "VDA", "VST"};

// The format to tell the image library for these bytes: "" when it recognises
// them by itself (as `recognised`, RecognisedFormat), the format their
// structure shows, or a refusal. Where that format's header names the
// picture's size, hd gets it.
std::string FormatToRead(const Magick::Blob& bytes, const std::string& recognised, const char* file, Header& hd) {
    const unsigned char* p = static_cast<const unsigned char*>(bytes.data());
    // A drawing nested deeper than the image library's SVG reader takes, or
    // read without room for its text, ends the process there.
    const bool svg = recognised == "SVG" || (recognised.empty() && BeginsSvg(p, bytes.length()));
    if (svg) {
        RefuseDeepSvgNesting(p, bytes.length());
        RefuseDrawingWithoutRoom(p, bytes.length());
    }
    if (!recognised.empty()) return "";
    if (svg) return "SVG";
    std::string ext = ExtensionOf(file);
    for (const char* format : kUnsignedFormats)
        if (ext == format) return ext;
    // Other formats the image library reads and writes have no signature it
    // looks for before their coder is loaded (XWD, VIPS), or none at all
    // (icons, WBMP, OTB, Palm bitmaps): the extension names the coder when
    // the bytes have its format's structure. Only a format of files: some
    // coders take the name, not the bytes, for what to make.
    const MagickCore::MagickInfo* coder = ext.empty() ? nullptr : Coder(ext);
    Size declared;
    if (FileFormat(coder) && coder->decoder && HasSignatureOf(coder, p, bytes.length(), &declared)) {
        hd.w = declared.w;
        hd.h = declared.h;
        return ext;
    }
    // The image library recognises some formats through their coders, which
    // it loads at their first use: without room for that, it cannot tell.
    if (!RoomForBytes(kRoomToLoadCoder)) throw Refusal(kRanOut);
    throw Refusal(kNotAPicture);
}

// The image library's words for a failure and, in brackets, for what it
// reported along with it: a drawing instruction that failed because a font
// could not be read, say.
std::runtime_error WithCauses(const Magick::Exception& e) {
    std::string words = e.what();
    std::string causes;
    for (const Magick::Exception* cause = e.nested(); cause; cause = cause->nested())
        causes += (causes.empty() ? "" : "; ") + std::string(cause->what());
    return std::runtime_error(causes.empty() ? words : words + " (" + causes + ")");
}

// The image library's words without the program's name before them and the
// place in its source after them, and without the empty name (`') it gives
// the bytes it was handed: "no decode delegate for this image format".
std::string OwnWords(const std::string& what) {
    std::string words = what;
    const std::string program = std::string(MagickCore::GetClientName()) + ": ";
    if (words.compare(0, program.size(), program) == 0) words.erase(0, program.size());
    if (size_t place = words.find(" @ "); place != std::string::npos) words.erase(place);
    for (size_t empty = words.find(" `'"); empty != std::string::npos; empty = words.find(" `'")) words.erase(empty, 3);
    return words;
}

// A failure that is not in the file's bytes but in what the image library
// has or allows: a drawing its renderer cannot make or a font it cannot find
// (a well-formed SVG), a format its security policy forbids (PDF, PostScript)
// or a drawing may not name, or a helper program it lacks. Told in its own
// words, unless it was short of memory; a drawing's with its causes, on a line
// of its own, any other file's as the reason its load gives.
[[noreturn]] void ReportCause(const Magick::Exception& e, const Header& hd, bool ping, long w, long h) {
    std::string reason = ReasonOf(e, hd, !ping, w, h);
    if (reason != kDamaged && reason != kNotAPicture) throw Refusal(reason);
    if (!RenderedDrawing(hd.format)) throw Refusal(OwnWords(e.what()));
    ReportFailure(WithCauses(e));
    throw Reported();
}

// A format the image library reads only through another program, which it
// is not let start (image_library.h), is refused in these words.
void RefuseForbiddenDelegate(const Magick::Exception& e) {
    const std::string delegate = ForbiddenDelegate(e);
    if (!delegate.empty())
        throw Refusal("the image library reads it only through another program (its delegate `" + delegate +
                      "'), which a load does not start");
}

// Asks the image library to ping or read the picture, from `file` when one
// is given, else from the bytes.
void ReadAs(Magick::Image& image, const Magick::Blob& bytes, const std::string& file, const std::string& format,
            bool ping) {
    if (!format.empty()) image.magick(format);
    // A PSD's merged picture is given as stored: the image library's
    // reader would otherwise un-blend its partly transparent pixels from
    // white, though its writer (a save here) never blended them.
    image.defineValue("psd", "alpha-unblend", "false");
    // The first picture of the file is the one a loader gives: the
    // others of an animation are not decoded, nor held in memory. (The
    // ping looks at them all: it holds no pixels, and limited so, the
    // image library's PNM reader loses a string at each ping.)
    if (!ping) image.subRange(1);
    if (!file.empty()) {
        if (ping) image.ping(file);
        else image.read(file);
    } else if (ping) {
        image.ping(bytes);
    } else {
        image.read(bytes);
    }
}

// Asks the image library for the picture in these bytes. A failure it reports
// on opening, on a format it lacks or on anything else beyond the file's
// bytes is reported in its own words; every other failure becomes a Refusal
// with this library's reason. After the ping,
// w by h is the size it found. A format that must be read from a file is
// read from `file` (see read_through_file.h), the others from the bytes.
void ReadChecked(Magick::Image& image, const Magick::Blob& bytes, const std::string& file, const std::string& format,
                 const Header& hd, bool ping, long w = 0, long h = 0) {
    ForgetDrawingRefusal();
    try {
        // A drawing, or a picture inside it, that was refused ends the load
        // with its refusal, whatever the image library then made of it.
        try {
            ReadAs(image, bytes, file, format, ping);
        } catch (const Magick::Error& e) {
            ThrowDrawingRefusal();
            RefuseForbiddenDelegate(e);
            throw;
        } catch (const Magick::Exception&) {
            ThrowDrawingRefusal();
            throw;
        }
        ThrowDrawingRefusal();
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
        if (!RenderedDrawing(hd.format)) throw Refusal(OwnWords(e.what()));
        ReportFailure(e);
        throw Reported();
    } catch (const Magick::ErrorDraw& e) {
        ReportCause(e, hd, ping, w, h);
    } catch (const Magick::ErrorType& e) {
        ReportCause(e, hd, ping, w, h);
    } catch (const Magick::ErrorPolicy& e) {
        ReportCause(e, hd, ping, w, h);
    } catch (const Magick::ErrorDelegate& e) {
        ReportCause(e, hd, ping, w, h);
    } catch (const Magick::ErrorOption& e) {
        // A drawing whose <image> names a source the image library does not
        // allow a file to name (`ephemeral:', `msl:', `http:'): its words,
        // "ExplicitCoderNotAllowed", give the reference.
        if (std::string(e.what()).find("NotAllowed") != std::string::npos) ReportCause(e, hd, ping, w, h);
        throw Refusal(ReasonOf(e, hd, !ping, w, h));
    } catch (const Magick::Exception& e) {
        throw Refusal(ReasonOf(e, hd, !ping, w, h));
    }
}

// Whether the image library keeps the picture's samples as red, green and
// blue, or as one grey, which it exports as three equal ones. Samples of
// linear light (a PNG with a gamma of 1) are given as stored, as other
// decoders give them.
bool StoredAsRgb(MagickCore::ColorspaceType space) {
    return space == MagickCore::UndefinedColorspace || space == MagickCore::sRGBColorspace ||
           space == MagickCore::RGBColorspace || space == MagickCore::GRAYColorspace ||
           space == MagickCore::LinearGRAYColorspace || space == MagickCore::TransparentColorspace;
}

// The export gives the samples as the picture stores them: a picture stored
// in other colours (CMYK, as pictures for print are; Lab; YCbCr) is brought
// to sRGB first, in place.
void BringToSrgb(Magick::Image& image, long w, long h) {
    if (StoredAsRgb(image.constImage()->colorspace)) return;
    try {
        image.colorSpace(Magick::sRGBColorspace);
    } catch (const Magick::Warning&) {
    } catch (const Magick::Exception& e) {
        if (OutOfResources(e) || !RoomForPixels(w, h)) throw Refusal(kRanOut);
        ReportFailure(e);
        throw Reported();
    }
}

// The image library exports an alpha sample for every pixel when asked for
// one, but of a picture without an alpha channel (most readers of opaque
// formats) that sample is whatever its store held: such a picture is opaque,
// and its alpha bytes say so.
void MakeOpaqueIfWithoutAlpha(const Magick::Image& image, const char* map, unsigned char* pixels, size_t channels,
                              size_t count) {
    const char* alpha = std::strchr(map, 'A');
    if (!alpha || image.constImage()->matte != MagickCore::MagickFalse) return;
    for (unsigned char* p = pixels + (alpha - map); count > 0; --count, p += channels) *p = 255;
}

// A size the file's header declares past the bound is refused before the
// image library decodes anything, with the size as the file states it.
void RefuseDeclaredOversize(const Header& hd) {
    if (hd.w >= 0 && hd.h >= 0 && Oversized(hd.w, hd.h)) throw Refusal(hd.TooLargeLine());
}

// The size the image library found, after its ping and after its read.
void RequireSizeWithinBound(long cols, long rows) {
    if (cols <= 0 || rows <= 0) throw Refusal("the picture has no pixels");
    if (Oversized(cols, rows)) throw Refusal(TooLarge(cols, rows));
}

}  // namespace

Bytes ReadInterleaved(const char* file, const char* map, size_t channels, int& w, int& h) {
    if (!file || !*file) throw Refusal("no file name given");
    MemoryReserve reserve;
    EnsureMagick();
    FitThreadsToMemoryLimits();
    Magick::Blob bytes = ReadFileBytes(file);
    Header hd = ReadHeader(bytes);
    RefuseDeclaredOversize(hd);
    const std::string recognised = RecognisedFormat(bytes);
    std::string format = FormatToRead(bytes, recognised, file, hd);
    hd.format = format.empty() ? recognised : format;
    ReadDeclaredSize(hd.format, bytes, hd);
    RefuseDeclaredOversize(hd);
    hd.undecodable = UndecodableBy(hd.format, bytes);

    CallTemporaryFolder temporaries;  // from here on the image library is asked
    if (WritesCoderFiles(hd.format)) RequireRoomForCoderFiles(temporaries, bytes);
    std::unique_ptr<BytesInFile> inFile;
    if (ReadsOnlyFromFiles(format)) inFile.reset(new BytesInFile(temporaries, format, bytes));
    const std::string source = inFile ? inFile->source() : "";
    if (IsDrawingFormat(format.empty() ? recognised : format)) GuardDrawingReads();
    DrawingRequestLimit drawingLimit(format.empty() ? recognised : format);
    Magick::Image image;
    StopReadingOnceReserveDrawnOn(image.imageInfo());
    ReadChecked(image, bytes, source, format, hd, true);
    long cols = static_cast<long>(image.columns()), rows = static_cast<long>(image.rows());
    RequireSizeWithinBound(cols, rows);
    ReadChecked(image, bytes, source, format, hd, false, cols, rows);
    cols = static_cast<long>(image.columns());
    rows = static_cast<long>(image.rows());
    RequireSizeWithinBound(cols, rows);

    BringToSrgb(image, cols, rows);

    size_t count = PixelCount(int(cols), int(rows));
    Bytes pixels(new unsigned char[channels * count]);
    image.write(0, 0, cols, rows, map, Magick::CharPixel, pixels.get());
    if (ReserveDrawnOn()) throw Refusal(kRanOut);
    PutStoredColours(bytes, image, pixels.get(), channels, count);
    MakeOpaqueIfWithoutAlpha(image, map, pixels.get(), channels, count);
    PutTopLeftFirst(image, pixels.get(), channels, cols, rows);
    w = int(cols);
    h = int(rows);
    return pixels;
}
