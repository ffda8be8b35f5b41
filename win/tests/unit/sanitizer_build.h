// Whether this test program was built with AddressSanitizer, which reserves
// far more address space than a memory limit leaves: tests that set such a
// limit skip themselves there.
#pragma once

namespace picture_test {

inline bool UnderASanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

}  // namespace picture_test
