// The size of the test's own process, as a memory limit counts it, so that a
// test can set the limit a known room beyond it.
#pragma once
#include <sys/resource.h>

#include <fstream>
#include <string>

namespace picture_test {

// The process's current size against the limit RLIMIT_AS (its address
// space) or RLIMIT_DATA (the memory that counts as its data), in MB.
inline long CurrentMb(int resource) {
    std::ifstream status("/proc/self/status");
    const std::string wanted = resource == RLIMIT_AS ? "VmSize:" : "VmData:";
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            long kb = 0;
            status >> kb;
            return kb / 1000;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

}  // namespace picture_test
