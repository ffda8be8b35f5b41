// The room the image library's EXR coder needs for the file it writes.
#pragma once
#include <Magick++.h>

#include <cstddef>
#include <string>

// The EXR coder has the OpenEXR library write the picture to a file of its
// own in the temporary folder, and reads it back. When one of that library's
// writes fails (past the process's file-size limit, or on a full temporary
// folder), its next write waits for ever for the one that failed. So the
// file's length is known before (ExrFileBytes), and a save whose file surely
// cannot be written is refused before the coder starts, as the write would
// fail: ``unable to write image `FILE': File too large`` past the file-size
// limit, ``No space left on device`` where the temporary folder has less room
// left than the file.

// The length of that file for a picture of w by h pixels: a header (313
// bytes; 331 with an alpha channel), then an offset of 8 bytes for each row,
// then each row uncompressed, its number and length (4 bytes each) and its
// pixels, 2 bytes a sample.
size_t ExrFileBytes(long w, long h, bool alpha);

// Refuses (with a FileFailure, file_saving.h) the save of the picture to
// `file` through the EXR coder when its file is longer than the file-size
// limit allows, or than the room left in `temporaryFolder`. Other coders pass.
void RequireRoomForExrFile(const char* file, const MagickCore::MagickInfo* coder, long w, long h, bool alpha,
                           const std::string& temporaryFolder);
