/*
 * Holds the encoded bytes in an anonymous memory file. The constructor opens it as a stdio stream,
 * the image library writes through stream(), and Finish then checks the writes and maps the file
 * read-only so data() and length() expose it; the destructor unmaps and closes.
 */
#include "images/encoded_bytes.h"

#include "images/file_saving.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

EncodedBytes::EncodedBytes(const char* file) : file_(file) {
    // AboveStandard moves the descriptor above 0-2, so it never takes the place of standard input,
    // output or error.
    int fd = AboveStandard(memfd_create("vantor-picture", MFD_CLOEXEC));
    if (fd < 0) throw FileFailure("open", file_, errno);
    stream_ = fdopen(fd, "w+b");
    if (!stream_) {
        int error = errno;
        close(fd);
        throw FileFailure("open", file_, error);
    }
}

EncodedBytes::~EncodedBytes() {
    if (data_) munmap(data_, length_);
    if (stream_) fclose(stream_);
}

void EncodedBytes::ThrowIfWriteFailed() {
    if (fflush(stream_) == 0 && !ferror(stream_)) return;
    // The error of the write that failed is gone by now: one more byte at
    // the end is refused for the same reason (its size is unchanged since).
    int fd = fileno(stream_);
    struct stat st;
    const char zero = 0;
    int error = EIO;
    // When fstat or the probe write fails to give an errno, EIO is reported.
    if (fstat(fd, &st) == 0 && pwrite(fd, &zero, 1, st.st_size) < 0) error = errno;
    if (error == ENOMEM) throw std::bad_alloc();
    throw FileFailure("write", file_, error);
}

void EncodedBytes::Finish() {
    ThrowIfWriteFailed();
    struct stat st;
    if (fstat(fileno(stream_), &st) != 0) throw FileFailure("write", file_, errno);
    length_ = size_t(st.st_size);
    // An empty file is left unmapped, since mmap refuses a zero length; data() stays null.
    if (length_ == 0) return;
    void* data = mmap(nullptr, length_, PROT_READ, MAP_SHARED, fileno(stream_), 0);
    if (data == MAP_FAILED) {
        // Reset so the destructor does not unmap a mapping that was never made.
        length_ = 0;
        if (errno == ENOMEM) throw std::bad_alloc();
        throw FileFailure("write", file_, errno);
    }
    data_ = data;
}
