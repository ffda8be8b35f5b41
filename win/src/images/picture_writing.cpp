#include "images/picture_writing.h"

#include "images/call_temporary_folder.h"
#include "images/coder_limits.h"
#include "images/coder_mends.h"
#include "images/colour_count_room.h"
#include "images/encoded_bytes.h"
#include "images/exr_file_room.h"
#include "images/file_saving.h"
#include "images/image_library.h"
#include "images/memory_limits.h"
#include "images/picture_failures.h"
#include "images/stored_corner.h"

#include <Magick++.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace {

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
    if (CoderModuleIs(coder, "MAT") || CoderModuleIs(coder, "HTML"))
        throw std::runtime_error("the image library cannot write `" + ext + "' files without ending the program (" +
                                 file + ")");
    // Colours in a .bmp get the 54-byte header every reader knows; alpha
    // needs the newer header, the only one that holds it.
    if (ext == "BMP" && !alpha) return "BMP3";
    return ext;
}

// Formats whose writer here keeps no alpha, or stores it so that it does not
// load back: a picture with alpha is made opaque before it is written, each
// pixel keeping its colour, as every format without transparency keeps it.
// Left to themselves, the PNG24 and PNG48 writers make the colour of one
// transparent pixel a transparency key (so that opaque pixels of that colour
// load transparent, and the transparent pixel itself opaque); the GIF87
// writer makes every pixel of alpha below 128 black; and the Palm writer
// marks a transparent colour in pictures of more than 256 colours that its
// reader then refuses as damaged (its reader gives no alpha back in any case).
const char* const kWrittenOpaque[] = {"PNG24", "PNG48", "GIF87", "PALM"};

bool WrittenOpaque(const std::string& format) {
    for (const char* opaque : kWrittenOpaque)
        if (format == opaque) return true;
    return false;
}

// An 8-bit image of w by h pixels from interleaved bytes, top row first; or,
// when `bottomRowFirst`, with its rows in the opposite order and marked as
// stored so. The image library's own constructor for this ends the process on
// an assertion when it cannot have the memory for the pixels; built step by
// step, that is an exception. The pixels are cleared (opaque black) before the
// bytes come in: a map without alpha leaves each pixel's opacity as the new
// store held it, and coders read it all the same (where fresh memory held a
// pattern, the PNG8 coder gave up on a picture of noise, and PNG32 and raw
// BGRA files came out part transparent).
Magick::Image ImageOfBytes(const char* map, const unsigned char* pixels, int w, int h, bool bottomRowFirst) {
    MagickCore::Image* core = MagickCore::AcquireImage(nullptr);
    if (!core) throw std::bad_alloc();
    Magick::Image image(core);  // owns it from here on
    core->matte = map[3] == 'A' ? MagickCore::MagickTrue : MagickCore::MagickFalse;
    if (!MagickCore::SetImageExtent(core, size_t(w), size_t(h)) ||
        !MagickCore::ResetImagePixels(core, &core->exception))
        Magick::throwException(&core->exception);
    if (!bottomRowFirst) {
        if (!MagickCore::ImportImagePixels(core, 0, 0, size_t(w), size_t(h), map, MagickCore::CharPixel, pixels))
            Magick::throwException(&core->exception);
    } else {
        size_t rowBytes = std::strlen(map) * size_t(w);
        for (int y = 0; y < h; ++y)
            if (!MagickCore::ImportImagePixels(core, 0, h - 1 - y, size_t(w), 1, map, MagickCore::CharPixel,
                                               pixels + size_t(y) * rowBytes))
                Magick::throwException(&core->exception);
        core->orientation = MagickCore::BottomLeftOrientation;
    }
    image.depth(8);
    StopWorkOnceReserveDrawnOn(core);
    return image;
}

// The most memory a coder was seen to take, beside the picture's own store,
// to encode a picture within the bound: BMP, 16 bytes a pixel; 32 leave room
// for pictures of other kinds. A coder that fails when the process has not
// that much room left may have failed for want of it, whatever it said. The
// WEBP coder may take more (42 bytes a pixel for alpha of noise), but it
// says when it ran short, as EncoderRanShort tells.
const size_t kMostEncoderBytesPerPixel = 32;

