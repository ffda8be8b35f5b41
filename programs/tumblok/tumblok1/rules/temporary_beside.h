// The temporary file a new content is written to before it takes a file's
// name: "<name>.tmp<process id>.<8 hex digits>", the name cut short when the
// whole would not fit in the folder.
#pragma once
#include <string>

// Creates a new, empty temporary file for `name` in `folder` (a descriptor),
// under a name no file had: a name taken is never opened, another is drawn.
// 0 with *temporary and *fd set, or the errno of the refusal.
int CreateTemporaryBeside(int folder, const std::string& name, std::string* temporary, int* fd);

// Removes the player's (the effective user's) temporary files of `name` in
// `folder` whose process is gone (or is this one, whose own are never left
// from an earlier save): a save killed before its rename leaves one. Those of
// other running processes stay, and so do other users' files, whatever their
// names.
void RemoveStaleTemporaries(int folder, const std::string& name);
