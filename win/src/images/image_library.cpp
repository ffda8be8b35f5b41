#include "images/image_library.h"

#include "images/memory_limits.h"
#include "images/picture_bound.h"

#include <signal.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <new>

namespace {

// The largest block of memory the image library may ask for at once while it
// draws: 32 bytes a pixel of a picture at the bound, the room the bound leaves
// all pictures together (picture_bound.h). A drawing within the bound was not
// seen to need blocks of more than 220 MB. (Some coders of pictures of pixels
// need more for a picture within the bound: the PICT reader asks for a block
// of 288 MiB at 4096 x 2048 and of 2 GB at 10 x 16000.)
const MagickCore::MagickSizeType kLargestRequestPerPixel = 32;

// The image library must be initialised once before its first use; only the
// user thread makes image calls, so a plain flag is enough.
bool magickInitialized = false;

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

// The image library hands some formats to other programs, its delegates: an
// SVG drawing to inkscape (before its own renderer), HTML to html2ps,
// PostScript and PDF to gs, video to ffmpeg, and so on, each found on the
// PATH. A picture call starts no other program: its policy forbids them all,
// and such a format fails with the image library's line for it (its
// renderer draws SVG itself, see drawing_reads.h).
void TurnOffDelegates() {
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::SetMagickSecurityPolicy(
        "<policymap><policy domain=\"delegate\" rights=\"none\" pattern=\"*\"/></policymap>", exception);
    MagickCore::DestroyExceptionInfo(exception);
}

// The image library's DjVu coder links DjVuLibre, which sets a handler of its
// own for a failed `new` the moment it is loaded: from then on every `new`
// in the program that finds no memory, the program's own included, throws
// DjVuLibre's exception instead of std::bad_alloc, which nothing catches, and
// the program ends. The coder is loaded here, once, and the program's
// handler put back; a coder once loaded stays, and sets nothing again.
void LoadDjvuCoderKeepingNewHandler() {
    const std::new_handler programs = std::get_new_handler();
    Coder("DJVU");
    std::set_new_handler(programs);
}

}  // namespace

void EnsureMagick() {
    if (magickInitialized) return;
    MeetSmallRequestsFromReserve();
    Magick::InitializeMagick(nullptr);
    LoadFailureMessages();
    TurnOffDelegates();
    LoadDjvuCoderKeepingNewHandler();
    FitBoundToPolicy();
    // Pixels are kept in memory only. Past its memory the image library would
    // move them to a file in the temporary folder, where a file-size limit
    // kills the process and a full folder ends it with a bus error; with no
    // room on disk it fails with an error instead.
    Magick::ResourceLimits::disk(0);
    IgnoreFileSizeSignal();
    magickInitialized = true;
}

std::string ExtensionOf(const std::string& file) {
    size_t slash = file.find_last_of('/');
    size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = file.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

const MagickCore::MagickInfo* Coder(const std::string& format, bool* unloaded) {
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    const MagickCore::MagickInfo* coder = MagickCore::GetMagickInfo(format.c_str(), exception);
    if (unloaded) *unloaded = !coder && exception->severity == MagickCore::ModuleError;
    MagickCore::DestroyExceptionInfo(exception);
    return coder;
}

std::string RecognisedFormat(const Magick::Blob& bytes) {
    MagickCore::ImageInfo* info = MagickCore::CloneImageInfo(nullptr);
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::SetImageInfoBlob(info, bytes.data(), bytes.length());
    MagickCore::SetImageInfo(info, 0, exception);
    const std::string recognised = info->magick;
    MagickCore::DestroyExceptionInfo(exception);
    MagickCore::DestroyImageInfo(info);
    return recognised;
}

bool CoderModuleIs(const MagickCore::MagickInfo* coder, const char* module) {
    return coder && coder->magick_module && std::string(coder->magick_module) == module;
}

bool FileFormat(const MagickCore::MagickInfo* coder) {
    return coder && coder->format_type == MagickCore::UndefinedFormatType;
}

bool RenderedDrawing(const std::string& format) {
    // Asked for no name, the image library gives its first coder.
    const MagickCore::MagickInfo* coder = format.empty() ? nullptr : Coder(format);
    return CoderModuleIs(coder, "SVG") || CoderModuleIs(coder, "MVG") || CoderModuleIs(coder, "WMF");
}

DrawingRequestLimit::DrawingRequestLimit(const std::string& format) {
    drawing_ = RenderedDrawing(format);
    // No more than the policy's memory for all pictures, where it grants less.
    if (drawing_)
        LimitSingleRequests(size_t(std::min(kLargestRequestPerPixel * kMaxPixels, Magick::ResourceLimits::memory())));
}

DrawingRequestLimit::~DrawingRequestLimit() {
    if (drawing_) LimitSingleRequests(SIZE_MAX);
}
