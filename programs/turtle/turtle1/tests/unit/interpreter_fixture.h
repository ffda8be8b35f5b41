// Runs small command texts on a turtle drawing into a RecordingScreen, with a
// random source the test controls.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "arguments.h"
#include "blocks.h"
#include "command_error.h"
#include "interpreter.h"
#include "recording_screen.h"

class Turtle1Interpreter : public ::testing::Test {
protected:
    RecordingScreen screen;
    Turtle turtle{screen, {150.0, 300.0}, -90, true, 1, true, kTurtleGreen};
    ProcedureTable procedures;
    std::deque<int> randomNumbers;  // what the random source gives next
    std::vector<unsigned> seeds;

    void SetUp() override {
        TheLoopCounters() = LoopCounters();
        SetRandomSource(
            [this] {
                int r = randomNumbers.empty() ? 0 : randomNumbers.front();
                if (!randomNumbers.empty()) randomNumbers.pop_front();
                return r;
            },
            [this](unsigned seed) { seeds.push_back(seed); });
        turtle.Hide();  // keeps the log to the lines unless a test shows the turtle
    }

    void Run(const std::vector<std::string>& lines) { RunProgramText(turtle, lines, kFileSpeed, procedures); }
    void Run(const std::string& line) { Run(std::vector<std::string>{line}); }

    // The message and exit code the text stops with ("" when it runs to its end).
    std::string StopMessage(const std::vector<std::string>& lines, int* exitCode = nullptr) {
        try {
            Run(lines);
        } catch (const CommandError& error) {
            if (exitCode) *exitCode = error.ExitCode();
            return error.what();
        }
        return "";
    }
    std::string StopMessage(const std::string& line, int* exitCode = nullptr) {
        return StopMessage(std::vector<std::string>{line}, exitCode);
    }

    // Lengths of the vertical lines drawn, in pixels (the turtle points up).
    std::vector<int> VerticalSteps() const {
        std::vector<int> steps;
        for (const RecordedLine& line : screen.lines) steps.push_back(line.y1 - line.y2);
        return steps;
    }
};
