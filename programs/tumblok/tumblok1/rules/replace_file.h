// Replacing a file's content all at once.
#pragma once
#include <sys/types.h>

#include <string>

// Writes bytes to a temporary file beside path, flushes it to the disk and
// renames it over path. A failure at any step (no room, a file-size limit, no
// permission, a crash) leaves the old file as it was, and no temporary file
// but a crash's. SIGXFSZ is ignored from the first call on, so that a write
// past a file-size limit fails (EFBIG) instead of killing the process.
// Returns true on success; on failure *error (when given) is the errno of the
// step that failed (ELOOP for a loop of links), and 0 on success.
//
// The new file keeps the old one's owner, group and permissions. Where a new
// file cannot take the old one's place, the old file is written over in
// place instead, as it stands: when the folder refuses the temporary file or
// the rename, when the file has other hard links (they keep showing the same
// file), and when the new file could not be given the old one's owner or
// group. Written in place, the file may be left part old, part new by a
// crash; a full disk or a file-size limit is found before it is touched.
//
// A path that is a symbolic link is written through: the file it leads to is
// replaced and the link stays. A link is followed only where the kernel's
// guard on links in sticky folders would follow it (link_guard.h): another
// user's link in a folder such as /tmp is refused (EACCES), and nothing
// changes. Temporary files that the player's earlier saves left beside the
// file when their process died are removed first; other users' are left.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, int* error = nullptr);

// As ReplaceFileAtomically, for a copy of a file whose permission bits are
// `copied`: the copy shows no more than that file did. A new file gets those
// bits, whatever the umask or the old file's bits; a file written over in
// place first loses the bits beyond them, and is not written where it cannot
// lose them (EPERM). The copy is the player's own file: another user's file
// in its place is never written over nor given the copy's bytes, even by
// root; it is replaced by a new file of the player's, or, where the folder
// refuses that (another user's file in a sticky folder: EPERM), stays as it
// was and nothing is written.
bool ReplaceCopyAtomically(const std::string& path, const std::string& bytes, mode_t copied, int* error = nullptr);

// The steps of a replacement, so that tests can stop the process between them.
enum class ReplaceStep { TemporaryWritten, TemporarySynced, Renamed };
using ReplaceStepHook = void (*)(ReplaceStep);
void SetReplaceStepHook(ReplaceStepHook hook);
