#include "counters.h"

int LevelFromLines(int line) {
    return line / 10;
}

int FallTicks(int shownLevel) {
    int ticks = 55 - 5 * shownLevel;
    return ticks < 10 ? 10 : ticks;
}

std::string DigitText(int d) {
    if (d >= 1 && d <= 9)
        return std::string(1, static_cast<char>('0' + d));
    return "0";
}

std::string NumberText(int n) {
    if (n > 99999)
        return "99999";
    std::string text;
    for (int i = 0; i < 5; ++i) {
        text = DigitText(n % 10) + text;
        n /= 10;
    }
    return text;
}

std::string ScoreBandText(int score) {
    if (score <= 3000)
        return "Vous pouvez faire mieux!";
    if (score <= 6000)
        return "Pas mal!";
    if (score <= 10000)
        return "C'est assez bien!";
    if (score <= 13000)
        return "Bravo!";
    // Between excellent and the crown there is no sentence of its own: a score
    // up to 20000 is still excellent.
    if (score <= 20000)
        return "C'est excellent!";
    return "Vous êtes le roi du tumblok!";
}
