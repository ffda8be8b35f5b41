// Reading a data file only when it is a regular file of a sensible size. A
// folder, a named pipe, a device, or a link to one of them is refused at once:
// a pipe would block the open until some writer came, a device such as
// /dev/zero never ends. A file larger than its format can hold is refused too,
// before any of it is read: a huge (even sparse) file would be read for ever.
// A symbolic link is followed only where the kernel's guard on links in sticky
// folders would follow it (link_guard.h): another user's link in a folder
// such as /tmp is a file that cannot be opened (EACCES), read through never.
#pragma once
#include <sys/types.h>

#include <istream>
#include <streambuf>
#include <string>

// Why a file was not opened for reading.
enum class FileRefusal {
    None,        // opened: a regular file
    CannotOpen,  // missing, a dangling or looping link, no permission, ...
    Folder,      // a folder, or a link to one
    NotAFile,    // a named pipe, a device, a socket, or a link to one
    TooLarge     // more than the reader's bound of bytes (found at the open, or later if it grew)
};

// The file's bytes, read straight from the descriptor that was checked, so
// nothing can put another file in its place between the check and the reading.
// No more than maxBytes are read: a file that grows past them meanwhile ends
// there, and its refusal becomes TooLarge.
class RegularFileBuffer : public std::streambuf {
public:
    RegularFileBuffer(const std::string& path, off_t maxBytes);
    ~RegularFileBuffer() override;
    RegularFileBuffer(const RegularFileBuffer&) = delete;
    RegularFileBuffer& operator=(const RegularFileBuffer&) = delete;
    FileRefusal Refusal() const { return refusal_; }
    // The errno of a failed open (CannotOpen), else 0.
    int OpenError() const { return openError_; }
    // The file's permission bits once it is opened (None), else 0.
    mode_t Permissions() const { return permissions_; }

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode which) override;
    pos_type seekpos(pos_type position, std::ios::openmode which) override;

private:
    int fd_ = -1;
    FileRefusal refusal_ = FileRefusal::None;
    int openError_ = 0;
    mode_t permissions_ = 0;
    off_t maxBytes_;
    off_t position_ = 0;  // where the descriptor reads next
    char bytes_[4096];
};

// An input stream over a regular file; a refused file gives a stream that
// has failed, as a file stream that could not open does.
class RegularFileStream : public std::istream {
public:
    RegularFileStream(const std::string& path, off_t maxBytes);
    FileRefusal Refusal() const { return buffer_.Refusal(); }
    int OpenError() const { return buffer_.OpenError(); }
    mode_t Permissions() const { return buffer_.Permissions(); }

private:
    RegularFileBuffer buffer_;
};
