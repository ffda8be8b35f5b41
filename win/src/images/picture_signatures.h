// Formats the image library reads but does not recognise by their first
// bytes alone: for these, what the bytes must look like before a file is
// handed to the coder its name's extension names.
#pragma once
#include <Magick++.h>

#include <cstddef>

// Whether the bytes begin an SVG drawing: an "<svg" element (or "<PREFIX:svg"
// whose attributes bind PREFIX to the SVG namespace), after what may come
// before it in an XML file (a byte order mark of UTF-8, or of UTF-16 in
// either order, see xml_characters.h; white space, the XML declaration,
// comments, processing instructions and a DOCTYPE, whose internal subset may
// hold ']' and '>' in its quoted values and comments).
// The image library itself recognises a drawing only when "<?xml" or "<svg"
// comes first.
bool BeginsSvg(const unsigned char* bytes, size_t count);

// Whether the bytes have the structure that the coder's format gives its
// files: the coder's own test where it has one (XWD, VIPS, SIXEL, ...), else
// the header of that format (an icon's or cursor's directory, a WBMP's, an
// OTB's, a Palm bitmap's, ...) with its size, and pixel bytes enough for it.
// False for a format whose files have no such structure (raw samples, fax
// data), for one whose coder does not read a file's bytes at all, and for
// SIXEL, whose reader loses the colours. Where the header it found names the
// picture's size, *size gets it (else -1 by -1), so that a picture beyond the
// bound is refused with its size before the coder is asked.
struct Size {
    long w = -1, h = -1;
};
bool HasSignatureOf(const MagickCore::MagickInfo* coder, const unsigned char* p, size_t n, Size* size = nullptr);
