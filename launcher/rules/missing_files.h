// Telling the user, in one line, that the folder the launcher runs from lacks
// its own files altogether: a copy of the executable in another folder finds
// neither its pictures nor its command words there.
#pragma once
#include <functional>
#include <string>
#include <vector>

using FileExists = std::function<bool(const std::string& path)>;

// True when not one of the paths is there (and when there are none).
bool NoneThere(const std::vector<std::string>& paths, const FileExists& exists);

// The line for the error stream when folder has none of the pictures, none of
// the command words, or neither; empty when it has some of each.
std::string MissingFilesLine(const std::string& folder, bool noPictures, bool noCommandWords);
