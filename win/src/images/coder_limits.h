// What some of the image library's coders cannot write, or cannot write so
// that a load reads it back, though the picture is within the bound: such a
// save is refused before a byte is written, with a line that names the file
// and the limit, rather than with the coder's own words, which name neither.
#pragma once
#include <Magick++.h>

#include <cstddef>

// Refuses a picture of a size the format cannot hold or give back: icons and
// cursors and LEGO's RGF bitmaps keep each side in one byte, PICT rows of
// more than 8127 pixels do not fit its coder's row, the JPEG 2000 formats
// save a side of 16000 that their reader then cannot decode, and the Photo CD
// coder cannot scale a picture of a single row or column to its own size.
void RequireSizeCoderWrites(const char* file, const MagickCore::MagickInfo* coder, int w, int h);

// Refuses, before the coder starts, a picture whose file would surely be
// longer than a load reads (kMaxFileBytes): a text listing takes a line of
// more than 25 bytes for each pixel, which from about 6 million pixels on is
// too long. Encoding that many pixels as text takes a minute and more.
void RequireLoadableLength(const char* file, const MagickCore::MagickInfo* coder, int w, int h);

// Refuses bytes that a load would refuse as too large for a picture.
void RequireLoadableFile(const char* file, size_t length);

// Whether the image library could give the coder the copies of the picture it
// makes beside the picture's own store. The CALS coder hands a black and white
// copy to the TIFF coder, which takes one more: when the image library cannot
// give them, the TIFF coder fails without a word and the CALS coder then says
// only "unable to open file `'". Other coders take no more than a copy.
bool RoomForCoderCopies(const MagickCore::MagickInfo* coder, long w, long h);
