#include "images/memory_limits.h"

#include <Magick++.h>
#include <sys/mman.h>
#include <sys/resource.h>

void FitThreadsToMemoryLimits() {
    static const MagickCore::MagickSizeType usual = Magick::ResourceLimits::thread();
    bool limited = false;
    for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit;
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) limited = true;
    }
    MagickCore::MagickSizeType threads = limited ? 1 : usual;
    if (Magick::ResourceLimits::thread() != threads) Magick::ResourceLimits::thread(threads);
}

bool RoomForBytes(size_t bytes) {
    // A private writable mapping counts against both limits, as the heap
    // does; left untouched, it costs no memory.
    void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    munmap(room, bytes);
    return true;
}

bool RoomForCoderBuffer(size_t bytes) {
    // The image library takes such a buffer from its memory allowance, else
    // from its map allowance (never from disk: that allowance is 0 here).
    using namespace MagickCore;
    ResourceType allowance = MemoryResource;
    if (!AcquireMagickResource(allowance, MagickSizeType(bytes))) {
        allowance = MapResource;
        if (!AcquireMagickResource(allowance, MagickSizeType(bytes))) return false;
    }
    RelinquishMagickResource(allowance, MagickSizeType(bytes));
    return RoomForBytes(bytes);
}
