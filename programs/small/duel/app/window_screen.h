// The duel's screen in a Vantor window.
#pragma once
#include "duel_game.h"

// Each override forwards to a single Vantor call with its Paint converted, so the rules code never
// includes the window library.
class WindowScreen : public DuelScreen {
public:
    void Clear() override;
    void FillDisc(int x, int y, int w, int h, Paint colour) override;
    void Line(int x1, int y1, int x2, int y2, Paint colour) override;
    void Text(int x, int y, const char* text, Paint colour) override;
    void BeginFrame() override;
    void EndFrame() override;
    void Pause(int ms) override;
    void WaitClick(int& x, int& y) override;
};
