// A game view that writes down what the game shows and plays back presses.
#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game_view.h"

namespace flipora2 {

class RecordingView : public GameView {
public:
    void ShowTurn(int colour) override { ++turnIndicatorDraws; lastTurn = colour; }
    void DrawDisc(int row, int col, int colour) override {
        Log("disc " + std::to_string(row) + "," + std::to_string(col) + "=" + std::to_string(colour));
    }
    void ShowScores(int b, int w) override { Log("scores " + std::to_string(b) + "-" + std::to_string(w)); }
    void ShowPass(int colour) override { Log("pass " + std::to_string(colour)); }
    void WipePass() override { Log("wipe"); }
    void BeginBatch() override { Log("begin"); ++depth; }
    void EndBatch() override { Log("end"); --depth; }
    void ShowResult(int b, int w) override { Log("result " + std::to_string(b) + "-" + std::to_string(w)); }
    void WaitPress(int& x, int& y) override {
        // A game waiting for a press the test did not plan is a test fault.
        if (presses.empty()) throw std::runtime_error("no press left");
        x = presses.front().first;
        y = presses.front().second;
        presses.pop_front();
        Log("press");
    }

    // A press in the middle of a square.
    void PressSquare(int row, int col) { presses.push_back({64 * col - 32, 64 * row - 32}); }
    void PressPixel(int x, int y) { presses.push_back({x, y}); }

    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : log)
            if (line.compare(0, prefix.size(), prefix) == 0) ++n;
        return n;
    }

    std::vector<std::string> log;
    std::deque<std::pair<int, int>> presses;
    long long turnIndicatorDraws = 0;
    int lastTurn = 0;
    int depth = 0;

private:
    void Log(const std::string& line) { log.push_back(line); }
};

}  // namespace flipora2