// Whether the coder's own words say that it ran short of memory. The WEBP
// coder quotes the WebP encoder's reason ("out of memory"); when the encoder
// gives none, it says "unknown exception". The encoder gives none when its
// alpha encoder fails, which, for a picture within the bound, was seen only
// for want of memory: with room enough every such picture encodes, and under
// a limit the alpha of noise failed so with 330 MiB still free.
bool EncoderRanShort(const MagickCore::MagickInfo* coder, const Magick::Exception& e) {
    if (OutOfResources(e)) return true;
    return CoderModuleIs(coder, "WEBP") && std::string(e.what()).find("unknown exception") != std::string::npos;
}

// Whether the coder reduces the picture's colours to a palette.
bool ReducesColours(const MagickCore::MagickInfo* coder, const std::string& format) {
    return CoderModuleIs(coder, "GIF") || CoderModuleIs(coder, "XPM") || CoderModuleIs(coder, "PALM") ||
           format == "PNG8";
}

// The WEBP coder ends the whole process when it cannot have the buffer in
// which it hands the picture to the WebP encoder, four bytes a pixel: it
// drops the file it writes and goes on writing to it. The PALM and HISTOGRAM
// coders end it when their count of the picture's colours runs short, and
// coders that reduce colours may when the reduction does
// (colour_count_room.h); within the bound, both run short only under a memory
// limit of the program's own: there the room for them is looked at. A save
// without room for what the coder needs, and the little it takes before,
// could not succeed: it is refused before the coder starts.
void RequireRoomToStart(const char* file, const MagickCore::MagickInfo* coder, const std::string& format,
                        const char* map, const unsigned char* pixels, long w, long h) {
    const size_t pixelCount = size_t(w) * size_t(h), channels = std::strlen(map), coderStart = size_t(4) << 20;
    bool room = true;
    if (CoderModuleIs(coder, "WEBP")) {
        room = RoomForCoderBuffer(pixelCount * 4 + coderStart);
    } else if (UnderMemoryLimit()) {
        size_t need = 0;
        if (CoderModuleIs(coder, "PALM") || CoderModuleIs(coder, "HISTOGRAM"))
            need += ColourCountBytes(pixels, channels, pixelCount);
        if (ReducesColours(coder, format)) need += ColourReductionBytes(pixels, channels, pixelCount);
        room = need == 0 || RoomForBytes(need + coderStart);
    }
    if (!room) throw RanOutFor(file, "memory allocation failed");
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

// Whether a file-size limit explains a failed write in the folder: the
// process has one, and the folder's file system has more room than the limit
// lets a file take, so the file met the limit before it could fill the room.
bool FileSizeLimitStopped(const std::string& folder) {
    rlimit limit;
    struct statvfs room;
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    if (statvfs(folder.c_str(), &room) != 0) return false;
    return uint64_t(room.f_bavail) * room.f_frsize > uint64_t(limit.rlim_cur);
}

// The system's reason for a failed write of the image library's own file in
// the temporary folder, or 0 when the failure was another or its reason is
// unknown. Its words name only that file ("unable to write file
// `/tmp/vantor-picture-.../magick-...'"). The picture remembers the reason of
// a failed write to its own file; a coder that writes a copy of the picture
// there first (EPT writes its PostScript so) drops the copy, and with it the
// reason, which the folder and the limits then tell.
int TemporaryFileError(const Magick::Image& image, const Magick::Exception& e, const CallTemporaryFolder& folder) {
    const std::string words = e.what();
    if (words.find("unable to write") == std::string::npos ||
        words.find("`" + folder.parent() + "/") == std::string::npos)
        return 0;
    // Called through a pointer: the image library declares the call pure,
    // though it hands the reason over in errno.
    MagickCore::MagickBooleanType (*const volatile blobError)(const MagickCore::Image*) = MagickCore::GetBlobError;
    errno = 0;
    if (blobError(image.constImage()) && errno != 0) return errno;
    return FileSizeLimitStopped(folder.path().empty() ? folder.parent() : folder.path()) ? EFBIG : 0;
}

// A coder that writes a file of its own failed on it: the line names the
// file given and the cause. A file-size limit refuses the bytes in the file
// given as it refused them there, so the line is the one every other format
// gives (`File too large').
void ThrowIfTemporaryFileFailed(const Magick::Image& image, const Magick::Exception& e,
                                const CallTemporaryFolder& folder, const char* file) {
    int error = TemporaryFileError(image, e, folder);
    if (error == 0) return;
    if (error == EFBIG) throw FileFailure("write", file, error);
    throw std::runtime_error("unable to write image `" + std::string(file) + "' through the temporary folder `" +
                             folder.parent() + "': " + std::strerror(error));
}

}  // namespace

