// What a process under a memory limit (ulimit -v or -d: RLIMIT_AS, RLIMIT_DATA)
// can still ask of the image library, looked at before and after it is asked.
#pragma once
#include <cstddef>

// Each thread the image library starts takes a stack and a heap of its own out
// of such a limit, and the threads' runtime ends the whole process when it
// cannot start one. Under a limit the image library works in the calling
// thread alone; without one it uses as many threads as it did at the first
// call. Called on every picture call: a program may set or lift its limits
// at any time.
void FitThreadsToMemoryLimits();

// Whether the process could have `bytes` more of memory now: the room left
// under its limits (and the system's). Nothing is touched or kept.
bool RoomForBytes(size_t bytes);

// Whether a coder could have a working buffer of `bytes` as the image library
// gives one: within its own memory or map allowance, and in the process.
bool RoomForCoderBuffer(size_t bytes);
