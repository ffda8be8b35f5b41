/*
 * Places the two players at fixed points and builds four discs from a RandomSource. Each disc is
 * drawn again until it touches neither player zone nor an earlier disc, so the layout depends only
 * on the random sequence.
 */
#include "layout.h"

Body Player(int index) {
    Body p;
    p.position = index == 0 ? Vec2(64, 256) : Vec2(448, 256);
    p.radius = 100;
    p.colour = Paint::Red;
    p.mass = 0;
    return p;
}

// Maps 0 to a and 32767 to b: Uniform(random, 5, 15) turns 16383 into about 10.
double Uniform(const RandomSource& random, double a, double b) { return a + random() * (1.0 / 32767) * (b - a); }

Body RandomBody(const RandomSource& random) {
    Body b;
    // Evaluated in this order: x, y, then the radius.
    double x = Uniform(random, 1, 512);
    double y = Uniform(random, 1, 512);
    b.position = Vec2(x, y);
    b.radius = Uniform(random, 5, 15);
    b.colour = Paint::Blue;
    // Radius 10 gives mass 0.5.
    b.mass = 0.05 * b.radius;
    return b;
}

Discs MakeDiscs(const RandomSource& random) {
    Discs discs;
    Body players[2] = {Player(0), Player(1)};
    for (int k = 0; k < DiscCount; ++k) {
        for (;;) {
            Body d = RandomBody(random);
            // Disc 0 still consumes three draws before being overwritten. At the centre with
            // radius 25 it lies 192 from each player, beyond the reach of 125, so it is kept at
            // once.
            if (k == 0) {
                d.position = Vec2(256, 256);
                d.radius = 25;
                d.mass = 0.5;
                d.colour = Paint::Yellow;
            }
            bool clear = !Collides(d, players[0]) && !Collides(d, players[1]);
            // All bodies here have zero velocity, so Collides reduces to a plain distance test.
            for (int j = 0; j < k && clear; ++j) clear = !Collides(d, discs[j]);
            if (clear) {
                discs[k] = d;
                break;
            }
        }
    }
    return discs;
}
