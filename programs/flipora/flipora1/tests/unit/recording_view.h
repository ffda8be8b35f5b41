// A game view that writes down what the game shows and plays back presses.
#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "game_view.h"

namespace flipora1 {

// Most GameView callbacks append a text line to log; DrawTurnIndicator keeps only the last colour
// in indicator and EraseHint only counts calls in erasedHints, so neither adds a line.
class RecordingView : public GameView {
public:
    struct Press {
        int x, y, button;
    };

    void DrawDisc(int colour, int x, int y) override { Log("disc " + Sq(x, y) + "=" + std::to_string(colour)); }
    void DrawTurnIndicator(int colour) override { indicator = colour; }
    void ShowPlayerLabel() override { Log("player label"); }
    void ShowCountLabels() override { Log("count labels"); }
    void DrawHint(int x, int y, int mover) override { Log("hint " + Sq(x, y) + " for " + std::to_string(mover)); }
    void EraseHint(int x, int y) override { ++erasedHints; }
    void ShowCounts(int w, int b) override { Log("counts " + std::to_string(w) + "-" + std::to_string(b)); }
    void ShowMessage(const char* text) override { Log(std::string("message ") + text); }
    void ShowResult(const char* text) override { Log(std::string("result ") + text); }
    void RefusePress() override { Log("refused"); }
    // Hands out the queued presses first in, first out, writing the pixel through px and py,
    // logging "press" and returning the press's button.
    int WaitPress(int& px, int& py) override {
        // A game waiting for a press the test did not plan is a test fault.
        if (presses.empty()) throw std::runtime_error("no press left");
        const Press p = presses.front();
        presses.pop_front();
        px = p.x;
        py = p.y;
        Log("press");
        return p.button;
    }

    // A left press in the middle of a square.
    void PressSquare(int x, int y) { presses.push_back({60 * x + 30, 60 * y + 30, 1}); }
    // Queues a raw pixel press, for example one off the board; button defaults to 1, the same
    // value PressSquare queues.
    void PressPixel(int px, int py, int button = 1) { presses.push_back({px, py, button}); }

    // compare(0, prefix.size(), prefix) is zero only when the line starts with prefix, so "disc"
    // matches "disc (3,3)=1"; an empty prefix matches every line.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : log)
            if (line.compare(0, prefix.size(), prefix) == 0) ++n;
        return n;
    }
    // Same prefix match as Count, but keeps the matching lines in the order they were logged, so
    // tests can check the drawing order.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : log)
            if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
        return found;
    }

    std::vector<std::string> log;
    std::deque<Press> presses;
    int indicator = 0;
    int erasedHints = 0;

private:
    // Formats a square as "(x,y)": x 3, y 4 gives "(3,4)".
    static std::string Sq(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
    void Log(const std::string& line) { log.push_back(line); }
};

}  // namespace flipora1
