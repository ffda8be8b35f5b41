// The engine's host in the program: the field window, the library's input
// queue and the console.
#pragma once
#include "game_host.h"

class WindowHost : public GameHost {
public:
    bool EscapePressed() override;
    void DrawField(const FieldState& state) override;
    std::ostream& Output() override;
};
