#include "images/read_through_file.h"

#include "images/file_saving.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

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
