#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "link_guard.h"

RegularFileBuffer::RegularFileBuffer(const std::string& path, off_t maxBytes) : maxBytes_(maxBytes) {
    // The links on the way are followed by hand, where the kernel's guard on
    // links in sticky folders would follow them; the file they lead to is
    // opened as it stands, never a link put there meanwhile.
    std::string target;
    const int refused = FollowLinks(path, &target);
    // O_NONBLOCK: opening a named pipe returns at once instead of waiting for
    // a writer (on a regular file it changes nothing). O_NOCTTY: a terminal
    // named here never becomes the program's controlling terminal.
    fd_ = refused ? -1 : ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        refusal_ = FileRefusal::CannotOpen;
        openError_ = refused ? refused : errno;
    } else if (!S_ISREG(info.st_mode)) {
        refusal_ = S_ISDIR(info.st_mode) ? FileRefusal::Folder : FileRefusal::NotAFile;
    } else if (info.st_size > maxBytes_) {
        refusal_ = FileRefusal::TooLarge;
    } else {
        permissions_ = info.st_mode & 07777;
    }
    if (refusal_ != FileRefusal::None && fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    setg(bytes_, bytes_, bytes_);
}

RegularFileBuffer::~RegularFileBuffer() {
    if (fd_ >= 0) ::close(fd_);
}

RegularFileBuffer::int_type RegularFileBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (fd_ < 0) return traits_type::eof();
    // At the bound, one byte more is asked for only to learn whether the file goes on.
    const bool atBound = position_ >= maxBytes_;
    const size_t wanted = atBound ? 1 : static_cast<size_t>(std::min<off_t>(sizeof bytes_, maxBytes_ - position_));
    ssize_t count;
    do {
        count = ::read(fd_, bytes_, wanted);
    } while (count < 0 && errno == EINTR);
    if (count > 0 && atBound) {
        refusal_ = FileRefusal::TooLarge;
        count = 0;
    }
    // A read error ends the text as the end of the file does.
    if (count <= 0) return traits_type::eof();
    position_ += count;
    setg(bytes_, bytes_, bytes_ + count);
    return traits_type::to_int_type(*gptr());
}

RegularFileBuffer::pos_type RegularFileBuffer::seekoff(off_type offset, std::ios::seekdir from,
                                                       std::ios::openmode which) {
    if (fd_ < 0 || !(which & std::ios::in)) return pos_type(off_type(-1));
    int whence = SEEK_SET;
    if (from == std::ios::cur) {
        whence = SEEK_CUR;
        offset -= egptr() - gptr();  // the descriptor is ahead by the bytes read but not yet taken
    } else if (from == std::ios::end) {
        whence = SEEK_END;
    }
    const off_t at = ::lseek(fd_, offset, whence);
    if (at < 0) return pos_type(off_type(-1));
    position_ = at;
    setg(bytes_, bytes_, bytes_);
    return pos_type(off_type(at));
}

RegularFileBuffer::pos_type RegularFileBuffer::seekpos(pos_type position, std::ios::openmode which) {
    return seekoff(off_type(position), std::ios::beg, which);
}

RegularFileStream::RegularFileStream(const std::string& path, off_t maxBytes)
    : std::istream(nullptr), buffer_(path, maxBytes) {
    rdbuf(&buffer_);
    if (buffer_.Refusal() != FileRefusal::None) setstate(std::ios::failbit);
}
