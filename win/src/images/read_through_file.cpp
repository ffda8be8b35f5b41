#include "images/read_through_file.h"

#include "images/file_saving.h"
#include "images/picture_failures.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

bool ReadsOnlyFromFiles(const std::string& format) { return format == "ART"; }

namespace {

[[noreturn]] void CannotWrite(const std::string& path, int error) {
    throw std::runtime_error("unable to create temporary file `" + path + "': " + std::strerror(error));
}

}  // namespace

BytesInFile::BytesInFile(const CallTemporaryFolder& folder, const std::string& format, const Magick::Blob& bytes) {
    if (folder.path().empty()) CannotWrite(folder.parent(), folder.error());
    std::string path = folder.path() + "/picture";
    Descriptor out(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.fd < 0) CannotWrite(path, errno);
    if (int error = WriteAll(out.fd, static_cast<const char*>(bytes.data()), bytes.length())) CannotWrite(path, error);
    // The image library reads a file of more than 80 KiB as it reads bytes in
    // memory, mapped: a byte after the picture's own keeps the read of the
    // last row's padding inside the file. Readers stop at the last row.
    if (int error = WriteAll(out.fd, "", 1)) CannotWrite(path, error);
    // The format is named, so that the image library takes nothing in the
    // path for one.
    source_ = format + ":" + path;
}

bool WritesCoderFiles(const std::string& format) { return format == "JNG" || format == "CALS"; }

void RequireRoomForCoderFiles(const CallTemporaryFolder& folder, const Magick::Blob& bytes) {
    int error = folder.error();
    if (!folder.path().empty()) {
        std::string path = folder.path() + "/room";
        Descriptor out(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        error = out.fd < 0 ? errno : WriteAll(out.fd, static_cast<const char*>(bytes.data()), bytes.length());
        if (out.fd >= 0) unlink(path.c_str());
    }
    if (error != 0)
        throw Refusal("the image library cannot write its files for it in the temporary folder `" + folder.parent() +
                      "': " + std::strerror(error));
}
