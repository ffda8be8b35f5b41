/*
 * Plays whole games: levels follow one another on one plan until the player's lives run out,
 * Escape is pressed or the game stalls. Each level begins with StartLevel, which makes three
 * copies of the plan, creates fresh agents and resets the placement. Then ticks repeat until no
 * pellets are left or no life remains. Each tick runs the Escape check, a player half-step and a
 * ghost half-step, then the stall check. Every half-step ends with collision handling and a redraw
 * through the host. The two PlayGame entry points set up the settings and the agent makers, then
 * hand the game to Game.
 */
#include "engine.h"

#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "factories.h"
#include "move_rules.h"
#include "placement.h"

namespace {

// Points for the n-th ghost eaten under one vitamin (n from 0): 200 << n. A
// player camping at the house door eats dozens; the shift stops where 200 << n
// would no longer fit in the 64-bit score, and the score stops at its largest
// value instead of wrapping round.
constexpr int MaxEatenShift = 55;
constexpr int FirstGhostPoints = 200;
constexpr int PelletPoints = 10;
constexpr int VitaminPoints = 50;
constexpr int LevelPoints = 500;

class Game {
public:
    // The output stream is fetched from the host once and used for every message of the game.
    Game(const Plan& plan, const GameSettings& settings, const AgentMakers& makers, GameHost& host)
        : plan_(plan), settings_(settings), makers_(makers), host_(host), out_(host.Output()) {}

    // Returns false when the game could not start.
    bool Play(long long& score, int& levels);

private:
    bool StartLevel();
    void PlayerHalfStep();
    void GhostHalfStep();
    void Collisions();
    void EatGhost(int k);
    void KillPlayer();
    void EndLevel();
    void Draw();
    void CheckEscape();
    bool Stalled();
    void AddPoints(long long points);

    Plan plan_;
    GameSettings settings_;
    const AgentMakers& makers_;
    GameHost& host_;
    std::ostream& out_;

