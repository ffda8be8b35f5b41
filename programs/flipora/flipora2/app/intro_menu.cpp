/*
 * Shows the intro picture or its plain drawing, then reads presses until MenuChoiceAt names a
 * zone.
 */
#include "intro_menu.h"

#include <cstdlib>

#include <Vantor.h>

#include "pictures.h"
#include "plain_drawings.h"

using namespace flipora2;

MenuChoice IntroMenu() {
    if (!ShowPicture("intro.gif", 0, 0)) DrawPlainIntro();
    for (;;) {
        int x = 0, y = 0;
        GetMouse(x, y);
        const MenuChoice choice = MenuChoiceAt(x, y);
        if (choice == MenuQuit) std::exit(0);
        if (choice != MenuNothing) return choice;
    }
}
