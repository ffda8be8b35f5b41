// Sun rasters whose rows are coded in runs (type 2), given to the image
// library as the same rows stored plainly (type 1). Its coder decodes the runs
// into rows counted without the padding each row takes to whole 16 bits, and
// at one bit a pixel into more bytes than the rows hold: a picture whose rows
// are padded would lose its last pixels, one of a bit a pixel would be
// refused as damaged, and pixels of 24 and 32 bits, which both types store
// blue, green, red, would come red first; and it sets aside as much memory as
// the header states the runs take, 4 GiB in a file of a few bytes. The plain
// form it reads rightly, and its length is that of the rows.
#pragma once
#include <Magick++.h>

// Where `bytes` are a Sun raster coded in runs of 1, 8, 24 or 32 bits a
// pixel, within the picture bound, whose colour map the file holds: the same
// file with its runs decoded into the rows its header declares, and its type
// and the length of its pixels set to those of the plain rows. The runs are
// read no further than the length the header states and never past those
// rows; runs that end before the rows do leave the plain form cut short, and
// the image library refuses it as such. Any other bytes are given back as
// they are.
Magick::Blob WithSunRowsStoredPlainly(const Magick::Blob& bytes);
