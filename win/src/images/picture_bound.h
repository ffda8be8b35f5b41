// The largest picture a loader or a saver accepts, and the lines that name it.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>

// The largest picture a loader or a saver accepts: a side of 16000 pixels and
// 8 Mi pixels in all. The image library holds a picture's pixels in a store of
// 8 bytes a pixel (10 with a palette) and may hold a second copy while it
// encodes one, plus a palette copy for a GIF: two pictures at the bound take
// 26 bytes a pixel, and 32 leave room for the coders' own rows. Its policy on
// a stock system grants 256 MiB of memory to all the pictures of a process, so
// 8 Mi pixels keep every picture in memory, whatever the format. A system
// whose policy grants less gets a bound to match, as it does for the side
// (16000 is the policy's own side limit, which a program cannot raise). The
// bound is checked here before the image library is asked, so that the
// refusal names it; beyond it a file is refused before any pixel is decoded,
// whatever its header claims.
const long kMaxSide = 16000;
const long kMaxPixels = 1L << 23;

// The largest file a loader reads into memory: a picture within the pixel
// limit takes at most 128 MiB uncompressed (four channels of 32 bits), and
// headers, palettes and profiles a few MiB more.
const off_t kMaxFileBytes = off_t(kMaxPixels) * 16 + (16L << 20);

// Lowers the bound to the image library's policy where that allows less, and
// sets the same bound inside the image library, whose decoders then stop at
// the header too. Called once, when the image library starts.
void FitBoundToPolicy();

// The side limit in force: kMaxSide, or less where the system's policy says so.
long SideLimit();

// The pixel limit in force: kMaxPixels, or less where the system's policy says so.
long PixelLimit();

// Whether a picture of w by h pixels lies beyond the bound.
bool Oversized(long w, long h);

// The bound in words: "at most S on a side and P in all".
std::string Limits();

// A saver's size is checked before its arrays are read: a wrong size must not
// make it read far past them. The number of pixels, or std::invalid_argument.
size_t PixelCount(int w, int h);

// The reason a picture is refused for its size, with the size as given.
std::string TooLarge(const std::string& w, const std::string& h);
std::string TooLarge(long w, long h);
