// Writing a file's new content through a descriptor: all of it, or in place
// over what the file held.
#pragma once
#include <string>

// 0, or the errno of the write that failed.
int WriteAll(int fd, const std::string& text);

// Opens the regular file `name` in `folder` (a descriptor) for writing over
// it: never through a link, never a new file, and without waiting on what is
// not a regular file. 0 and *fd set, or the errno of the refusal.
int OpenInPlace(int folder, const std::string& name, int* fd);

// Makes text the whole content of the file open on fd and closes fd. The
// process's file-size limit is checked and the room asked for first, so that
// a full disk or the limit fails (ENOSPC, EFBIG) before any byte of the file
// changes, even over a longer old content. 0, or the errno of the step that
// failed.
int RewriteInPlace(int fd, const std::string& text);
