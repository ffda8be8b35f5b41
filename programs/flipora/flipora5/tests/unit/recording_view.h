// A game view that writes down what the game shows and plays back presses.
#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game_view.h"

namespace flipora5 {

// Each call from the game becomes one line in log, except square draws, which only raise
// squareDraws so that a full redraw does not add 64 lines.
class RecordingView : public GameView {
public:
    void DrawSquare(int row, int col, int contents) override { ++squareDraws; }
    void DrawHint(int row, int col) override { Log("hint " + Sq(row, col)); }
    void DrawBoard() override { Log("board"); }
    void ShowLabels() override { Log("labels"); }
    void FillIndicator(int colour) override { Log("indicator " + std::to_string(colour)); }
    void RingIndicator() override { Log("ring"); }
    void ShowPass(int colour, bool shown) override {
        Log(std::string(shown ? "pass " : "wipe pass ") + std::to_string(colour));
    }
    void ShowCounts(int w, int b) override { Log("counts " + std::to_string(w) + "-" + std::to_string(b)); }
    void ShowResult(const char* text) override { Log(std::string("result ") + text); }
    void WaitPress(int& x, int& y) override {
        // A game waiting for a press the test did not plan is a test fault.
        if (presses.empty()) throw std::runtime_error("no press left");
        x = presses.front().first;
        y = presses.front().second;
        presses.pop_front();
        // Logged only after the press is handed out, so the log shows how many presses the game
        // actually read.
        Log("press");
    }

    // A press in the middle of a square.
    void PressSquare(int row, int col) { presses.push_back({50 * col + 75, 50 * row + 75}); }
    // Raw pixel coordinates, for presses that must land on grid lines or off the board.
    void PressPixel(int x, int y) { presses.push_back({x, y}); }

    int Count(const std::string& prefix) const { return static_cast<int>(Lines(prefix).size()); }
    // Keeps, in log order, each line that starts with prefix; a line shorter than prefix compares
    // unequal and is skipped.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : log)
            if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
        return found;
    }

    std::vector<std::string> log;
    // Pairs of x and y, read from the front.
    std::deque<std::pair<int, int>> presses;
    int squareDraws = 0;

private:
    static std::string Sq(int row, int col) { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }
    void Log(const std::string& line) { log.push_back(line); }
};

}  // namespace flipora5
