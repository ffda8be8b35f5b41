// Pictures whose colours the image library's coder gives otherwise than their
// files store them. A PCX of one bit a pixel in one plane comes from its
// coder in black where a bit is 1 and white where it is 0, whatever the
// file's palette says; the file's colours are the two of its header's
// palette, or, where that palette names none (left at zero, or a version 3
// file, which has none), black for a bit of 0 and white for 1.
#pragma once
#include <Magick++.h>

#include <cstddef>

// Gives the exported pixels (count pixels of `channels` bytes, red, green and
// blue first) of the picture the image library read from `bytes` the colours
// its file stores. Any other picture is left as it is.
void PutStoredColours(const Magick::Blob& bytes, const Magick::Image& image, unsigned char* pixels,
                      size_t channels, size_t count);
