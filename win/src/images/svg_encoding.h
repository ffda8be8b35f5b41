// The encoding an SVG drawing is stored in, as the image library's XML
// parser finds it: from its first bytes, then from the encoding its XML
// declaration names, which the parser decodes the rest of the file from.
#pragma once
#include <cstddef>

// Refuses (with a Refusal, picture_failures.h) a drawing stored in an
// encoding whose markup the nesting check (svg_nesting.h) would not see as
// the parser does, naming that encoding: one other than UTF-8, UTF-16 that
// begins with its byte order mark, and the encodings that write ASCII as
// ASCII in one byte and no ASCII byte inside another character (US-ASCII,
// ISO-8859-1 to 16, windows-1250 to 1258, KOI8-R and -U, EUC-JP, EUC-KR,
// GB2312), whose markup is the same bytes as in UTF-8. UTF-7, UTF-32, EBCDIC and UTF-16 without its byte order mark are
// refused, among others.
void RefuseUnreadSvgEncoding(const unsigned char* bytes, size_t count);
