// The memory the image library takes to count a picture's colours, or to
// reduce them to a palette.
#pragma once
#include <cstddef>

// The image library counts a picture's colours in a tree with a level for
// each bit of a sample, red, green, blue and alpha together (16 branches a
// node), and a list of the colours under each node of its seventh level.
// When it cannot have the memory for one more node, the count ends the whole
// process (it reads the tree it failed to make), so a coder that counts
// colours must start only with room for the whole tree. The bytes that tree
// takes for `count` interleaved 8-bit pixels of `channels` samples each
// ("RGB" or "RGBA"). Working it out takes 3 MiB and 8 bytes a node of the
// last two levels, a twentieth of what the tree takes.
size_t ColourCountBytes(const unsigned char* pixels, size_t channels, size_t count);

// The image library reduces a picture's colours to a palette (for GIF, PNG8,
// XPM or PALM) in a tree of the same kind, with nodes of 216 bytes, which it
// keeps small by merging the least used (pictures at the bound took at most
// 40 blocks of 1920 nodes, noise 23). When it cannot have the
// memory for one more node, some of these coders go on as if it had made
// the palette, and read the one it did not make. The bytes that tree and its
// buffers take at most, from the count of the sixth level's nodes (2 MiB to
// work out).
size_t ColourReductionBytes(const unsigned char* pixels, size_t channels, size_t count);
