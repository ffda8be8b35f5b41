// A screen that records what the turtle asks it to draw, for tests.
#pragma once
#include <string>
#include <vector>

#include "turtle.h"

struct RecordedLine {
    int x1, y1, x2, y2;
    TurtleColour colour;
    int penWidth;
};

class RecordingScreen : public TurtleScreen {
public:
    // Pictures are wider than high so that a mix-up of the two shows.
    static const int kPictureWidth = 25;
    static const int kPictureHeight = 21;

    std::vector<std::string> loadedNames;
    std::vector<std::string> log;  // "put i x y", "line x1 y1 x2 y2", "clear", "click", "pause ms"
    std::vector<RecordedLine> lines;
    int pausedMs = 0;
    int pauseCount = 0;

    void LoadPicture(int index, const std::string& fileName, int& width, int& height) override {
        loadedNames.push_back(fileName);
        width = kPictureWidth;
        height = kPictureHeight;
    }
    void PutPicture(int index, int x, int y) override {
        log.push_back("put " + std::to_string(index) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void DrawLine(int x1, int y1, int x2, int y2, TurtleColour colour, int penWidth) override {
        lines.push_back({x1, y1, x2, y2, colour, penWidth});
        log.push_back("line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                      std::to_string(y2));
    }
    void Clear() override { log.push_back("clear"); }
    void WaitClick() override { log.push_back("click"); }
    void Pause(int ms) override {
        pausedMs += ms;
        ++pauseCount;
    }

    // The log entries that start with the given kind ("line", "put", ...).
    std::vector<std::string> Entries(const std::string& kind) const {
        std::vector<std::string> found;
        for (const std::string& entry : log)
            if (entry.compare(0, kind.size(), kind) == 0) found.push_back(entry);
        return found;
    }
    void Forget() {
        log.clear();
        lines.clear();
        pausedMs = pauseCount = 0;
    }
};
