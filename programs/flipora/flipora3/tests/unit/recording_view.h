// A game view that writes down what the game shows and plays back presses.
#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game_view.h"

namespace flipora3 {

class RecordingView : public GameView {
public:
    void DrawBoard(const Board& board) override { Log("board"); }
    void ShowCounts(int w, int b) override { Log("counts " + std::to_string(w) + "-" + std::to_string(b)); }
    void ShowTurn(int colour) override { Log("turn " + std::to_string(colour)); }
    void ShowGameOver() override { Log("game over"); }
    void AskPlayerCount() override { Log("ask"); }
    void WaitPress(int& px, int& py) override {
        // A game waiting for a press the test did not plan is a test fault.
        if (presses.empty()) throw std::runtime_error("no press left");
        px = presses.front().first;
        py = presses.front().second;
        presses.pop_front();
        Log("press");
    }

    // A press in the middle of a square.
    void PressSquare(int x, int y) { presses.push_back({64 * x + 32, 64 * y + 32}); }
    void PressPixel(int px, int py) { presses.push_back({px, py}); }

    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : log)
            if (l == line) ++n;
        return n;
    }

    std::vector<std::string> log;
    std::deque<std::pair<int, int>> presses;

private:
    void Log(const std::string& line) { log.push_back(line); }
};

}  // namespace flipora3
