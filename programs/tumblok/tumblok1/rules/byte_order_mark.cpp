/*
 * Skips a UTF-8 byte order mark at the stream's current position; otherwise the stream returns to
 * where it was.
 */
#include "byte_order_mark.h"

#include <cstring>

void SkipByteOrderMark(std::istream& in) {
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1))
        return;
    char head[3];
    if (in.read(head, 3) && std::memcmp(head, "\xEF\xBB\xBF", 3) == 0)
        return;
    in.clear();
    in.seekg(start);
}
