// Reading a picture file into interleaved 8-bit bytes, for the loaders.
#pragma once
#include <cstddef>
#include <memory>

// An array of bytes the caller owns.
using Bytes = std::unique_ptr<unsigned char[]>;

// Reads a file and exports all of its pixels as interleaved bytes with the given
// map ("RGB" or "RGBA"), into a new array of channels * w * h bytes. The file is
// looked at first, so that a folder, an empty file or a header that claims an
// enormous picture is refused with its reason before anything is decoded.
//
// A failure already told in the image library's own words throws Reported; a
// refusal with this library's reason throws Refusal (picture_failures.h).
Bytes ReadInterleaved(const char* file, const char* map, size_t channels, int& w, int& h);
