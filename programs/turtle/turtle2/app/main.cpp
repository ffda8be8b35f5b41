// turtle2: draws the turtle programs of command files chosen from a menu on the console.
#include <Vantor.h>

#include <iostream>

#include "interpreter.h"
#include "menu.h"
#include "vantor_turtle_canvas.h"
#include "words.h"

namespace {

int RunTurtle2Program() {
    OpenWindow(700, 700, nullptr, Window2D, -1, -1);
    const OffscreenBitmap picture = LoadTurtlePicture();
    for (;;) {
        // Written over the last drawing, which stays until the next file runs.
        DrawString(100, 10, "Choisissez le fichier dans la fenêtre de commande", Red);
        PrintMenu(std::cout);
        const int choice = AskChoice(std::cin, std::cout);
        if (choice < 0) {  // end of input: no answer can come any more
            std::cout << std::endl;
            return 0;
        }
        if (choice == kQuitChoice) break;
        const Words words = ReadWords(CommandFilePath(choice), std::cout);
        ClearWindow();
        VantorTurtleCanvas canvas(picture);
        Turtle turtle(canvas);
        RunProgram(words, turtle, std::cout);
    }
    TerminateVantor(true);
    return 0;
}

}  // namespace

int main() { return RunTurtle2Program(); }
