// The launcher's pages: their pictures, their areas and where each area leads.
#pragma once
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "page.h"

// Pages by name. Indexing a missing name makes an empty page; following a link
// uses find, which adds nothing.
using PageTable = std::map<std::string, Page>;

// Pictures are read from this directory of the working directory.
extern const std::string kImageDirectory;

// Decimal digits of n, with no leading zeros: builds page names and command words.
std::string ToString(int n);

// The command word of entry j on page i: "Prog-i-j".
std::string CommandWord(int page, int entry);

// The 19 pages: "intro", "menu", "scores" and "p0" .. "p15", each with its
// picture read through load from kImageDirectory. A picture too small to hold
// its page's areas is refused with one line on errors: that page goes on
// without a picture, as when its file cannot be read.
PageTable BuildPageTable(const PictureLoader& load, std::ostream& errors);

// The farewell picture's path, shown after "QUIT"; it is not a page of the table.
std::string FarewellPicturePath();

// Every picture the launcher reads, the farewell's included, by its path.
std::vector<std::string> PicturePaths();

// The command words the pages' areas run, once each, "QUIT" left out.
std::vector<std::string> CommandWords(const PageTable& pages);
