// The room a drawing's text takes in the image library's SVG reader.
#pragma once
#include <cstddef>

// The image library's SVG reader holds a drawing's text several times over:
// as its XML parser's input, as the text it gathers for an element (a long
// <desc>, say), in the drawing commands it writes for its renderer, and in
// that renderer's copies of those commands. It makes those copies as strings,
// and when it cannot have the memory for one it ends the whole process. So
// under a memory limit of the program's own (memory_limits.h) a drawing is
// read only with room for all of them, reckoned from the length of its text
// with its entities put in (SvgTextBytes); without that room it is refused
// as one the image library ran out of resources for. With that room, the
// copy of its commands the reader makes once its renderer has stopped is met
// (MeetStringsOnTheWayOut). Without a limit nothing is looked at.
void RefuseDrawingWithoutRoom(const unsigned char* bytes, size_t count);
