// Vantor: reading and writing picture files (PNG, GIF, BMP, JPEG, ...).
//
// A file name is a path, whatever it holds ("xc:red", "png:x", "a[1].png" are
// files of those names). A loader reads only a regular file and takes its
// format from the file's bytes; a saver takes the format from the name's
// extension (a .bmp of colours gets the 54-byte header every reader knows).
// Loaders allocate the arrays with new[]; free them with delete[]. Every call returns
// false, after printing why, when it fails; the arrays are then null. Pictures
// of more than 16000 pixels on a side or 67108864 pixels in all are refused
// before they are read or written, and the line says so (16000 is the image
// library's own limit; a system whose policy sets less has its own figure).
// A save replaces its file whole: it writes the picture to a new file in the
// same folder (named after the file, ".tmp" and the process number) and gives
// it the file's name, so a save that fails, on a full disk say, leaves the old
// file as it was and no other file behind. A name that is a symbolic link is
// replaced by the new file; the file the link named stays as it was. From the
// first save on, the library ignores the signal SIGXFSZ for the whole process:
// a save past a file-size limit (ulimit -f) then fails with a line instead of
// killing the program.
// These calls need no window.
#pragma once
#include "types.h"

bool LoadColorImage(const char* file, unsigned char*& r, unsigned char*& g, unsigned char*& b, int& w, int& h);
bool LoadColorImage(const char* file, Color*& rgb, int& w, int& h);
bool LoadGreyImage(const char* file, unsigned char*& g, int& w, int& h);
bool LoadAlphaColorImage(const char* file, unsigned char*& r, unsigned char*& g, unsigned char*& b,
                         unsigned char*& a, int& w, int& h);
bool LoadAlphaColorImage(const char* file, unsigned char*& rgba, int& w, int& h);

bool SaveColorImage(const char* file, const unsigned char r[], const unsigned char g[], const unsigned char b[],
                    int w, int h);
bool SaveColorImage(const char* file, const Color rgb[], int w, int h);
bool SaveGreyImage(const char* file, const unsigned char g[], int w, int h);
bool SaveAlphaColorImage(const char* file, const unsigned char r[], const unsigned char g[], const unsigned char b[],
                         const unsigned char a[], int w, int h);
bool SaveAlphaColorImage(const char* file, const unsigned char rgba[], int w, int h);
