/*
 * Tests paths through the given existence check and turns the two results into at most one error
 * line naming folder.
 */
#include "missing_files.h"

#include <algorithm>

bool NoneThere(const std::vector<std::string>& paths, const FileExists& exists) {
    return std::none_of(paths.begin(), paths.end(), exists);
}

std::string MissingFilesLine(const std::string& folder, bool noPictures, bool noCommandWords) {
    const std::string pictures = "(Images/*.png)", words = "(Prog-*)";
    const std::string shownBare = "; the pages are shown without pictures";
    // The both-missing case goes first; otherwise it would be reported as pictures only. Only the
    // picture cases add that the pages are shown bare.
    if (noPictures && noCommandWords)
        return "launcher: found neither its pictures " + pictures + " nor its command words " + words + " in " +
               folder + shownBare;
    if (noPictures) return "launcher: found none of its pictures " + pictures + " in " + folder + shownBare;
    if (noCommandWords) return "launcher: found none of its command words " + words + " in " + folder;
    return "";
}
