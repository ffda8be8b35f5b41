// Formats whose coder in the image library reads a file rightly but the same
// bytes in memory wrongly: for these a load hands the image library a file.
#pragma once
#include "images/call_temporary_folder.h"

#include <Magick++.h>

#include <string>

// Whether the image library must read the format's bytes from a file. Its ART
// reader, given the bytes in memory, counts the read of a row's padding at
// the very end as a read past the end when the rows need none (a width of 9
// to 16 pixels, 25 to 32, ...), and calls the whole picture cut short. It
// maps a file of more than 80 KiB into memory and reads that so too: the
// file holds a byte more than the picture's bytes.
bool ReadsOnlyFromFiles(const std::string& format);

// A file in the call's temporary folder holding the bytes, removed with the
// folder when the call ends. Throws std::runtime_error, naming the file or
// the folder and the system's reason, when it cannot be written.
class BytesInFile {
public:
    BytesInFile(const CallTemporaryFolder& folder, const std::string& format, const Magick::Blob& bytes);
    // What to ask the image library to read: the format and the file's path.
    const std::string& source() const { return source_; }

private:
    std::string source_;
};

// Whether the image library's coder for the format writes part of the bytes
// to a file of its own in the temporary folder, and decodes that: JNG (its
// colour as a JPEG, its alpha as a PNG) and CALS (its pixels as a TIFF). The
// JNG coder does not look at its writes: where the folder is full, it finds
// no picture, or one cut short.
bool WritesCoderFiles(const std::string& format);

// Refuses the load unless the call's folder takes a file as long as the bytes,
// which is more than the coder writes there: "the image library cannot write
// its files for it in the temporary folder `TMP': No space left on device".
void RequireRoomForCoderFiles(const CallTemporaryFolder& folder, const Magick::Blob& bytes);
