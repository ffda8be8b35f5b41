// Stands in for a program of the bundle that is not built yet: says so on the
// console and in a window, and waits for a click to go back to the launcher.
#include <Vantor.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string program = argc > 1 ? argv[1] : "?";
    std::string message = "Le programme " + program + " n'est pas encore construit.";
    std::printf("%s\n", message.c_str());
    std::fflush(stdout);

    std::string title = program + " : pas encore construit";
    OpenWindow(460, 110, title.c_str());
    FillRect(0, 0, 460, 110, Color(255, 244, 214));
    FillRect(0, 0, 8, 110, Color(230, 150, 30));
    DrawString(24, 24, message, Black);
    DrawString(24, 60, "Cliquez dans cette fenêtre pour revenir au lanceur.", Color(90, 90, 90));
    TerminateVantor(true);
    return 0;
}
