// The temporary file a new content is written to before it takes a file's
// name: "<name>.tmp<process id>.<8 hex digits>", the name cut short when the
// whole would not fit in the folder.
#pragma once
#include <string>

// Creates a new, empty temporary file for `name` in `folder` (a descriptor),
// under a name no file had: a name taken (say, left by a process of the same
// number that was stopped mid-write) is never opened, another is drawn.
// 0 with *temporary and *fd set, or the errno of the refusal.
int CreateTemporaryBeside(int folder, const std::string& name, std::string* temporary, int* fd);
