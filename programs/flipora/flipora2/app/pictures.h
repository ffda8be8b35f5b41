// Pictures from files in the working directory, and the plain drawings that
// stand in for them when a file cannot be read.
#pragma once

// Loads the picture file and puts it with its top-left corner at (x, y). The
// file is read anew at every call. False (after the library has said why)
// when it cannot be read; a file that failed once is not tried again, so a
// missing disc picture is reported once, not at every disc.
bool ShowPicture(const char* file, int x, int y);
