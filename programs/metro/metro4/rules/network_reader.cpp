#include "network_reader.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <unordered_set>

#include "network_text.h"

std::string WithoutLineEnd(const std::string& line) {
    if (!line.empty() && line.back() == '\r') return line.substr(0, line.size() - 1);
    return line;
}

bool IsBlockLine(const std::string& line) { return line.compare(0, 4, "####") == 0; }

bool IsRecord(const std::string& line) { return std::count(line.begin(), line.end(), ':') >= 3; }

std::string LineOfLabel(const std::string& label) { return label.substr(0, label.find(':')); }

std::vector<std::string> ReadLineNames(std::istream& file) {
    std::vector<std::string> names;
    std::unordered_set<std::string> met;   // a file of many lines is not searched once per line
    std::string raw;
    while (std::getline(file, raw)) {
        std::string line = WithoutLineEnd(raw);
        if (IsBlockLine(line)) continue;
        std::string name = LineOfLabel(line);
        if (!name.empty() && met.insert(name).second) names.push_back(name);
    }
    return names;
}

namespace {

// The number a text starts with, or kNoCoordinate.
double ReadCoordinate(const std::string& text) {
    std::istringstream in(text);
    double value;
    if (!(in >> value)) return kNoCoordinate;
    return value;
}

std::string Between(const std::string& line, size_t from, size_t to) { return line.substr(from + 1, to - from - 1); }

}  // namespace

void ParseRecord(const std::string& line, StationRecord& record) {
    std::vector<size_t> s;
    for (size_t i = 0; i < line.size(); i++)
        if (line[i] == ':') s.push_back(i);
    size_t k = s.size();
    record.nom = Between(line, s[1], s[2]);
    record.labelCount = 1;
    record.labels = {line.substr(0, s[1])};
    if (k >= 5) {
        record.x = ReadCoordinate(Between(line, s[2], s[3]));
        record.y = ReadCoordinate(Between(line, s[3], s[4]));
    } else if (k == 4) {
        // Without a fifth ':' the ordinate runs to the end of the line.
        record.x = ReadCoordinate(Between(line, s[2], s[3]));
        record.y = ReadCoordinate(line.substr(s[3] + 1));
    } else {
        record.x = record.y = kNoCoordinate;
    }
    if (k >= 6) {
        record.premier = Between(line, s[4], s[5]);
        record.dernier = line.substr(s[5] + 1);
    } else {
        record.premier = "Heure de premier passage inconnue";
        record.dernier = "Heure de dernier passage inconnue";
    }
}

std::vector<StationRecord> ReadRecords(std::istream& file) {
    std::vector<StationRecord> records;
    int position = 0;
    std::string raw;
    while (std::getline(file, raw)) {
        std::string line = WithoutLineEnd(raw);
        if (IsBlockLine(line)) {
            position = 0;
            continue;
        }
        if (!IsRecord(line)) continue;
        position++;
        size_t first = line.find(':'), second = line.find(':', first + 1);
        std::string label = line.substr(0, second);
        std::string name = line.substr(second + 1, line.find(':', second + 1) - second - 1);
        auto found = std::find_if(records.begin(), records.end(),
                                  [&](const StationRecord& r) { return r.nom == name; });
        if (found != records.end()) {
            found->labels.push_back(label);
            found->positions.push_back(position);
            found->labelCount++;
        } else {
            StationRecord record;
            ParseRecord(line, record);
            record.index = static_cast<int>(records.size());
            record.positions = {position};
            records.push_back(record);
            if (records.size() > static_cast<size_t>(kStationCapacity)) break;
        }
    }
    return records;
}

namespace {

// The file's text as a stream; a file that does not open reads as empty.
std::istringstream NetworkStream(const std::string& fileName, bool* tooLarge = nullptr) {
    std::string text;
    ReadNetworkText(fileName, text, tooLarge);
    return std::istringstream(text);
}

}  // namespace

std::vector<std::string> LoadLineNames(const std::string& fileName) {
    std::istringstream file = NetworkStream(fileName);
    return ReadLineNames(file);
}

std::vector<StationRecord> LoadRecords(const std::string& fileName, bool* tooLarge) {
    std::istringstream file = NetworkStream(fileName, tooLarge);
    return ReadRecords(file);
}

bool HasLabel(const Cell& cell, const std::string& label) {
    return std::any_of(cell.labels.begin(), cell.labels.end(), [&](const LabelText& l) { return *l == label; });
}

namespace {

// The stations that have an occurrence of one label at one position, each
// once, with the number of its occurrences there.
struct Follower {
    int station;
    int occurrences;
};

// Every label and position met in the blocks, numbered, with its label's
// text and the stations met there.
struct Places {
    std::map<std::pair<std::string, int>, int> numbers;
    std::vector<LabelText> texts;
    std::vector<std::vector<Follower>> followers;

    explicit Places(const std::vector<StationRecord>& stations) {
        std::map<std::string, LabelText> shared;   // one text per label, whatever its positions
        for (int j = 0; j < static_cast<int>(stations.size()); j++)
            for (int m = 0; m < stations[j].labelCount; m++) {
                const std::string& label = stations[j].labels[m];
                auto place = numbers.emplace(std::make_pair(label, stations[j].positions[m]),
                                             static_cast<int>(followers.size()));
                if (place.second) {
                    LabelText& text = shared[label];
                    if (!text) text = std::make_shared<const std::string>(label);
                    texts.push_back(text);
                    followers.emplace_back();
                }
                // A station's occurrences come together: it is listed once per place.
                std::vector<Follower>& there = followers[place.first->second];
                if (there.empty() || there.back().station != j) there.push_back({j, 0});
                there.back().occurrences++;
            }
    }

    // The number of a place, or -1 when nothing is there.
    int Find(const std::string& label, int position) const {
        auto found = numbers.find({label, position});
        return found == numbers.end() ? -1 : found->second;
    }
};

}  // namespace

Cells BuildCells(const std::vector<StationRecord>& stations) {
    int n = static_cast<int>(stations.size());
    Cells cells(n);
    const Places places(stations);
    // A cell takes the labels of i in their order, each once for every
    // occurrence of j just after it, up to kCellLabelCapacity. Each station
    // visits a place at most that often: by then every cell it leads to is
    // full, so that a block repeated many times costs in proportion to the
    // file, not to the square of its repeats.
    std::vector<int> uses(places.texts.size(), 0);
    std::vector<int> used;
    for (int i = 0; i < n; i++) {
        const StationRecord& from = stations[i];
        for (int l = 0; l < from.labelCount; l++) {
            int next = places.Find(from.labels[l], from.positions[l] + 1);
            if (next < 0 || uses[next] == kCellLabelCapacity) continue;
            if (uses[next]++ == 0) used.push_back(next);
            for (const Follower& f : places.followers[next]) {
                if (f.station == i) continue;
                Cell& cell = cells.At(i, f.station);
                cell.weight = kLinkWeight;
                int room = kCellLabelCapacity - cell.labelCount;
                cell.labels.insert(cell.labels.end(), std::min(f.occurrences, room), places.texts[next]);
                cell.labelCount = static_cast<int>(cell.labels.size());
            }
        }
        for (int place : used) uses[place] = 0;
        used.clear();
    }
    for (int i = 0; i < n; i++) cells.At(i, i).weight = 0;
    return cells;
}
