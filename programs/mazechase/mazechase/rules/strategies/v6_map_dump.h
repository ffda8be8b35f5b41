// The text dumps version 6 writes after every decision.
#pragma once
#include <string>

#include "v6_distance_table.h"

namespace v6 {

// Replaces the file with 16 lines (y = 0..15), each holding for x = 0..20 the
// value in decimal followed by five spaces. The file is named relative to the
// dump folder (the current directory unless a test chose another).
// The file is replaced whole (a new file renamed over the name), so it never
// shows a dump cut short, and a link of that name is replaced, not written
// through; where it cannot be replaced (a folder the game may not write in, a
// file of another owner, or one with other hard links) it is written over in
// place. A dump that cannot be written (no room on the disk, a file-size
// limit: SIGXFSZ is ignored from the first dump on, so such a write fails
// instead of killing the process) is said in one line on standard error, with
// the reason, the first time only; the game goes on without it, and no
// temporary file is left.
void WriteMapDump(const char* fileName, const Grid& map);

// "" is the current directory; otherwise a folder name ending in '/'.
void SetDumpFolder(const std::string& folder);

}  // namespace v6
