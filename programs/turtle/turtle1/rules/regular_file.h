// Reading a data file only when it is a regular file no larger than its
// reader's bound. A folder, a named pipe, a device, or a link to one of them is
// refused at once: a pipe would block the open until some writer came, a device
// such as /dev/zero never ends. A file past the bound (a sparse file of
// hundreds of gigabytes costs no disk) is refused before a byte of it is read.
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
    TooLarge     // a regular file of more bytes than the reader takes
};

// The file's first `largest` bytes at most, read straight from the descriptor
// that was checked, so nothing can put another file in its place between the
// check and the reading; a file that grows once checked is read up to the bound.
class RegularFileBuffer : public std::streambuf {
public:
    RegularFileBuffer(const std::string& path, off_t largest);
    ~RegularFileBuffer() override;
    RegularFileBuffer(const RegularFileBuffer&) = delete;
    RegularFileBuffer& operator=(const RegularFileBuffer&) = delete;
    FileRefusal Refusal() const { return refusal_; }

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode which) override;
    pos_type seekpos(pos_type position, std::ios::openmode which) override;

private:
    int fd_ = -1;
    FileRefusal refusal_ = FileRefusal::None;
    off_t largest_;
    off_t position_ = 0;  // of the descriptor in the file
    char bytes_[4096];
};

// An input stream over a regular file; a refused file gives a stream that
// has failed, as a file stream that could not open does.
class RegularFileStream : public std::istream {
public:
    RegularFileStream(const std::string& path, off_t largest);
    FileRefusal Refusal() const { return buffer_.Refusal(); }

private:
    RegularFileBuffer buffer_;
};
