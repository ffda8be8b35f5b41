// Pictures whose files say at which corner their first stored pixel goes.
// A TGA file's header names that corner (the bottom left unless it says
// otherwise); the image library reads such a file's pixels in the order they
// are stored and keeps the corner only as the picture's orientation. The
// loaders give every picture top row first, each row left to right, as
// viewers show it; a save stores the rows of such a file as its format's
// default corner says.
#pragma once
#include <Magick++.h>

#include <cstddef>
#include <string>

// Whether the image library's coder for this format (TGA, and the ICB, VDA
// and VST files it reads as TGA) takes the corner from the file's header.
bool StoresFromNamedCorner(const std::string& format);

// Reorders the interleaved pixels the image library exported from a picture
// of such a format (w by h pixels of `channels` bytes each, in stored order)
// so that the top left pixel comes first. Any other picture is left as it is:
// a photo's orientation mark is not applied.
void PutTopLeftFirst(const Magick::Image& image, unsigned char* pixels, size_t channels, long w, long h);
