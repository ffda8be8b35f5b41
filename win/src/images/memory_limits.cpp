#include "images/memory_limits.h"

#include <Magick++.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Room for the image library's records and messages on the way out of a
// failed call, and for the heap to grow by the 1 MiB the C library asks for
// when it cannot extend its first heap.
const size_t kReserveBytes = size_t(4) << 20;
// The largest request that may draw on the reserve.
const size_t kSmallRequest = size_t(1) << 20;

std::atomic<void*> reserve{nullptr};

// The largest single request the image library may have; none until set.
std::atomic<size_t> largestRequest{SIZE_MAX};
// Set when a request of the image library went unmet since the picture call
// began: one too large, or one the system refused.
std::atomic<bool> requestRefused{false};

void* Mapped(size_t bytes) {
    // A private writable mapping counts against both limits, as the heap
    // does; left untouched, it costs no memory.
    void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return room == MAP_FAILED ? nullptr : room;
}

// Gives the reserve up; false when it was given up already. The image
// library's threads may ask at the same time: only one gives it up.
bool GiveUpReserve() {
    void* held = reserve.exchange(nullptr);
    if (!held) return false;
    munmap(held, kReserveBytes);
    return true;
}

void* Acquire(size_t size) {
    void* memory = size <= largestRequest ? std::malloc(size) : nullptr;
    if (!memory && size <= kSmallRequest && GiveUpReserve()) memory = std::malloc(size);
    if (!memory) requestRefused = true;
    return memory;
}

void* Resize(void* memory, size_t size) {
    void* resized = size <= largestRequest ? std::realloc(memory, size) : nullptr;
    if (!resized && size <= kSmallRequest && GiveUpReserve()) resized = std::realloc(memory, size);
    if (!resized) requestRefused = true;
    return resized;
}

void Destroy(void* memory) { std::free(memory); }

}  // namespace

MemoryReserve::MemoryReserve() {
    void* held = Mapped(kReserveBytes);
    if (!held) throw std::bad_alloc();
    void* none = nullptr;
    holds_ = reserve.compare_exchange_strong(none, held);
    if (holds_) requestRefused = false;
    else munmap(held, kReserveBytes);
}

MemoryReserve::~MemoryReserve() {
    if (holds_) GiveUpReserve();
}

void MeetSmallRequestsFromReserve() { MagickCore::SetMagickMemoryMethods(Acquire, Resize, Destroy); }

void LimitSingleRequests(size_t bytes) { largestRequest = bytes; }

bool RequestRefused() { return requestRefused; }

void FitThreadsToMemoryLimits() {
    // The count in force before a limit brought it down to one, 0 while none did.
    static MagickCore::MagickSizeType before = 0;
    bool limited = false;
    for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit;
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) limited = true;
    }
    if (limited && before == 0) {
        before = Magick::ResourceLimits::thread();
        Magick::ResourceLimits::thread(1);
    } else if (!limited && before != 0) {
        Magick::ResourceLimits::thread(before);
        before = 0;
    }
}

bool RoomForBytes(size_t bytes) {
    void* room = Mapped(bytes);
    if (!room) return false;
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
