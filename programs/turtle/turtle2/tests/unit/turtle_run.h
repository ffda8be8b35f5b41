// Runs a word list on a turtle drawing into a RecordingCanvas and keeps what it prints.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "interpreter.h"
#include "recording_canvas.h"

const std::string kErrorLine = "Erreur dans le commande!!\n";
const std::string kOutsideLine = "Fenetre trop petite!!!\n";
const std::string kDrawingEnd = "\nFIN DE DESSIN\n";

inline Words SplitWords(const std::string& text) {
    std::istringstream in(text);
    Words words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

struct TurtleRun {
    RecordingCanvas canvas;
    Turtle turtle{canvas};
    std::string printed;

    TurtleRun() = default;
    explicit TurtleRun(const std::string& text) { Run(text); }
    explicit TurtleRun(const Words& words) { Run(words); }
    TurtleRun(const TurtleRun&) = delete;
    TurtleRun& operator=(const TurtleRun&) = delete;

    void Run(const Words& words) {
        std::ostringstream out;
        RunProgram(words, turtle, out);
        printed = out.str();
    }
    void Run(const std::string& text) { Run(SplitWords(text)); }

    // What the run printed before its closing end of line and "FIN DE DESSIN".
    std::string Messages() const {
        const std::size_t n = std::min(printed.size(), kDrawingEnd.size());
        EXPECT_EQ(printed.substr(printed.size() - n), kDrawingEnd) << printed;
        return printed.substr(0, printed.size() - n);
    }

    // The heading reduced to 0..360.
    double Heading360() const {
        const double h = std::fmod(turtle.Heading(), 360.0);
        return h < 0 ? h + 360.0 : h;
    }

    int Steps() const { return static_cast<int>(canvas.lines.size()); }
};
