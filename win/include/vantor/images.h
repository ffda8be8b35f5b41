// Vantor: reading and writing picture files (PNG, GIF, BMP, JPEG, ...).
//
// The format comes from the file's name. Loaders allocate the arrays with new[];
// free them with delete[]. Every call returns false, after printing why, when
// it fails; the arrays are then null. Pictures of more than 16384 pixels on a
// side or 67108864 pixels in all are refused. These calls need no window.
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
