// The podium of the three best games and its text file.
#pragma once
#include <array>
#include <istream>
#include <string>

struct PodiumEntry {
    int score;
    int level;
    int rows;
    std::string name;  // one word, so the file reads back as written
};

// Rank 1 (the best) first.
typedef std::array<PodiumEntry, 3> Podium;

// The name an empty place on the podium shows.
extern const char* const EmptyPlaceName;

// A place nobody holds yet: any finished game beats it.
PodiumEntry EmptyEntry();
Podium EmptyPodium();

// The largest podium file read: three entries the game writes take well under
// a kilobyte (a name is at most one console line), and this leaves room for
// any spacing a hand-edited file may hold.
const long PodiumFileMaxBytes = 16 * 1024;

// Reads the twelve fields "s1 n1 l1 j1 s2 n2 l2 j2 s3 n3 l3 j3" (score, level,
// rows, name per rank) separated by any white space, past a UTF-8 byte-order
// mark at the start. An entry that is not sound (a score, level or row count
// that is not a whole number from 0 up) is skipped and the sound ones after it
// move up; reading stops at a short entry, and the places left are empty.
// wholly (when given) tells whether the text was nothing but three sound
// entries, or empty: anything else would be lost by writing the podium over it.
Podium ReadPodium(std::istream& in, bool* wholly = nullptr);

// The podium of a file; a missing or unreadable file gives an empty podium.
// Only a regular file is read: a folder, a named pipe, a device or a link to
// one is refused at once, without waiting on it or reading it, and so is a
// file larger than PodiumFileMaxBytes, before any of it is read. Another
// user's link in a sticky folder anyone may write, as /tmp, is a file that
// cannot be opened (link_guard.h), whatever it names.
// safeToReplace (when given) is false for a file that exists but cannot be
// opened or is refused, and for anything in the file's place that is not a
// regular file: writing the podium over it would lose what it holds.
// wholly (when given) is false for a file that exists and was not wholly sound.
// reason (when given) says in a few words why the file was not read, or is
// empty when it was.
Podium LoadPodiumFile(const std::string& path, bool* safeToReplace = nullptr, bool* wholly = nullptr,
                      std::string* reason = nullptr);

// Where the old file is kept before a podium is written over a file that was
// not wholly sound.
std::string PodiumBackupPath(const std::string& path);

// The rank (1..3) a score enters, or 0. A score must beat an entry strictly.
int EntryRank(const Podium& podium, int score);

// Puts the entry at rank 1..3; those from that rank down move one lower and
// the old third place drops off.
void EnterPodium(Podium& podium, int rank, const PodiumEntry& entry);

// What the console says to a player who enters at this rank.
std::string CongratulationText(int rank);

// "Podium des hiscores:" and one line per rank, as printed on the console.
std::string PodiumListing(const Podium& podium);

// The file's bytes: the twelve fields separated by single blanks, no end of line.
std::string PodiumFileText(const Podium& podium);

// Writes the podium to the file, replacing it whole or not at all; with
// keepOld, the old file's bytes are first kept in PodiumBackupPath(path),
// which gets the old file's permission bits: it shows no more than it did.
// Returns false (and leaves the old file) when it cannot be written; reason
// (when given) then says why: the system's text for the failure, after the
// name of the backup or of the old file when the failure was theirs.
bool SavePodiumFile(const std::string& path, const Podium& podium, bool keepOld = false,
                    std::string* reason = nullptr);