void WriteInterleaved(const char* file, const char* map, const unsigned char* pixels, int w, int h) {
    if (!file || !*file) throw std::invalid_argument("no file name given");
    MemoryReserve reserve;
    EnsureMagick();
    FitThreadsToMemoryLimits();
    bool alpha = map[3] == 'A';
    std::string format = FormatToWrite(file, alpha);
    CallTemporaryFolder temporaries;
    EncodedBytes encoded(file);
    Magick::Blob bytes;
    const MagickCore::MagickInfo* coder = Coder(format);
    RequireSizeCoderWrites(file, coder, w, h);
    RequireLoadableLength(file, coder, w, h);
    bool streamed = WritesToStreams(coder), written = true;
    try {
        // A file that names the corner of its first stored pixel gets the
        // bottom left, its format's default, which every reader knows.
        Magick::Image image = ImageOfBytes(map, pixels, w, h, StoresFromNamedCorner(format));
        if (alpha && WrittenOpaque(format)) image.matte(false);
        FitToCoder(image, coder, map, pixels, w, h);
        RequireRoomForExrFile(file, coder, w, h, image.constImage()->matte != MagickCore::MagickFalse,
                              temporaries.path().empty() ? temporaries.parent() : temporaries.path());
        try {
            RequireRoomToStart(file, coder, format, map, pixels, w, h);
            if (streamed) written = EncodeInto(image, format, encoded.stream());
            else image.write(&bytes, format);
            if (ReserveDrawnOn()) throw RanOutFor(file, "memory allocation failed");
        } catch (const Magick::Exception& e) {
            // A write refused by the file that holds the bytes is the
            // reason, whatever the coder made of it.
            if (streamed) encoded.ThrowIfWriteFailed();
            else ThrowIfTemporaryFileFailed(image, e, temporaries, file);
            // A format the image library writes only through another
            // program, which it is not let start (image_library.h).
            const std::string delegate = ForbiddenDelegate(e);
            if (!delegate.empty())
                throw std::runtime_error("the image library writes `" + format +
                                         "' files only through another program (its delegate `" + delegate +
                                         "'), which a save does not start (" + file + ")");
            // An encoder may take a second copy of the picture: it was short
            // of memory if that copy cannot be had beside the first (which a
            // failed encoder may have dropped), or if the process has less
            // room left than a coder may take.
            bool first = MagickCore::GetImagePixelCacheType(image.constImage()) != MagickCore::UndefinedCache;
            if (!EncoderRanShort(coder, e) && RoomForPixels(w, h, !first) && RoomForCoderCopies(coder, w, h) &&
                RoomForBytes(kMostEncoderBytesPerPixel * size_t(w) * size_t(h)))
                throw;
            throw RanOutFor(file, e);
        }
    } catch (const Magick::Exception& e) {
        if (!OutOfResources(e)) throw;
        throw RanOutFor(file, e);
    }
    if (streamed) encoded.Finish();
    const void* data = streamed ? encoded.data() : bytes.data();
    size_t length = streamed ? encoded.length() : bytes.length();
    if (!written || length == 0) throw WroteNothing(file);
    RequireLoadableFile(file, length);
    WriteFileBytes(file, data, length);
}
