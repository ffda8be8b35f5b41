// Reading and writing the bytes of picture files, for the picture calls: the
// image library sees bytes in memory, never a name the program gave.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <stdexcept>
#include <string>

// A file that cannot be opened, read or written, in the words the image
// library uses: "unable to <what> image `<file>': <the system's reason>".
struct FileFailure : std::runtime_error {
    FileFailure(const char* what, const std::string& file, int error);
};

// The picture calls' own descriptors never take 0, 1 or 2. A program may have
// closed its standard input, output or error, and a name that leads to one of
// them (/dev/stdout, /proc/self/fd/1) must then find nothing there, as for any
// descriptor that is not open: a file of the call's own on that number would
// take the picture instead. Given a descriptor just opened, gives one of 3 or
// above for the same file, closed at exec, and closes the first; -1 stays -1,
// and a failure gives -1 with errno set.
int AboveStandard(int fd);

// Closes a file descriptor when it goes out of scope. The one it is given is
// moved above the standard ones (AboveStandard).
struct Descriptor {
    int fd;
    explicit Descriptor(int d) : fd(AboveStandard(d)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
};

// Writes all the bytes to an open file; 0, or the error number of the write
// that failed. A pipe whose reader has gone gives EPIPE, without SIGPIPE
// (broken_pipe.h).
int WriteAll(int fd, const char* p, size_t left);

// Writes the bytes as the file's whole content; throws FileFailure.
//
// A regular file is replaced whole where that can be done: the bytes go to a
// new file in the same folder, which then takes the name, so that a save that
// fails on the way (a full disk, a file-size limit) leaves the old file as it
// was and no other file behind. A name that is a symbolic link is replaced by
// the new file; the file the link named is not touched.
//
// Where a new file could not stand for the old one, the old file is written in
// place, as editors do: the folder does not let a file be made or renamed
// there, the file has other hard links, or the new file cannot be given the
// old one's owner and group. Such a write starts only once the room is there
// and the file-size limit allows the whole length, so that it too fails with
// the old file whole. A name that is not a regular file (a named pipe, a
// device) is written in place too. A replaced file keeps its permissions.
//
// A name that leads into the process file system (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1, a link to one of them) is written where the descriptor is
// open, in place: nothing is made there and no link on the way is replaced;
// a descriptor that is not open fails the save as an open would.
//
// A symbolic link in a folder anyone may write in but only owners may rename
// in (mode 1777, as /tmp) is followed only if it is this user's own or the
// folder owner's, at every step of the path (see path_walk.h); another user's
// is refused ("Permission denied") and nothing is written or made behind it.
void WriteFileBytes(const char* file, const void* bytes, size_t length);
