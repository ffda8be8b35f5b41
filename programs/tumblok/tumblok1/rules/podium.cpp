#include "podium.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>

#include "byte_order_mark.h"
#include "link_guard.h"
#include "regular_file.h"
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

static bool ParseEntry(const std::string* words, PodiumEntry& entry) {
    PodiumEntry read{0, 0, 0, words[3]};
    if (!ParseCount(words[0], read.score) || !ParseCount(words[1], read.level) || !ParseCount(words[2], read.rows))
        return false;
    entry = read;
    return true;
}

Podium ReadPodium(std::istream& in, bool* wholly) {
    // The twelve fields, and a thirteenth to know whether anything follows.
    std::string words[13];
    int count = 0;
    SkipByteOrderMark(in);
    // Any white space parts the fields: LF, CR LF and CR line ends read alike.
    while (count < 13 && in >> words[count])
        ++count;
    Podium podium = EmptyPodium();
    int kept = 0;
    for (int i = 0; i < 3 && 4 * i + 4 <= count; ++i)
        if (ParseEntry(words + 4 * i, podium[kept]))
            ++kept;
    if (wholly)
        *wholly = count == 0 || (count == 12 && kept == 3);
    return podium;
}

// Why a file was refused for reading, in a few words.
static std::string RefusalReason(const RegularFileStream& file) {
    switch (file.Refusal()) {
        case FileRefusal::None:
            break;
        case FileRefusal::CannotOpen:
            return std::strerror(file.OpenError());
        case FileRefusal::Folder:
            return std::strerror(EISDIR);
        case FileRefusal::NotAFile:
            return "ce n'est pas un fichier ordinaire";
        case FileRefusal::TooLarge:
            return "ce fichier depasse " + std::to_string(PodiumFileMaxBytes) + " octets";
    }
    return std::string();
}

// Whether anything stands at path: a link that is not followed does,
// whatever it names, as a file that cannot be opened; a link to nothing does not.
static bool StandsThere(const std::string& path) {
    std::string target;
    const int refused = FollowLinks(path, &target);
    return refused == EACCES || (refused == 0 && access(target.c_str(), F_OK) == 0);
}

Podium LoadPodiumFile(const std::string& path, bool* safeToReplace, bool* wholly, std::string* reason) {
    RegularFileStream file(path, PodiumFileMaxBytes);
    bool sound = true;
    Podium podium = file.Refusal() == FileRefusal::None ? ReadPodium(file, &sound) : EmptyPodium();
    // A file that grew past the bound while it was read is refused as well.
    const bool readable = file.Refusal() == FileRefusal::None;
    if (!readable)
        podium = EmptyPodium();
    // Only a regular file, or nothing at all (no file, a link to nothing), is
    // replaced: a folder, a pipe or a device in its place holds no podium,
    // and a file that exists but cannot be opened, or is too large, may hold one.
    if (safeToReplace)
        *safeToReplace = readable || (file.Refusal() == FileRefusal::CannotOpen && !StandsThere(path));
    if (reason)
        *reason = RefusalReason(file);
    if (wholly)
        *wholly = !readable || sound;
    return podium;
}

std::string PodiumBackupPath(const std::string& path) {
    return path + ".bak";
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

bool SavePodiumFile(const std::string& path, const Podium& podium, bool keepOld, std::string* reason) {
    auto fail = [reason](const std::string& why) {
        if (reason)
            *reason = why;
        return false;
    };
    int error = 0;
    if (keepOld) {
        RegularFileStream old(path, PodiumFileMaxBytes);
        const std::string bytes{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
        if (old.Refusal() != FileRefusal::None)
            return fail(path + ": " + RefusalReason(old));
        if (!ReplaceCopyAtomically(PodiumBackupPath(path), bytes, old.Permissions(), &error))
            return fail(PodiumBackupPath(path) + ": " + std::strerror(error));
    }
    if (!ReplaceFileAtomically(path, PodiumFileText(podium), &error))
        return fail(std::strerror(error));
    return true;
}
