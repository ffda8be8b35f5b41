// A temporary folder of one picture call's own, for the image library's files.
//
// Some coders hand the picture to another program through a file in the
// temporary folder (video, PostScript and PDF through their converters, SVG,
// MPC's pixel cache), and not all of them remove it, above all when they fail.
// While a CallTemporaryFolder lives, the image library puts such files in a
// new folder inside the usual temporary folder (MAGICK_TEMPORARY_PATH, else
// TMPDIR, else /tmp); the folder goes, with whatever it holds, when the call
// ends. Where the folder cannot be made (a full or locked temporary folder),
// the image library keeps its usual place and fails there with its own line.
#pragma once
#include <string>

class CallTemporaryFolder {
public:
    CallTemporaryFolder();
    ~CallTemporaryFolder();
    CallTemporaryFolder(const CallTemporaryFolder&) = delete;
    CallTemporaryFolder& operator=(const CallTemporaryFolder&) = delete;

    // The folder's path; empty when none could be made, error() then saying why.
    const std::string& path() const { return path_; }
    int error() const { return error_; }
    // Where the folder was to be made.
    const std::string& parent() const { return parent_; }

private:
    std::string path_;  // empty when none could be made
    std::string parent_;
    int error_ = 0;
};
