// fractal: three recursive figures in turn, a click between them.
#include <Vantor.h>

#include "drawings.h"

namespace {

// Hands the figure a sink that draws each segment straight to the window in one colour, with the
// segment's own pen width.
void DrawFigure(void (*figure)(const SegmentSink&), const Color& colour) {
    figure([&](const Segment& s) { DrawLine(s.x1, s.y1, s.x2, s.y2, colour, s.width); });
}

void ShowPrompt() { DrawString(PromptX, PromptY, PromptText, Red); }

}  // namespace

int main() {
    OpenWindow(FractalWindowSize, FractalWindowSize);
    DrawFigure(SierpinskiDrawing, Black);
    ShowPrompt();
    // Waits for a click before clearing the window for the next figure.
    Click();
    ClearWindow();
    DrawFigure(BranchDrawing, Red);
    ShowPrompt();
    Click();
    ClearWindow();
    DrawFigure(SnowflakeDrawing, Blue);
    ShowPrompt();
    TerminateVantor(true);
    return 0;
}
