// Bodies of the duel and how the projectile moves among the discs, one unit
// time step at a time.
#pragma once
#include "vec2.h"

// The colours the duel draws with; the program maps them to the window's.
enum class Paint { White, Black, Blue, Red, Green, Yellow };

struct Body {
    Vec2 position;
    Vec2 velocity;
    double radius = 0;
    Paint colour = Paint::Red;
    double mass = 0;
};

// Whether the two bodies come within touching distance during the next time
// step, judged on their closest approach along their relative motion.
bool Collides(const Body& a, const Body& b);

// The body's gravity changes the projectile's velocity by mass / |d|^2 towards
// the body. A projectile exactly on the body's centre feels no pull.
void Attract(Body& projectile, const Body& body);

// The projectile bounces off a body taken as 1000 times heavier: the velocity
// part along the line of centres turns round and keeps 999/1001 of itself, the
// rest is kept. The body does not move. Bodies with one centre do not bounce.
void Bounce(Body& projectile, const Body& body);

// One time step of motion.
void MoveBody(Body& b);
