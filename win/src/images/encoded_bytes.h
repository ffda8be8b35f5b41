// The bytes of a picture as the image library encodes them, held in an
// anonymous file in memory rather than in a block of the process's own.
//
// Encoding into a block of memory, the image library grows the block as the
// bytes come; when it cannot (a process under an address-space or data limit,
// ulimit -v or -d), it drops the block and its coder goes on writing, which
// ends the process on an assertion. Into a file, the bytes go out through
// write() a buffer at a time and never need a larger block. They come into
// the process's memory only once the caller has freed the picture's pixels,
// as a mapping that fails with an error when there is no room for it.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

class EncodedBytes {
public:
    // Throws FileFailure ("unable to open image `FILE': ...") when no such
    // file can be had, as the picture's own file could not be opened then.
    explicit EncodedBytes(const char* file);
    ~EncodedBytes();
    EncodedBytes(const EncodedBytes&) = delete;
    EncodedBytes& operator=(const EncodedBytes&) = delete;

    // Where the image library writes.
    FILE* stream() const { return stream_; }

    // Throws when a write to the stream failed. The file refuses bytes only
    // past the process's file-size limit, as the picture's own file would
    // (FileFailure "unable to write image `FILE': File too large"), or when
    // the system has no memory left for them (std::bad_alloc).
    void ThrowIfWriteFailed();

    // Ends the writing and maps the bytes into memory: data() and length()
    // hold them from then on. Throws as ThrowIfWriteFailed, and
    // std::bad_alloc when the process has no room to map them.
    void Finish();
    const void* data() const { return data_; }
    size_t length() const { return length_; }

private:
    std::string file_;
    FILE* stream_ = nullptr;
    void* data_ = nullptr;
    size_t length_ = 0;
};