    // Refreshed for each level: playerPlan_ is given to the player agents, ghostPlan_ (with
    // vitamins shown as pellets) to the ghost agents, and live_ is the field that moves and eating
    // change.
    Plan playerPlan_{}, ghostPlan_{}, live_{};
    std::unique_ptr<Gobbix> player_;
    std::unique_ptr<Fantome> ghosts_[4];
    Position playerPos_, playerStart_;
    Position ghostPos_[4];
    int lives_ = StartLives, levels_ = 0;
    long long score_ = 0;
    // Ticks since the score or the pellet count last changed, and their values then.
    long long stillTicks_ = 0, stillScore_ = -1;
    // The -1 values differ from any real count, so the first Stalled call always records the
    // current values.
    int stillPellets_ = -1;
    // gobbixAge_ counts half-steps since the current player agent appeared, vitaAge_ counts
    // half-steps since the last vitamin was taken, and eaten_ counts ghosts eaten under that
    // vitamin.
    int gobbixAge_ = 0, vitaAge_ = 0, vitamin_ = 0, eaten_ = 0, pellets_ = 0;
    View playerView_{}, ghostView_{};
};

bool Game::Play(long long& score, int& levels) {
    // When no fixed placement is found, the whole game falls back to random placement before the
    // plan is checked.
    if (!settings_.randomPlacement && !FindFixedPlacement(plan_, playerStart_)) settings_.randomPlacement = true;
    std::string why;
    if (!CheckPlayablePlan(plan_, settings_.randomPlacement, &why)) {
        out_ << "Partie impossible : " << why << std::endl;
        return false;
    }
    // A level ends when its pellets are gone or the last life is lost; the outer loop then starts
    // another level only if lives remain.
    do {
        if (!StartLevel()) return false;
        while (lives_ >= 0 && pellets_ > 0) {
            CheckEscape();
            PlayerHalfStep();
            GhostHalfStep();
            // The results are copied out on every tick, so after Escape throws, the caller still
            // holds the score and level count reached.
            score = score_;
            levels = levels_;
            if (Stalled()) {
                out_ << "Partie arretee : ni le score ni le nombre de gommes n'ont change depuis "
                     << settings_.stalledTicks << " tours" << std::endl;
                // Setting lives to -1 ends the inner loop and also the outer one after EndLevel.
                lives_ = -1;
            }
        }
        EndLevel();
        score = score_;
        levels = levels_;
    } while (lives_ >= 0);

    if (settings_.verbose) out_ << "\n";
    out_ << "GAME OVER !!!!!!!!!!!!!!!\n";
    if (settings_.verbose) out_ << "\n";
    out_ << "Nombre de tableaux termines : " << levels_ << "\n";
    out_ << "SCORE FINAL : " << score_ << "\n";
    if (settings_.verbose) out_ << "\n";
    out_.flush();
    return true;
}

bool Game::StartLevel() {
    // With random placement, every level gets a new placement, not only the first.
    if (settings_.randomPlacement) PlaceAtRandom(plan_, playerStart_);
    playerPlan_ = plan_;
    ghostPlan_ = plan_;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (ghostPlan_[x][y] == Vitamine) ghostPlan_[x][y] = Gomme;
    live_ = plan_;

    player_.reset(makers_.player ? makers_.player() : nullptr);
    for (auto& ghost : ghosts_) ghost.reset(makers_.ghost ? makers_.ghost() : nullptr);
    // A missing maker, or a maker that returns null, stops the game; this can happen at the start
    // of any level.
    if (!player_ || !ghosts_[0] || !ghosts_[1] || !ghosts_[2] || !ghosts_[3]) {
        out_ << "Partie impossible : version de strategie inconnue" << std::endl;
        return false;
    }
    player_->Init(playerPlan_);
    playerPos_ = playerStart_;
    for (int k = 0; k < 4; ++k) {
        ghostPos_[k] = FantomeStarts[k];
        ghosts_[k]->Init(ghostPlan_);
    }
    gobbixAge_ = 0;
    vitaAge_ = 0;
    vitamin_ = 0;
    eaten_ = 0;
    pellets_ = CountPellets(live_);
    Draw();
    return true;
}

bool Game::Stalled() {
    // Either value changing restarts the count. Otherwise the count grows by one per call, so with
    // 120000 stalled ticks the 120000th unchanged tick returns true.
    if (score_ != stillScore_ || pellets_ != stillPellets_) {
        stillScore_ = score_;
        stillPellets_ = pellets_;
        stillTicks_ = 0;
        return false;
    }
    return ++stillTicks_ >= settings_.stalledTicks;
}

// Saturates rather than wrapping: a score 5 below the maximum plus 10 points gives the maximum.
void Game::AddPoints(long long points) {
    score_ = points > std::numeric_limits<long long>::max() - score_ ? std::numeric_limits<long long>::max()
                                                                      : score_ + points;
}

void Game::CheckEscape() {
    if (host_.EscapePressed()) {
        out_ << "Aborting ..." << std::flush;
        throw GameAborted;
    }
}

void Game::PlayerHalfStep() {
    ++gobbixAge_;
    ++vitaAge_;
    // vitaAge_ is 0 when a vitamin is taken, so the vitamin lasts for half-steps 1..35 and ends at
    // 36.
    if (vitamin_ == 1 && vitaAge_ > VitaminLength) {
        vitamin_ = 0;
        if (settings_.verbose) out_ << "Fin de la vitamine\n";
    }
    BuildView(playerView_, playerPos_, live_, playerPos_, ghostPos_, false);
    Position wish = player_->Play(playerPos_.x, playerPos_.y, vitamin_, playerView_);
    playerPos_ = JudgeGobbixMove(live_, playerPos_, wish);

    // Collisions are handled before eating, so after a death the eating check applies to the
    // player's start cell.
    Collisions();

    // A reference into live_, so setting it to Rien removes the pellet from the field.
    int& cell = live_[playerPos_.x][playerPos_.y];
    if (cell == Gomme) {
        cell = Rien;
        AddPoints(PelletPoints);
        --pellets_;
        if (settings_.verbose) out_ << "Gomme (" << pellets_ << ")\n";
    }
    // A Gomme cell has already become Rien, so a single cell can never count for both branches.
    // Vitamins also count down pellets_.
    if (cell == Vitamine) {
        if (settings_.verbose) out_ << "Prise d'une vitamine\n";
        cell = Rien;
        AddPoints(VitaminPoints);
        --pellets_;
        vitamin_ = 1;
        vitaAge_ = 0;
        // Each new vitamin restarts its duration and the ghost count, so the next ghost eaten is
        // worth 200 again.
        eaten_ = 0;
    }
    Draw();
}

void Game::GhostHalfStep() {
    // During a vitamin, the ghosts skip every half-step with an even vitaAge_, so they move half
    // as often.
    if (vitamin_ == 1 && vitaAge_ % 2 == 0) {
        if (settings_.verbose) out_ << "Les fantomes ne jouent pas : vitaAge=" << vitaAge_ << "\n";
        return;
    }
    for (int k = 0; k < 4; ++k) {
        // ghostPos_ is updated as the loop goes, so each ghost's view shows where the ghosts
        // before it have just moved.
        BuildView(ghostView_, ghostPos_[k], live_, playerPos_, ghostPos_, true);
        Position wish = ghosts_[k]->Play(ghostPos_[k].x, ghostPos_[k].y, vitamin_, ghostView_);
        ghostPos_[k] = JudgeFantomeMove(live_, ghostPos_[k], wish);
    }
    Collisions();
    Draw();
}

// Ghosts on the player's cell are handled in index order. After a kill the player is back at its
// start and gobbixAge_ is 0, so in the same pass a ghost that still shares the cell meets an
// immune player and costs no further life.
void Game::Collisions() {
    for (int k = 0; k < 4; ++k) {
        if (ghostPos_[k] != playerPos_) continue;
        if (settings_.verbose) out_ << "Collision - ";
        if (vitamin_ == 1) {
            EatGhost(k);
        } else if (gobbixAge_ > ImmunityAge) {
            KillPlayer();
        } else if (settings_.verbose) {
            out_ << "Immunite : gobbixAge=" << gobbixAge_ << "\n";
        }
    }
}

void Game::EatGhost(int k) {
    // For example, the first ghost is worth 200, the second 400 and the fourth 1600.
    long long points = static_cast<long long>(FirstGhostPoints) << (eaten_ < MaxEatenShift ? eaten_ : MaxEatenShift);
    AddPoints(points);
    if (settings_.verbose)
        out_ << "Un fantome se fait manger ! numero : " << eaten_ + 1 << " points : " << points << "\n";
    ++eaten_;
    // The eaten ghost is replaced by a fresh agent that starts again at its own start cell.
    ghosts_[k]->End();
    ghosts_[k].reset(makers_.ghost());
    ghosts_[k]->Init(ghostPlan_);
    ghostPos_[k] = FantomeStarts[k];
    Draw();
}

// Lives count down from StartLives; reaching -1 ends the game. Resetting gobbixAge_ restarts the
// new player's immunity.
void Game::KillPlayer() {
    if (settings_.verbose) out_ << "Gobbix meurt\n";
    player_->End();
    player_.reset(makers_.player());
    player_->Init(playerPlan_);
    playerPos_ = playerStart_;
    --lives_;
    gobbixAge_ = 0;
    Draw();
}

// Runs after every level, including the one where the last life is lost; the level points and
// count are added only when every pellet was eaten.
void Game::EndLevel() {
    player_->End();
    player_.reset();
    for (auto& ghost : ghosts_) {
        ghost->End();
        ghost.reset();
    }
    if (pellets_ == 0) {
        AddPoints(LevelPoints);
        ++levels_;
        if (settings_.verbose) out_ << "Fin du tableau !!!\n";
    }
    out_ << "Nouveau tableau !!!\n";
}

void Game::Draw() {
    // Without display the host is never called, so the delay never applies.
    if (!settings_.display) return;
    FieldState state;
    state.plan = &live_;
    state.player = playerPos_;
    for (int k = 0; k < 4; ++k) state.ghosts[k] = ghostPos_[k];
    state.lives = lives_;
    state.score = score_;
    state.levels = levels_;
    state.vitamin = vitamin_;
    state.gobbixAge = gobbixAge_;
    state.delay = settings_.delay;
    host_.DrawField(state);
}

}  // namespace

int PlayGame(long long& score, int& levels, const Plan& plan, const GameSettings& settings, const AgentMakers& makers,
             GameHost& host) {
    score = 0;
    levels = 0;
    Game game(plan, settings, makers, host);
    return game.Play(score, levels) ? 0 : -1;
}

int PlayGame(long long& score, int& levels, const char* planFile, bool randomPlacement, bool display, bool verbose,
             int delay, int playerVersion, int ghostVersion, GameHost& host) {
    score = 0;
    levels = 0;
    Plan plan;
    std::string why;
    if (!ReadPlan(plan, planFile, &why)) {
        host.Output() << "Partie impossible : " << why << std::endl;
        return -1;
    }
    GameSettings settings;
    settings.randomPlacement = randomPlacement;
    settings.display = display;
    settings.verbose = verbose;
    settings.delay = delay;
    AgentMakers makers;
    makers.player = [playerVersion]() { return CreateGobbix(playerVersion); };
    makers.ghost = [ghostVersion]() { return CreateFantome(ghostVersion); };
    return PlayGame(score, levels, plan, settings, makers, host);
}
