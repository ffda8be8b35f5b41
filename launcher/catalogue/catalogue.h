// What the launcher's pages offer: for each command word, the program it
// starts, and the words the page pictures show about it.
#pragma once
#include <string>
#include <vector>

struct CatalogueEntry {
    std::string word;     // command word ("Prog-2-0"); empty for a link to another page
    std::string program;  // deliverable started from the run directory; empty for a link
    std::string label;    // name shown on the entry
    std::string line;     // what it is, in a few words
};

struct CataloguePage {
    std::string title;                   // heading of the page and label of its menu cell
    std::string family;                  // the kind of program, under the heading
    std::vector<std::string> blurb;      // a few lines of introduction
    std::vector<CatalogueEntry> entries; // in the order of the page's areas
};

// Pages p0 .. p15.
const std::vector<CataloguePage>& Catalogue();

// Every program the pages can start, once each, in catalogue order.
std::vector<std::string> CataloguePrograms();
