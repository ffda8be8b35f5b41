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
    // The format is named, so that the image library takes nothing in the
    // path for one.
    source_ = format + ":" + path;
}
