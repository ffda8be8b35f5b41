#pragma once
#include <sys/stat.h>

// A program may be started with its standard input, output or error closed.
// Whatever opens a file later would then get the number 0, 1 or 2: the window
// toolkit's connection to the X server, its event descriptors, the folders and
// files it reads while the program runs. A line printed to a closed standard
// output would go into that file, and a picture saved to /dev/stdout too.
//
// So, as the first window opens, each closed standard descriptor is held for
// the rest of the run on an empty file of the library's own that can be
// neither written nor made longer: a read there finds the end of input and a
// write fails, as on a closed descriptor. Once it holds one, later calls do
// nothing.
void HoldClosedStandardDescriptors();

// Whether `info`, of what a path leads to, is that held file: a name that leads
// to a held descriptor (/dev/stdout, /proc/self/fd/1) leads to no open
// descriptor, and a picture is neither saved there nor loaded from there.
bool IsClosedStandardHold(const struct stat& info);
