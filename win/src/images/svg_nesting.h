// How deeply the elements of an SVG drawing nest, counted before the image
// library parses it: its SVG reader ends the process (a segmentation fault in
// its XML parser) on a drawing whose elements nest deeper than it takes.
#pragma once
#include <cstddef>

// The deepest nesting of elements the image library's SVG reader takes, the
// root element counting as 1. (Its renderer draws up to about 400 nested
// groups and refuses deeper ones in its own words; elements it does not draw,
// such as those of a <desc>, it takes up to this depth.)
const long kMostSvgNesting = 600;

// How deeply the elements of the XML file nest: the most elements open at
// once, counting those that references to the entities its DOCTYPE declares
// put in (as the image library's reader puts them in). Comments, CDATA
// sections, processing instructions, quoted attribute values and the DOCTYPE
// are passed over. Time and memory grow with the file's length alone: each
// entity is looked at once, however often it is referenced.
long SvgNesting(const unsigned char* bytes, size_t count);

// The bytes of the XML file's text as the image library's XML parser hands it
// on, in UTF-8 with the references to the entities its DOCTYPE declares put
// in: a file of 1 MB whose entity of 1 MB is referenced a hundred times hands
// on 100 MB. At most 2^60; a reference that loops, or entities nested beyond
// counting, give that.
size_t SvgTextBytes(const unsigned char* bytes, size_t count);

// Refuses (with a Refusal, picture_failures.h) a drawing whose elements nest
// deeper than kMostSvgNesting, naming its depth and that limit; and first one
// stored in an encoding whose markup this count would not read as the image
// library's parser does (see svg_encoding.h).
void RefuseDeepSvgNesting(const unsigned char* bytes, size_t count);
