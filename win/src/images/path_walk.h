// Looking a path up one name at a time, relative to open folders, for the
// picture saves and loads: in a folder anyone may write in but only owners
// may rename in (mode 1777, as /tmp), another user may leave a symbolic link
// under any name, to lead a save into a file, pipe or device of that user's
// choice, or a load to a file of that user's choice. A link there is
// followed only if it is this process's user's own or the folder owner's, at
// every step of the path: in the folders named, at the last name and at every
// link of a chain. The rule holds whether or not the kernel guards such links
// itself (fs.protected_symlinks).
//
// Each name is opened as it stands (O_PATH | O_NOFOLLOW) and a link is read
// from that open link itself, so that a link put in place after a name was
// looked at is looked at in turn, never followed unseen.
//
// The links of the process file system (/proc) are the kernel's own, and only
// the kernel can follow them: those in /proc/PID/fd lead to what a descriptor
// is open on, and their text is no path ("pipe:[N]", "socket:[N]", a file's
// old name). So a link there is followed by the kernel, one hop, as an open
// follows it; /dev/stdout, /dev/fd/1 and /proc/self/fd/1 lead to the pipe,
// terminal or file standard output is open on. No user can put a link
// there, and no folder there is one anyone may write in. A standard
// descriptor the program closed, which the library holds on a file of its
// own (core/standard_hold.h), counts as nothing there.
#pragma once
#include <sys/stat.h>

#include <string>

#include "images/file_saving.h"

// A path's folder and its last part ("." for a name without a folder; the
// last part is empty for a path that ends in '/').
struct Place {
    std::string folder, name;
};
Place PlaceOf(const std::string& path);

// Opens the folder `path` names (relative to the current folder unless it
// starts with '/'), following the links on the way under the rule. 0 with
// `folder` open as a place (O_PATH), or the error number: EACCES for a link
// that is not followed, ELOOP past 40 links, ENOTDIR, ENOENT, ...
int OpenFolderOnPath(const std::string& path, Descriptor& folder);

// Where a name leads once the links it is, or leads to, are followed.
struct NameEnd {
    Descriptor folder{-1};  // the folder the last link of the chain leads into; the name's own folder if no link
    std::string name;       // the name in that folder: no link
    bool found = false;     // whether anything stands at that name
    struct stat info = {};  // what stands there, when found
    int links = 0;          // the links followed on the way: 0 for a name that is no link
    int error = 0;          // when nothing is found, why: ENOENT for a name not there, or the failed step's error
    // The end lies in the process file system: `name` may be one of its
    // links, which only the kernel follows, as OpenEnd does. No file is made
    // there, nor can one take the place of what stands there.
    bool processFiles = false;
};

// Follows the name `name` in the open folder `folder` through every link it
// is or leads to, under the rule: EACCES for a link that is not followed,
// else 0 with `end` set. A chain that leads nowhere (a name or folder not
// there, a folder that may not be searched, a loop of links) ends at nothing
// found, as a name that is not there.
int FollowName(int folder, const std::string& name, NameEnd& end);

// Follows a whole path (relative to the current folder unless it starts with
// '/') under the rule: its folders as OpenFolderOnPath does, then its last
// name as FollowName does. A path that ends in '/' ends at the folder it
// names. 0 with `end` set, or the error number of a folder on the way.
int FollowPath(const std::string& path, NameEnd& end);

// Opens what stands at the end, with the flags of open(2): a link there is
// not followed (a link put in place since makes the open fail), but for a
// link of the process file system, which the kernel follows. The descriptor,
// or -1 with errno set.
int OpenEnd(const NameEnd& end, int flags);
