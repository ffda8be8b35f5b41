// What a file's first bytes say of it, before the image library is asked: the
// formats the bundle uses, and Sun rasters, are known by their signatures, and
// their headers give the picture's size, so that a file that claims a picture beyond the
// bound is refused before any pixel is decoded.
#pragma once
#include "images/picture_bound.h"

#include <Magick++.h>

#include <string>

// What a file's first bytes say of it: whether they begin a picture format
// the bundle uses (or a Sun raster), and the size its header declares (-1 when
// unknown).
struct Header {
    bool known = false;
    long w = -1, h = -1;
    // The size as the file writes it, where its digits are the size (a PPM's):
    // a number too long for w or h is still named as the file states it, up
    // to its first 64 digits and "..." where it has more.
    std::string wText, hText;
    // Where the file is a picture its format allows but the image library's
    // coder cannot decode, the reason a failed load gives (see
    // undecodable_pictures.h); "" for every other file.
    std::string undecodable;
    // The format the bytes are read as: the one the image library recognised
    // or the one their structure shows; "" when neither.
    std::string format;
    std::string TooLargeLine() const { return wText.empty() ? TooLarge(w, h) : TooLarge(wText, hText); }
};

// Reads the signature and the declared size from the first bytes (at most
// 256 KiB are looked at).
Header ReadHeader(const Magick::Blob& bytes);

// The size a PCX, an SGI or an XBM declares, as the image library's coder for
// the format reads it, put in hd: those coders refuse a side past the bound
// in words that give no size (an XBM's as a lack of memory), so that the
// bound's line names it from here. Bytes of another format leave hd as it is.
void ReadDeclaredSize(const std::string& format, const Magick::Blob& bytes, Header& hd);

// How many of the n bytes are the picture's, as its header declares: a BMP
// states its file's length, and bytes past it (padding another program
// added) are none of the picture's; the image library refuses a BMP whose
// length is not the one it states. n where the format states no length, or an
// impossible one. A BMP that states a length shorter than its own pixels take
// (0 or 10, as some writers leave it) is taken whole, and the length it states
// is set to n in these bytes: its pixels are read if they are all there, and
// a file cut short is still refused. A Sun raster that states a length
// shorter than its rows take with their padding, as the image library writes
// it for an odd width in 24 bits, gets the length of its rows where the file
// holds them all.
size_t DeclaredLength(unsigned char* p, size_t n);
