// Pictures some of the image library's coders write wrongly, given to them
// in a form they write rightly, so that the file holds the picture saved.
#pragma once
#include <Magick++.h>

#include <cstddef>

// The VIPS coder writes a picture of greys without alpha as one band in its
// header but three samples a pixel: such a picture gets an opaque alpha
// channel, which it writes rightly as a second band. The PGX coder pads each
// row of 8-bit samples of an odd width with a byte its header does not
// count, and every row after the first is read shifted: such a picture is
// written in 16-bit samples, whose rows need no padding.
void FitToCoder(Magick::Image& image, const MagickCore::MagickInfo* coder, const char* map,
                const unsigned char* pixels, int w, int h);
