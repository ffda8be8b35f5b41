// Following symbolic links by hand as the kernel follows them when it guards
// the links of sticky folders (fs.protected_symlinks), whether that guard is
// on or not: in a folder such as /tmp, where anyone may put a link, another
// user's link cannot lead the player's reads and writes to a file of that
// user's choice, such as the player's own private one.
#pragma once
#include <string>

// The path `path` leads to once every symbolic link on the way is followed,
// in the folders named as well as at the end: 0 with *target set (a path
// without links as they stood; its last name may not exist yet), EACCES for a
// link that is not followed, or ELOOP after 40 links.
// A link is not followed when it stands in a folder that is sticky and that
// anyone may write, and its owner is neither the player (the effective user)
// nor the folder's owner.
int FollowLinks(const std::string& path, std::string* target);
