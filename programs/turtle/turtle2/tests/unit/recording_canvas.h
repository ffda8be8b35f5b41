// A canvas that records what the turtle asks it to draw, for tests: no window, no sleeping.
#pragma once
#include <string>
#include <vector>

#include "turtle.h"

struct RecordedLine {
    int x1, y1, x2, y2;
    TurtleColour colour;
};

class RecordingCanvas : public TurtleCanvas {
public:
    std::vector<std::string> log;  // "line x1 y1 x2 y2", "put x y", "pause ms", "clear"
    std::vector<RecordedLine> lines;
    std::vector<std::pair<int, int>> puts;
    int pauses = 0;

    void DrawLine(int x1, int y1, int x2, int y2, TurtleColour colour) override {
        lines.push_back({x1, y1, x2, y2, colour});
        log.push_back("line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                      std::to_string(y2));
    }
    void PutPicture(int x, int y) override {
        puts.emplace_back(x, y);
        log.push_back("put " + std::to_string(x) + " " + std::to_string(y));
    }
    void Pause(int ms) override {
        ++pauses;
        log.push_back("pause " + std::to_string(ms));
    }
    void Clear() override { log.push_back("clear"); }
};
