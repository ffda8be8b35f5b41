// Enum arguments as the ints their callers stored.
#pragma once
#include <cstring>

// A value outside an enum (a cast from a wrong number) must not be read as the
// enum, which has no such value: its bytes are read as the int they are, and
// only a value found among the enum's is used as the enum afterwards.
template <typename Enum>
int StoredEnum(const Enum& value) {
    static_assert(sizeof(Enum) == sizeof(int), "the enum is stored as an int");
    int stored;
    std::memcpy(&stored, &value, sizeof stored);
    return stored;
}
