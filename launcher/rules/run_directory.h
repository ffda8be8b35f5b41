// Where the launcher runs: the folder of its real executable file, which holds
// its pictures (Images/) and the programs' command words.
#pragma once
#include <string>

// self: a link to the running executable (/proc/self/exe); started: the path
// the launcher was started by (argv[0]).
// The run directory is the folder of the file self leads to, every link on the
// way followed, so that a link to the launcher placed in another folder (a
// ~/bin, a desktop) runs the bundle from the bundle's own folder. When self
// cannot be followed, the same is done with started, if it names a file by a
// path (it holds a '/'). Empty when neither can be told.
std::string RunDirectory(const std::string& started, const std::string& self);
