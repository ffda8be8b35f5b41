// Numbers as picture headers store them: 16 and 32 bits, with the lowest
// byte first (little-endian) or last (big-endian). Unsigned readings are
// never negative, and leave room in a long for arithmetic on them.
#pragma once
#include <cstdint>

inline long Le16(const unsigned char* p) { return long(p[0]) | (long(p[1]) << 8); }
inline long Be16(const unsigned char* p) { return (long(p[0]) << 8) | long(p[1]); }
inline long Le32(const unsigned char* p) { return Le16(p) | (Le16(p + 2) << 16); }
inline long Be32(const unsigned char* p) { return (Be16(p) << 16) | Be16(p + 2); }

// Writes a 32-bit number in place, in either order.
inline void PutLe32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = (unsigned char)(v >> (8 * i));
}
inline void PutBe32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = (unsigned char)(v >> (8 * (3 - i)));
}

// A 32-bit little-endian number that may be negative (a BMP's height, say).
inline long SignedLe32(const unsigned char* p) { return long(int32_t(uint32_t(Le32(p)))); }
