/*
 * Reads the file's runs of records into a slot matrix of line numbers, then derives the search
 * weights and the drawing colours from it. InitMatrix must run before LoadLinks, which writes only
 * the pairs it links. LoadLinks compares each record with the one before it, and LinkWeights then
 * turns the filled matrix into weights.
 */
#include "links.h"

#include <string>

#include "records.h"

void InitMatrix(SlotMatrix& lignes) {
    for (int a = 0; a < kSlots; a++)
        for (int b = 0; b < kSlots; b++) lignes.At(a, b) = a == b ? 0 : -1;
}

namespace {

// Strips a trailing carriage return and skips comments and non-records, so such lines never break
// a run.
bool ReadRecord(std::istream& file, std::string& line) {
    std::string raw;
    while (std::getline(file, raw)) {
        line = WithoutLineEnd(raw);
        if (IsRecord(line)) return true;
    }
    return false;
}

// The text that decides whether two records are of one run: up to the second
// ':', less the character just before it.
std::string RunKey(const std::string& line, const Separators& t) { return line.substr(0, t.t[1] - 1); }

}  // namespace

std::vector<LinkStroke> LoadLinks(std::istream& file, const std::vector<Station>& stations, SlotMatrix& lignes) {
    std::vector<LinkStroke> strokes;
    std::string ligne1, ligne2;
    // A file with no record yields no strokes and leaves the matrix as InitMatrix set it.
    if (!ReadRecord(file, ligne1)) return strokes;
    while (ReadRecord(file, ligne2)) {
        Separators t1 = FindSeparators(ligne1), t2 = FindSeparators(ligne2);
        // For the record "1:Est:A:...", the second ':' is at 5, so the key is "1:Es".
        if (RunKey(ligne2, t2) == RunKey(ligne1, t1)) {
            int i1 = StationIndex(stations, FieldOf(ligne1, t1, 3));
            int i2 = StationIndex(stations, FieldOf(ligne2, t2, 3));
            if (i1 >= 0 && i2 >= 0) {
                // The line number comes from the second record's first field. Both directions get
                // it, so the matrix stays symmetric.
                int numlin = StrToInt(FieldOf(ligne2, t2, 1));
                lignes.At(i2, i1) = numlin;
                lignes.At(i1, i2) = numlin;
                if (numlin >= 1) strokes.push_back({i2, i1, numlin});
            }
        }
        ligne1 = ligne2;
    }
    return strokes;
}

void LinkWeights(SlotMatrix& poids, const SlotMatrix& lignes) {
    for (int a = 0; a < kSlots; a++)
        for (int b = 0; b < kSlots; b++) {
            int line = lignes.At(a, b);
            poids.At(a, b) = (line >= 1 && line < kFirstUnsearchedLine) ? 1 : kNoWeight;
        }
}

int ColourIndex(int line) { return (line - 1) % 20; }
