// Collision test, pull, bounce and move of the duel's bodies.
#include <gtest/gtest.h>

#include "physics.h"

namespace {

// Builds a body at rest with mass 1 unless a velocity and mass are given; its colour is left at
// Body's default.
Body At(double x, double y, double radius, double vx = 0, double vy = 0, double mass = 1) {
    Body b;
    b.position = Vec2(x, y);
    b.velocity = Vec2(vx, vy);
    b.radius = radius;
    b.mass = mass;
    return b;
}

}  // namespace

// Collides looks at the motion of a relative to b over one step: a pair collides when the closest
// distance reached between now and one step ahead is at most the sum of the radii, equality
// counting.
TEST(Collides, ClosestApproachWithinTheNextStep) {
    struct Case {
        const char* what;
        Body a, b;
        bool collide;
    } cases[] = {
        {"at rest, touching", At(0, 0, 3), At(5, 0, 2), true},
        {"at rest, apart", At(0, 0, 3), At(5.01, 0, 2), false},
        {"at rest, overlapping", At(0, 0, 3), At(1, 1, 2), true},
        {"through a disc within one step", At(0, 0, 1, 100, 0), At(50, 3, 2), true},
        {"through, but passing beside", At(0, 0, 1, 100, 0), At(50, 3.5, 2), false},
        {"moving away from a near disc", At(0, 0, 1, -5, 0), At(3.5, 0, 2), false},
        {"closest point beyond the step", At(0, 0, 1, 1, 0), At(10, 0, 2), false},
        {"touching at the end of the step", At(0, 0, 1, 7, 0), At(10, 0, 2), true},
        {"both moving, relative motion counts", At(0, 0, 1, 5, 0), At(10, 0, 2, -2, 0), true},
        {"both moving the same way", At(0, 0, 1, 5, 0), At(10, 0, 2, 5, 0), false},
    };
    // For example, a body moving 100 to the right passes a disc 3 below its path at distance 3 = 1
    // + 2, a hit, while 3.5 misses; speeds of 5 and -2 make a relative speed of 7, which reaches
    // distance 3 at the step's end.
    for (const Case& c : cases) EXPECT_EQ(Collides(c.a, c.b), c.collide) << c.what;
}

TEST(Attract, PullsByMassOverDistanceSquaredTowardsTheBody) {
    // The disc's radius of 10 covers p, yet the pull still applies.
    Body p = At(0, 0, 4, 1, 0);
    Body disc = At(3, 4, 10, 0, 0, 2);
    Attract(p, disc);
    // 2 / 25 along (0.6, 0.8)
    EXPECT_NEAR(p.velocity.x, 1 + 0.048, 1e-12);
    EXPECT_NEAR(p.velocity.y, 0.064, 1e-12);
    EXPECT_EQ(p.position.x, 0);  // only the velocity changes

    Body centred = At(3, 4, 4, 1, 2);
    Attract(centred, disc);  // on the body's centre: no direction, no pull
    EXPECT_EQ(centred.velocity.x, 1);
    EXPECT_EQ(centred.velocity.y, 2);
}

TEST(Bounce, NormalPartTurnsRoundAndShrinksTangentStays) {
    Body p = At(0, 0, 4, 2, 3);
    Body disc = At(10, 0, 5, 0, 0, 0.5);
    Bounce(p, disc);
    // The disc lies along x, so the x part is the normal one and is scaled by -999/1001, while the
    // 3 along y is the tangent and stays.
    EXPECT_NEAR(p.velocity.x, -2.0 * 999 / 1001, 1e-12);
    EXPECT_NEAR(p.velocity.y, 3, 1e-12);
    EXPECT_NEAR(disc.velocity.x, 0, 0);

    Body q = At(0, 0, 4, 1, 0);
    Bounce(q, At(5, 5, 5));  // normal along (1, 1): normal part (0.5, 0.5), tangent (0.5, -0.5)
    double k = -999.0 / 1001;
    EXPECT_NEAR(q.velocity.x, 0.5 + k * 0.5, 1e-12);
    EXPECT_NEAR(q.velocity.y, -0.5 + k * 0.5, 1e-12);

    Body same = At(5, 5, 4, 1, 2);
    Bounce(same, At(5, 5, 5));  // one centre: no normal, no bounce
    EXPECT_EQ(same.velocity.x, 1);
    EXPECT_EQ(same.velocity.y, 2);
}

TEST(MoveBody, OneStepOfItsVelocity) {
    Body b = At(1, 2, 4, 0.5, -0.25);
    MoveBody(b);
    EXPECT_EQ(b.position.x, 1.5);
    EXPECT_EQ(b.position.y, 1.75);
}
