// What a process under a memory limit (ulimit -v or -d: RLIMIT_AS, RLIMIT_DATA)
// can still ask of the image library, looked at before and after it is asked.
#pragma once
#include <cstddef>

namespace MagickCore {
struct _Image;
struct _ImageInfo;
}

// The image library ends the process (or overflows its stack trying to say
// so) when it cannot have the few bytes of one of its own records, such as
// the one that would report the failure. That happens when one of its large
// requests took nearly all the room a limit leaves. So while a picture call
// runs, a little memory is held back; the first small request of the image
// library that the system refuses is met by giving it up, so that the call
// can fail with a line. Large requests never draw on it: they fail as they
// would, with the room held back still there.
class MemoryReserve {
public:
    // Throws std::bad_alloc when there is not even room for the reserve.
    MemoryReserve();
    ~MemoryReserve();
    MemoryReserve(const MemoryReserve&) = delete;
    MemoryReserve& operator=(const MemoryReserve&) = delete;

private:
    bool holds_ = false;  // false inside another call's reserve, which stays
};

// Has the image library take its records' memory through the reserve's
// handlers. Called once, before it is initialised.
void MeetSmallRequestsFromReserve();

// Once a request has drawn on the reserve, the image library's work on a
// picture must end: its colour reduction, refused the memory for more of its
// tree, tries again for every pixel left and keeps a few bytes of each try,
// until nothing is left for the line that reports it. Has the work on
// `image` (and on its copies) stop at its next report of progress then.
void StopWorkOnceReserveDrawnOn(MagickCore::_Image* image);
// The same for every picture read with `info`.
void StopReadingOnceReserveDrawnOn(MagickCore::_ImageInfo* info);
// Whether a request of the current picture call drew on the reserve. Work
// stopped so may have left a picture part made without saying so: such a
// call fails for want of memory, whatever the image library said.
bool ReserveDrawnOn();

// The image library reads the words of its messages from files at its first
// failure, holding a lock. When that reading itself finds no memory, it
// reports so from within the lookup and waits for ever on its own lock (or
// recurses until its stack overflows). Read at the start, before any limit
// runs short, the words are there for every failure. Called once, after the
// image library is initialised.
void LoadFailureMessages();

// The image library's renderer asks for single blocks as large as a drawing's
// numbers make them: a circle with a radius and a stroke of hundreds of
// thousands of pixels takes gigabytes, however small the picture. Through the
// same handlers, a request of more than `bytes` is refused as one the system
// cannot meet, and the call fails for want of memory. SIZE_MAX, as at the
// start, limits nothing.
void LimitSingleRequests(size_t bytes);

// Once a drawing's renderer has stopped, on the way out, the image library
// still copies the drawing's commands as one string, and ends the process
// when it cannot have it. For the rest of the current picture call, requests
// of up to `bytes` are met on the way out as the system allows.
void MeetStringsOnTheWayOut(size_t bytes);

// Whether a request of the image library went unmet (too large, or refused by
// the system) since the current picture call began: a call that failed then
// failed for want of memory, whatever the image library said.
bool RequestRefused();

// Whether the process runs under a memory limit of its own.
bool UnderMemoryLimit();

// Each thread the image library starts takes a stack and a heap of its own out
// of such a limit, and the threads' runtime ends the whole process when it
// cannot start one. Under a limit the image library works in the calling
// thread alone; once the limit is lifted, with as many threads as before.
// Called on every picture call: a program may set or lift its limits at any
// time.
void FitThreadsToMemoryLimits();

// Whether the process could have `bytes` more of memory now: the room left
// under its limits (and the system's). Nothing is touched or kept.
bool RoomForBytes(size_t bytes);

// Whether a coder could have a working buffer of `bytes` as the image library
// gives one: within its own memory or map allowance, and in the process.
bool RoomForCoderBuffer(size_t bytes);
