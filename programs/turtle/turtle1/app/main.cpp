// turtle1: runs turtle-graphics command files chosen from a menu on the console.
#include <Vantor.h>

#include <iostream>

#include "arguments.h"
#include "command_error.h"
#include "interpreter.h"
#include "menu.h"
#include "vantor_turtle_screen.h"

namespace {

// Runs one command file in the window; returns false with the exit code when
// the program must end.
bool RunCommandFile(std::istream& file, int& exitCode) {
    ProcedureTable procedures;  // definitions do not survive into the next file
    const std::string speed = kFileSpeed;
    ClearWindow();
    VantorTurtleScreen screen;
    Turtle turtle(screen, TurtlePoint{150.0, 300.0}, -90, true, 1, true, kTurtleGreen);
    turtle.Draw();
    std::cout << "Instructions du programme:" << std::endl;
    const std::vector<std::string> lines = ReadProgramText(file, std::cout);
    try {
        RunProgramText(turtle, lines, speed, procedures);
    } catch (const CommandError& error) {
        std::cout << error.what() << std::endl;
        exitCode = error.ExitCode();
        return false;
    }
    return true;
}

int RunTurtleProgram() {
    OpenWindow(512, 512);
    SetRandomSource([] { return RandomNumber(); }, [](unsigned seed) { SeedRandom(seed); });
    for (;;) {
        DrawString(100, 10, "Choisissez le fichier dans la fenêtre de commande", Red);
        PrintMenu(std::cout);
        const int choice = AskChoice(std::cin, std::cout);
        if (choice < 0) {  // end of input: no answer can come any more
            std::cout << std::endl;
            return 0;
        }
        ClearWindow();
        const std::unique_ptr<std::istream> file = OpenCommandFile(CommandFilePath(choice), std::cout);
        if (!file) {
            std::cout << "vous vous etes trompe de nom" << std::endl;
            return 1;
        }
        int exitCode = 0;
        if (!RunCommandFile(*file, exitCode)) return exitCode;
    }
}

}  // namespace

int main() { return RunTurtleProgram(); }
