// Giving a file a new content whole.
#pragma once
#include <string>

// Writes text into a new file beside `path`, then renames it over `path`. A
// process stopped meanwhile leaves the previous file whole; a link standing at
// `path` is replaced itself, and the file it leads to is never touched.
// The new file keeps the old one's owner and group. Where a new file cannot
// take the old one's place, the old regular file is written over in place
// instead: when the folder refuses the new file or the rename, when the file
// has other hard links (they keep showing the same file), and when the new
// file could not be given the old one's owner or group. Written in place, the
// file may be left part old, part new by a crash; a full disk or a file-size
// limit is found before it is touched.
// SIGXFSZ is ignored from the first call on, so that a write past a file-size
// limit fails (EFBIG) instead of killing the process.
// Returns 0, or the errno of the step that failed (no temporary file is left).
int ReplaceFileWhole(const std::string& path, const std::string& text);
