// A game view that writes down what the game shows and says, and plays back
// presses.
#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game_view.h"

namespace flipora4 {

class RecordingView : public GameView {
public:
    void DrawBoard() override { Log("board"); }
    void DrawDiscs(const GameState& state) override { Log("discs " + std::to_string(state.counts[2])); }
    void DrawHints(const MoveList& list, bool shown) override {
        std::string line = shown ? "red dots" : "green dots";
        for (int i = 0; i < list.count; ++i)
            line += " " + std::to_string(list.squares[i].x) + "," + std::to_string(list.squares[i].y);
        Log(line);
    }
    void FillIndicator(char colour) override { Log(colour == WhiteDisc ? "indicator white" : "indicator black"); }
    void BeginBatch() override { Log("begin"); }
    void EndBatch() override { Log("end"); }
    void WaitPress(int& px, int& py) override {
        // A game waiting for a press the test did not plan ends the test's game.
        if (presses.empty()) throw std::runtime_error("no press left");
        px = presses.front().first;
        py = presses.front().second;
        presses.pop_front();
        Log("press");
    }
    void Say(const std::string& text) override {
        Log("say " + text);
        console += text;
    }

    // A press in the middle of a square.
    void PressSquare(int x, int y) { presses.push_back({50 * x + 25, 50 * y + 25}); }
    void PressPixel(int px, int py) { presses.push_back({px, py}); }

    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : log)
            if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
        return found;
    }

    std::vector<std::string> log;
    std::deque<std::pair<int, int>> presses;
    std::string console;

private:
    void Log(const std::string& line) { log.push_back(line); }
};

}  // namespace flipora4
