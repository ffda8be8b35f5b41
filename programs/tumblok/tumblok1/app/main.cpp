// tumblok1: pieces of four cells fall in a well; full rows go and score; the
// three best games are kept in "hiscore.txt".
#include <Vantor.h>

#include <ctime>
#include <iostream>

#include "console_answers.h"
#include "play.h"
#include "podium.h"
#include "screen.h"

namespace {

const char* const HighScoreFile = "hiscore.txt";

void AskStartChoices(int& startRows, int& startLevel) {
    std::cout << "Bonjour, bienvenue a Tumblok!" << std::endl;
    std::cout << "Choisissez le nombre de lignes avec lesquelles vous voulez commencer (0-10)" << std::endl;
    std::cout << "(par defaut vous commencerez avec aucune ligne)" << std::endl;
    startRows = ReadStartAnswer(std::cin);
    std::cout << "Choisissez le niveau (0-9)" << std::endl;
    std::cout << "(par defaut vous commencerez avec niveau 0)" << std::endl;
    startLevel = ReadStartAnswer(std::cin);
}

// Enters the game on the podium if it beats a place, prints the podium and
// saves it (the file is rewritten even when nothing changed).
void RecordOnPodium(const GameResult& game) {
    bool safeToReplace = true, wholly = true;
    std::string unread;
    Podium podium = LoadPodiumFile(HighScoreFile, &safeToReplace, &wholly, &unread);
    int rank = EntryRank(podium, game.score);
    if (rank) {
        std::cout << CongratulationText(rank) << std::endl;
        std::string name = ReadPlayerName(std::cin);
        EnterPodium(podium, rank, PodiumEntry{game.score, game.shownLevel, game.line, name});
    }
    std::cout << PodiumListing(podium) << std::flush;
    std::string unsaved;
    if (!safeToReplace)
        std::cerr << "Impossible de lire " << HighScoreFile << ": le podium n'y est pas enregistre (" << unread << ")"
                  << std::endl;
    else if (!SavePodiumFile(HighScoreFile, podium, !wholly, &unsaved))
        std::cerr << "Impossible d'enregistrer le podium dans " << HighScoreFile << ": " << unsaved << std::endl;
    else if (!wholly)
        std::cerr << HighScoreFile << " etait abime : l'ancien fichier est garde dans "
                  << PodiumBackupPath(HighScoreFile) << std::endl;
}

}  // namespace

int main() {
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    int startRows = 0, startLevel = 0;
    AskStartChoices(startRows, startLevel);

    Well well;
    BuildEmptyWell(well);
    PrefillRows(well, startRows, RandomNumber);

    OpenWindow(WindowWidth, WindowHeight);
    DrawWell(well);
    DrawLabels();

    GameResult game = PlayGame(well, startLevel);
    DrawFarewell(game.score);
    RecordOnPodium(game);

    TerminateVantor(true);
    return 0;
}
