#include "images/drawing_reads.h"

#include "images/image_library.h"
#include "images/memory_limits.h"
#include "images/picture_bound.h"
#include "images/picture_failures.h"
#include "images/svg_nesting.h"

#include <Magick++.h>

#include <cctype>
#include <map>
#include <new>
#include <string>

// The image library's own means of opening a picture's bytes as its readers
// do (its blob functions, which it exports but does not declare in its public
// headers): from memory, or from a file, unzipped when gzipped or bzipped.
namespace MagickCore {
extern "C" {
MagickBooleanType OpenBlob(const ImageInfo*, Image*, int mode, ExceptionInfo*);
ssize_t ReadBlob(Image*, size_t length, unsigned char* data);
MagickBooleanType CloseBlob(Image*);
}
}  // namespace MagickCore

namespace {

// Its mode for reading a picture's bytes as they are (ReadBinaryBlobMode).
const int kReadBinaryBlobMode = 2;

enum class Reader { Picture, Svg, Mvg };

struct Decoder {
    MagickCore::DecodeImageHandler* read;
    Reader reader;
};

// The readers taken in hand, by the names of their formats in capitals.
std::map<std::string, Decoder> readers;
bool guarded = false;
// How many drawings are being read, one inside another's <image>.
int drawingsOpen = 0;
std::string refusal;

std::string Capitals(const char* text) {
    std::string name = text;
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// A reader's failure in `exception`, the first of the load kept as its
// refusal (ThrowDrawingRefusal): the image library may draw the rest of a
// drawing whose <image> failed.
MagickCore::Image* Refuse(MagickCore::ExceptionInfo* exception, const char* file, const std::string& reason) {
    if (refusal.empty()) refusal = reason;
    MagickCore::ThrowMagickException(exception, GetMagickModule(), MagickCore::CorruptImageError, reason.c_str(),
                                     "`%s'", file);
    return nullptr;
}

// Whether the reader is given one of the image library's own files: one
// directly inside the call's temporary folder, where it writes a drawing's
// instructions for its renderer and a picture given inline to a reader that
// reads only files. Not a copy it made of a named file it could not seek in.
bool OwnTemporaryFile(const MagickCore::ImageInfo* info) {
    if (info->temporary != MagickCore::MagickFalse) return false;
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    char* folder = static_cast<char*>(
        MagickCore::GetImageRegistry(MagickCore::StringRegistryType, "temporary-path", exception));
    MagickCore::DestroyExceptionInfo(exception);
    if (!folder) return false;
    const std::string inside = std::string(folder) + "/", file = info->filename;
    MagickCore::RelinquishMagickMemory(folder);
    if (file.compare(0, inside.size(), inside) != 0) return false;
    const std::string name = file.substr(inside.size());
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The drawing's bytes as the SVG reader reads them; false, with the image
// library's reason in `exception`, when they cannot be read.
bool ReadAsTheReaderDoes(const MagickCore::ImageInfo* info, std::string& bytes, MagickCore::ExceptionInfo* exception) {
    MagickCore::Image* image = MagickCore::AcquireImage(info);
    if (!image) return false;
    if (MagickCore::OpenBlob(info, image, kReadBinaryBlobMode, exception) == MagickCore::MagickFalse) {
        MagickCore::DestroyImage(image);
        return false;
    }
    unsigned char chunk[65536];
    ssize_t n;
    while (bytes.size() <= size_t(kMaxFileBytes) && (n = MagickCore::ReadBlob(image, sizeof chunk, chunk)) > 0)
        bytes.append(reinterpret_cast<const char*>(chunk), size_t(n));
    MagickCore::CloseBlob(image);
    MagickCore::DestroyImage(image);
    return true;
}

MagickCore::Image* ReadDrawing(const Decoder& decoder, const MagickCore::ImageInfo* info,
                               MagickCore::ExceptionInfo* exception) {
    MagickCore::ImageInfo* clone = MagickCore::CloneImageInfo(info);
    if (decoder.reader == Reader::Svg) {
        std::string bytes;
        if (!ReadAsTheReaderDoes(info, bytes, exception)) {
            MagickCore::DestroyImageInfo(clone);
            return nullptr;
        }
        try {
            if (bytes.size() > size_t(kMaxFileBytes))
                throw Refusal("the drawing is too large: more than " + std::to_string(kMaxFileBytes) +
                              " bytes once unzipped");
            RefuseDeepSvgNesting(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        } catch (const Refusal& r) {
            MagickCore::DestroyImageInfo(clone);
            return Refuse(exception, info->filename, r.what());
        }
        // "MSVG" asks the SVG reader for the image library's own renderer,
        // which it otherwise tries only after its delegate.
        MagickCore::CopyMagickString(clone->magick, "MSVG", MaxTextExtent);
    }
    struct Open {
        Open() { ++drawingsOpen; }
        ~Open() { --drawingsOpen; }
    } open;
    MagickCore::Image* image = decoder.read(clone, exception);
    MagickCore::DestroyImageInfo(clone);
    return image;
}

MagickCore::Image* CheckAndRead(const MagickCore::ImageInfo* info, MagickCore::ExceptionInfo* exception) {
    auto found = readers.find(Capitals(info->magick));
    if (found == readers.end()) return Refuse(exception, info->filename, kNotAPicture);
    if (drawingsOpen > 0 && !info->blob && !OwnTemporaryFile(info))
        return Refuse(exception, info->filename,
                      "the drawing names the file \"" + std::string(info->filename) +
                          "\": a drawing's pictures are drawn only when it holds them (data:)");
    if (found->second.reader == Reader::Picture) return found->second.read(info, exception);
    return ReadDrawing(found->second, info, exception);
}

// Every reader of the image library, in its place. It is called from the
// image library's C code, which no exception may cross: a lack of memory for
// the checks is told in its words.
MagickCore::Image* GuardedRead(const MagickCore::ImageInfo* info, MagickCore::ExceptionInfo* exception) {
    try {
        return CheckAndRead(info, exception);
    } catch (const std::bad_alloc&) {
        MagickCore::ThrowMagickException(exception, GetMagickModule(), MagickCore::ResourceLimitError,
                                         "MemoryAllocationFailed", "`%s'", info->filename);
        return nullptr;
    }
}

}  // namespace

bool IsDrawingFormat(const std::string& format) {
    const MagickCore::MagickInfo* coder = Coder(format);
    return CoderModuleIs(coder, "SVG") || CoderModuleIs(coder, "MVG");
}

void GuardDrawingReads() {
    if (guarded) return;
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    size_t count = 0;
    // Loading all its coders loads libraries that set a handler of their own
    // for a lack of memory (DjVuLibre's throws an exception of its own where
    // new throws std::bad_alloc): the program's handler is put back.
    const std::new_handler programs = std::get_new_handler();
    const MagickCore::MagickInfo** coders = MagickCore::GetMagickInfoList("*", &count, exception);
    std::set_new_handler(programs);
    const bool allLoaded = coders && exception->severity < MagickCore::ErrorException;
    MagickCore::DestroyExceptionInfo(exception);
    for (size_t i = 0; coders && i < count; ++i) {
        auto* coder = const_cast<MagickCore::MagickInfo*>(coders[i]);
        if (!coder->decoder || coder->decoder == GuardedRead) continue;
        Reader reader = CoderModuleIs(coder, "SVG")   ? Reader::Svg
                        : CoderModuleIs(coder, "MVG") ? Reader::Mvg
                                                      : Reader::Picture;
        readers[Capitals(coder->name)] = Decoder{coder->decoder, reader};
        coder->decoder = GuardedRead;
    }
    if (coders) MagickCore::RelinquishMagickMemory(coders);
    // A reader left out for want of room could be loaded later, and would
    // read what a drawing names: asked again at the next drawing.
    if (!allLoaded && !RoomForBytes(kRoomToLoadCoder)) throw Refusal(kRanOut);
    guarded = true;
}

void ForgetDrawingRefusal() { refusal.clear(); }

void ThrowDrawingRefusal() {
    if (refusal.empty()) return;
    std::string reason;
    reason.swap(refusal);
    throw Refusal(reason);
}
