// Pictures a format allows that the image library's coder for it cannot
// decode: icons and cursors of 16 bits a pixel (its icon coder reads 1, 4, 8,
// 24 and 32, and PNG pictures inside). Such a file is a picture, and a load
// that fails on it says why.
#pragma once
#include <Magick++.h>

#include <string>

// The reason a load of these bytes, read as `format`, gives when the image
// library fails on them: "the image library cannot decode icons of 16 bits
// a pixel" (or "cursors"); "" for every other file.
std::string UndecodableBy(const std::string& format, const Magick::Blob& bytes);
