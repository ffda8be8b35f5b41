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
// Once a request has drawn on the reserve, the call is on its way out: the
// image library's records and messages (a few KiB each) are still met, its
// larger work is refused. Without that, the work that ran short (counting or
// reducing colours, say) goes on in the room given up and takes it all, and
// the record that would report its failure finds none.
const size_t kWayOutRequest = size_t(64) << 10;

std::atomic<void*> reserve{nullptr};

// The longest string a drawing's read copies on the way out; 0 outside one.
std::atomic<size_t> wayOutStrings{0};

// The largest single request the image library may have; none until set.
std::atomic<size_t> largestRequest{SIZE_MAX};
// Set when a request of the image library went unmet since the picture call
// began: one too large, or one the system refused.
std::atomic<bool> requestRefused{false};
// Set when a request of the current call drew on the reserve.
std::atomic<bool> reserveSpent{false};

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

bool Allowed(size_t size) {
    return size <= largestRequest && (size <= kWayOutRequest || size <= wayOutStrings || !reserveSpent);
}

// Gives the reserve up for a small request the system refused.
bool DrawOnReserve(size_t size) {
    if (size > kSmallRequest || !GiveUpReserve()) return false;
    reserveSpent = true;
    return true;
}

void* Acquire(size_t size) {
    void* memory = Allowed(size) ? std::malloc(size) : nullptr;
    if (!memory && DrawOnReserve(size)) memory = std::malloc(size);
    if (!memory) requestRefused = true;
    return memory;
}

void* Resize(void* memory, size_t size) {
    void* resized = Allowed(size) ? std::realloc(memory, size) : nullptr;
    if (!resized && DrawOnReserve(size)) resized = std::realloc(memory, size);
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
    if (holds_) {
        requestRefused = reserveSpent = false;
        wayOutStrings = 0;
    } else {
        munmap(held, kReserveBytes);
    }
}

MemoryReserve::~MemoryReserve() {
    if (holds_) GiveUpReserve();
}

void MeetSmallRequestsFromReserve() { MagickCore::SetMagickMemoryMethods(Acquire, Resize, Destroy); }

namespace {

MagickCore::MagickBooleanType GoOnWhileReserveHeld(const char*, const MagickCore::MagickOffsetType,
                                                   const MagickCore::MagickSizeType, void*) {
    return reserveSpent ? MagickCore::MagickFalse : MagickCore::MagickTrue;
}

}  // namespace

void StopWorkOnceReserveDrawnOn(MagickCore::Image* image) {
    MagickCore::SetImageProgressMonitor(image, GoOnWhileReserveHeld, nullptr);
}

void StopReadingOnceReserveDrawnOn(MagickCore::ImageInfo* info) {
    MagickCore::SetImageInfoProgressMonitor(info, GoOnWhileReserveHeld, nullptr);
}

bool ReserveDrawnOn() { return reserveSpent; }

void LoadFailureMessages() { MagickCore::GetLocaleMessage("Resource/Limit/Error/MemoryAllocationFailed"); }

void LimitSingleRequests(size_t bytes) { largestRequest = bytes; }

void MeetStringsOnTheWayOut(size_t bytes) { wayOutStrings = bytes; }

bool RequestRefused() { return requestRefused; }

bool UnderMemoryLimit() {
    for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit;
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return true;
    }
    return false;
}

void FitThreadsToMemoryLimits() {
    // The count in force before a limit brought it down to one, 0 while none did.
    static MagickCore::MagickSizeType before = 0;
    bool limited = UnderMemoryLimit();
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
