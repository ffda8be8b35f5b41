// Pictures a format allows that the image library's coder for it cannot
// decode: icons and cursors of 16 bits a pixel (its icon coder reads 1, 4, 8,
// 24 and 32, and PNG pictures inside), and JPEG 2000 pictures with a side of
// 16000 pixels (its coder takes a side only below its side limit, 16000, which
// the bound allows). Such a file is a picture, and a load that fails on it
// says why.
#pragma once
#include <Magick++.h>

#include <string>

// The reason a load of these bytes, read as `format`, gives when the image
// library fails on them: "the image library cannot decode icons of 16 bits
// a pixel" (or "cursors"), "the image library cannot decode a JPEG 2000
// picture of 16000 x 2 pixels (at most 15999 on a side)", or the bound's line
// for a JPEG 2000 picture beyond it; "" for every other file.
std::string UndecodableBy(const std::string& format, const Magick::Blob& bytes);
