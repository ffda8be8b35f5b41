#include "podium.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "replace_file.h"

const char* const EmptyPlaceName = "-";

PodiumEntry EmptyEntry() {
    return PodiumEntry{0, 0, 0, EmptyPlaceName};
}

Podium EmptyPodium() {
    return Podium{EmptyEntry(), EmptyEntry(), EmptyEntry()};
}

// A whole number from 0 up written with digits only; false for anything else.
static bool ParseCount(const std::string& word, int& value) {
    if (word.empty() || word.size() > 10)
        return false;
    for (char c : word)
        if (c < '0' || c > '9')
            return false;
    long long v = std::strtoll(word.c_str(), nullptr, 10);
    if (v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

static bool ReadEntry(std::istream& in, PodiumEntry& entry) {
    std::string score, level, rows, name;
    if (!(in >> score >> level >> rows >> name))
        return false;
    PodiumEntry read{0, 0, 0, name};
    if (!ParseCount(score, read.score) || !ParseCount(level, read.level) || !ParseCount(rows, read.rows))
        return false;
    entry = read;
    return true;
}

Podium ReadPodium(std::istream& in) {
    Podium podium = EmptyPodium();
    for (PodiumEntry& entry : podium)
        if (!ReadEntry(in, entry))
            break;
    return podium;
}

Podium LoadPodiumFile(const std::string& path, bool* safeToReplace) {
    std::ifstream file(path);
    if (safeToReplace)
        *safeToReplace = file.is_open() || access(path.c_str(), F_OK) != 0;
    if (!file)
        return EmptyPodium();
    return ReadPodium(file);
}

int EntryRank(const Podium& podium, int score) {
    for (int rank = 1; rank <= 3; ++rank)
        if (score > podium[rank - 1].score)
            return rank;
    return 0;
}

void EnterPodium(Podium& podium, int rank, const PodiumEntry& entry) {
    if (rank < 1 || rank > 3)
        return;
    for (int i = 2; i >= rank; --i)
        podium[i] = podium[i - 1];
    podium[rank - 1] = entry;
}

std::string CongratulationText(int rank) {
    if (rank == 1)
        return "Félicitations, vous êtes dans le Top 3! Entrez votre nom.";
    return "Felicitations, vous etes dans le Top 3! Entrez votre nom.";
}

std::string PodiumListing(const Podium& podium) {
    // The titles' trailing blanks line the names up.
    static const char* const titles[3] = {"Tumblok d'Or:      ", "Tumblok d'Argent:  ", "Tumblok de Bronze: "};
    std::ostringstream out;
    out << "Podium des hiscores:\n";
    for (int i = 0; i < 3; ++i) {
        const PodiumEntry& e = podium[i];
        out << titles[i] << e.name << "  Score:" << e.score << "   Niveau:" << e.level << "   Lignes:" << e.rows
            << "\n";
    }
    return out.str();
}

std::string PodiumFileText(const Podium& podium) {
    std::ostringstream out;
    for (int i = 0; i < 3; ++i) {
        const PodiumEntry& e = podium[i];
        if (i > 0)
            out << ' ';
        out << e.score << ' ' << e.level << ' ' << e.rows << ' ' << e.name;
    }
    return out.str();
}

bool SavePodiumFile(const std::string& path, const Podium& podium) {
    return ReplaceFileAtomically(path, PodiumFileText(podium));
}
