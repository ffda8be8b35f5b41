// Reading the network file: blocks of records, one line and direction each,
// separated by lines that begin with "####".
#pragma once
#include <istream>
#include <memory>
#include <string>
#include <vector>

// A coordinate the record does not give as a number.
const double kNoCoordinate = 10003.0;

// The stations a network may have: the link cells grow with their square.
const int kStationCapacity = 1000;

// Link weights between stations.
const int kLinkWeight = 1;
const int kNoLinkWeight = 100001;

// One station, with every occurrence of it in the blocks.
struct StationRecord {
    std::string nom;
    double x = kNoCoordinate, y = kNoCoordinate;   // map coordinates, y upward
    std::string premier, dernier;                  // first and last train, as written
    std::vector<std::string> labels;               // per occurrence: its line, ':' and direction
    std::vector<int> positions;                    // per occurrence: its place in its block, from 1
    int labelCount = 0;
    int index = 0;
};

// The labels a link keeps: the first ones found, however often the blocks repeat.
const int kCellLabelCapacity = 5;

// A label's text, held once for all the links that carry it: a long label
// met in many blocks costs its length once, not once per link.
using LabelText = std::shared_ptr<const std::string>;

// The link from one station to another: weight kLinkWeight when the second
// directly follows the first in some block, with the labels of those blocks.
struct Cell {
    int weight = kNoLinkWeight;
    std::vector<LabelText> labels;
    int labelCount = 0;
};

// Whether one of the link's labels is this text.
bool HasLabel(const Cell& cell, const std::string& label);

// The n x n cells, the link from i to j at i * n + j.
class Cells {
public:
    explicit Cells(int n = 0) : n(n), cells(static_cast<size_t>(n) * n) {}
    Cell& At(int i, int j) { return cells[static_cast<size_t>(i) * n + j]; }
    const Cell& At(int i, int j) const { return cells[static_cast<size_t>(i) * n + j]; }
    int N() const { return n; }

private:
    int n;
    std::vector<Cell> cells;
};

// A line as read from the file, less the carriage return of a Windows line end.
std::string WithoutLineEnd(const std::string& line);

bool IsBlockLine(const std::string& line);

// Whether a line that is no block line is a record: it holds the three ':'
// before a name's end. Empty lines and shorter ones are skipped.
bool IsRecord(const std::string& line);

// The line names, in the order first met: every line but block lines gives
// the text before its first ':' (all of it when there is none), if not empty.
std::vector<std::string> ReadLineNames(std::istream& file);

// The stations in the order first met, each with all its occurrences. Reading
// stops at the first station beyond kStationCapacity, the last one returned:
// more than kStationCapacity stations mean a network too large.
std::vector<StationRecord> ReadRecords(std::istream& file);

// A new station from its first record.
void ParseRecord(const std::string& line, StationRecord& record);

// The line names and the stations of the file named, read as above. A file
// that does not open reads as empty, and so does one refused as larger than a
// network file may be (kNetworkFileBound), which sets *tooLarge when given.
std::vector<std::string> LoadLineNames(const std::string& fileName);
std::vector<StationRecord> LoadRecords(const std::string& fileName, bool* tooLarge = nullptr);

// The links: station j follows station i where an occurrence of j has the
// label of an occurrence of i and the next position, in any block. The labels
// of the cell (i, j) are those of the occurrences of i in their order, each
// once for every such occurrence of j: the first kCellLabelCapacity of them.
Cells BuildCells(const std::vector<StationRecord>& stations);

// Text of a label before its first ':': the line's name.
std::string LineOfLabel(const std::string& label);
