// What the duel's rules say about a game, for the end-to-end test:
//   duel_oracle layouts SEED                      the discs of the ten games, one game a line: x y radius per disc
//   duel_oracle aim SEED GAME SHOOTER             a hitting click "x y steps" (4-pixel grid), or "none"
//   duel_oracle shot SEED GAME SHOOTER X Y        "hit STEPS" or "miss STEPS", and the box the projectile
//                                                 flew through: "minx miny maxx maxy"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "aim_search.h"
#include "layout.h"

namespace {

std::vector<Discs> Layouts(unsigned seed) {
    unsigned state = seed;
    RandomSource random = [&state] {
        state = state * 214013u + 2531011u;  // the library's generator
        return int(state >> 16 & 0x7FFF);
    };
    std::vector<Discs> games;
    for (int g = 0; g < 10; ++g) games.push_back(MakeDiscs(random));
    return games;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::vector<Discs> games = Layouts(unsigned(std::strtoul(argv[2], nullptr, 10)));
    if (!std::strcmp(argv[1], "layouts")) {
        for (const Discs& discs : games) {
            for (const Body& d : discs) std::printf("%.17g %.17g %.17g ", d.position.x, d.position.y, d.radius);
            std::printf("\n");
        }
        return 0;
    }
    if (argc < 5) return 2;
    const Discs& discs = games[std::atoi(argv[3]) % 10];
    int shooter = std::atoi(argv[4]);
    if (!std::strcmp(argv[1], "aim")) {
        Aim a = FindHit(discs, shooter, 4, 3000, 7000);
        if (a.found)
            std::printf("%d %d %d\n", a.x, a.y, a.steps);
        else
            std::printf("none\n");
        return 0;
    }
    if (!std::strcmp(argv[1], "shot") && argc >= 7) {
        Flight flight(discs, TargetOf(shooter), Launch(ShooterOf(shooter), std::atoi(argv[5]), std::atoi(argv[6])));
        Vec2 p = flight.Projectile().position;
        double x0 = p.x, y0 = p.y, x1 = p.x, y1 = p.y;
        int s = 0;
        bool hit = false;
        while (!hit && s < MaxSteps) {
            hit = flight.Advance();
            s++;
            p = flight.Projectile().position;
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        std::printf("%s %d %g %g %g %g\n", hit ? "hit" : "miss", s, x0, y0, x1, y1);
        return 0;
    }
    return 2;
}
