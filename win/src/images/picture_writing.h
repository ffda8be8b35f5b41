// Writing interleaved 8-bit bytes as a picture file, for the savers.
#pragma once

// Builds an 8-bit image from interleaved bytes, has the image library encode
// it in the name's format, and writes the file. The encoded bytes go to an
// anonymous file (see encoded_bytes.h), never to a growing block of memory,
// and are mapped for writing once the pixels are freed.
// `map` is "RGB" or "RGBA"; w by h is within the bound (PixelCount). Throws
// with the line to print (std::exception) when the picture is not saved.
void WriteInterleaved(const char* file, const char* map, const unsigned char* pixels, int w, int h);
