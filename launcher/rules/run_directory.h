// Where the launcher runs: the folder of the executable file it was started
// as, which holds its pictures (Images/) and the programs' command words.
#pragma once
#include <string>

// started: the path the launcher was started by (argv[0]); self: a link to the
// running executable (/proc/self/exe).
// When started names a file by a path (it holds a '/') and that file is the
// running executable itself, or a link to it, its folder is the run directory:
// a folder of links to the bundle's files runs as the bundle does. Otherwise
// (a bare name found on PATH, or a name that is not this executable) it is the
// folder self leads to. Empty when neither can be told.
std::string RunDirectory(const std::string& started, const std::string& self);
