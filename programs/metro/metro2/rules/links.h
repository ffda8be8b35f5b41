// The links between station slots, read from the runs of the file.
#pragma once
#include <istream>
#include <vector>

#include "stations.h"

// No link, as a weight: the largest int.
const int kNoWeight = 2147483647;

// Lines 1 to this one less one are searched; this one and above are only drawn.
const int kFirstUnsearchedLine = 20;

// A kSlots x kSlots table of ints, element (a, b) at a * kSlots + b.
class SlotMatrix {
public:
    SlotMatrix() : cells(static_cast<size_t>(kSlots) * kSlots, 0) {}
    int& At(int a, int b) { return cells[static_cast<size_t>(a) * kSlots + b]; }
    int At(int a, int b) const { return cells[static_cast<size_t>(a) * kSlots + b]; }

private:
    std::vector<int> cells;
};

// Every element -1 (no link), the diagonal 0.
void InitMatrix(SlotMatrix& lignes);

// A link as it is drawn while the file is read: from slot `from` to slot `to`
// in the colour of line `line`.
struct LinkStroke {
    int from, to, line;
};

// Reads the runs of the file: a record whose text up to its second ':', less
// the character before that ':', equals the previous record's links the two
// stations both ways with its line number. Comments and lines that are no
// record are skipped without breaking a run; a name in no slot links nothing.
// Returns the links to draw, in reading order (lines numbered 1 and above).
std::vector<LinkStroke> LoadLinks(std::istream& file, const std::vector<Station>& stations, SlotMatrix& lignes);

// The weights of the search: 1 for a link of a searched line, kNoWeight elsewhere.
void LinkWeights(SlotMatrix& poids, const SlotMatrix& lignes);

// Index into the 20 line colours of line number `line` (1 and above); lines past
// the table go round it again.
int ColourIndex(int line);
