#include "images/drawing_room.h"

#include "images/memory_limits.h"
#include "images/picture_failures.h"
#include "images/svg_nesting.h"

#include <cstdint>

namespace {

// Drawings of one long <desc>, <title> or comment, in UTF-8 or UTF-16, and
// of an entity put in many times, took at most 9 bytes for each byte of their
// text beyond what the process held once their file was read (30 MB of text
// took 268 MB); 12 leave a margin. Beside that, room for the image library's
// coders and records, as a small drawing takes.
const size_t kBytesForEachOfText = 12;
const size_t kRoomBeside = size_t(16) << 20;

}  // namespace

void RefuseDrawingWithoutRoom(const unsigned char* bytes, size_t count) {
    if (!UnderMemoryLimit()) return;
    const size_t text = SvgTextBytes(bytes, count);
    if (text > (SIZE_MAX - kRoomBeside) / kBytesForEachOfText ||
        !RoomForBytes(kBytesForEachOfText * text + kRoomBeside))
        throw Refusal(kRanOut);
    // The commands the reader writes for its renderer, which it copies as one
    // string on the way out, take no more than that room.
    MeetStringsOnTheWayOut(kBytesForEachOfText * text);
}
