// How a picture call fails: the lines it prints, and the reasons it gives,
// above all whether the image library failed for want of memory or because
// of what the file holds.
#pragma once
#include <Magick++.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "images/picture_header.h"

// A failure is one line on standard error with the image library's own words:
// "Caught exception: ...".
void ReportFailure(const std::exception& e);

// A save's failure, in its own words; but a lack of memory for an array,
// whose own words (std::bad_alloc) do not say so, is told in plain words.
void ReportSaveFailure(const char* file, const std::exception& e);

// A picture the library refuses, with the reason in its own words.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A failure already reported in the image library's own words.
struct Reported {};

// Prints a refusal: "Vantor Error: cannot load the picture "FILE": REASON";
// without a name (a null or an empty one), "Vantor Error: cannot load a
// picture: REASON".
void ReportRefusal(const char* file, const std::string& reason);

extern const char* const kRanOut;
extern const char* const kNotAPicture;
extern const char* const kDamaged;

// Whether the image library failed for want of its own resources (memory for
// the pixels, above all), not because of what the file holds: in its words,
// or in those of a cause it gave with them.
bool OutOfResources(const Magick::Exception& e);

// The name the image library gave a program it was not let start for a
// format (a delegate, which its policy here forbids: image_library.h), such
// as "HTML", "pcl6" or "video:encode", when that is why it failed, in its
// words or in a cause's; "" when it is not.
std::string ForbiddenDelegate(const Magick::Exception& e);

// Whether the image library could still give pictures of w by h pixels their
// pixel stores, all at once: `indexed` of the larger kind (with a palette's
// index), and before them one plain store when `withPlain`. When it cannot, a
// failure to decode or encode such a picture was for want of memory, whatever
// the coder said: some report only that they made no picture.
const int kMostIndexedStores = 2;
bool RoomForPixels(long w, long h, bool withPlain = false, int indexed = 1);

// Why the image library could not read a file, in this library's words. The
// size is the one its ping found, 0 by 0 before that. A failure is put down to
// memory when one of the image library's requests for memory went unmet during
// the call, or when the process has less room left than a decoder may hold for
// a picture of that size (of the bound's, before the size is known), whatever
// the decoder said: some report only that they made no picture.
std::string ReasonOf(const Magick::Exception& e, const Header& hd, bool pictureSeen, long w, long h);

// A save that failed for want of the image library's memory, with its words.
std::runtime_error RanOutFor(const char* file, const std::string& what);

// The image library's words are given where they tell of its resources; a
// coder that said something else ("unknown exception") is not quoted.
std::runtime_error RanOutFor(const char* file, const Magick::Exception& e);

// A save for which the image library gave no bytes and no reason.
std::runtime_error WroteNothing(const char* file);
