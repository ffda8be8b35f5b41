/*
 * Builds a turn's bodies and steps a projectile among the discs. SimulateShot runs the same
 * Advance loop that PlayTurn animates, without drawing, so the searched aims and the played shots
 * fly alike.
 */
#include "flight.h"

Body ShooterOf(int shooter) {
    Body b = Player(shooter);
    // Overrides the Player zone radius of 100; mass stays 0 from Player.
    b.radius = 15;
    b.colour = Paint::Green;
    return b;
}

Body TargetOf(int shooter) {
    Body b = Player(1 - shooter);
    b.radius = 15;
    b.colour = Paint::Blue;
    return b;
}

Body Launch(const Body& shooter, double clickX, double clickY) {
    Body p;
    p.position = shooter.position;
    // A click 400 pixels away, such as (464, 256) from (64, 256), gives a speed of 0.1 pixels per
    // step.
    p.velocity = 0.00025 * (Vec2(clickX, clickY) - shooter.position);
    p.radius = 4;
    p.colour = Paint::Red;
    p.mass = 1;
    return p;
}

bool Flight::Advance() {
    for (const Body& d : discs_) Attract(projectile_, d);
    for (const Body& d : discs_)
        if (Collides(projectile_, d)) Bounce(projectile_, d);
    MoveBody(projectile_);
    return Collides(projectile_, target_);
}

ShotResult SimulateShot(const Discs& discs, int shooter, int clickX, int clickY, int maxSteps) {
    Flight flight(discs, TargetOf(shooter), Launch(ShooterOf(shooter), clickX, clickY));
    if (maxSteps > MaxSteps) maxSteps = MaxSteps;
    for (int s = 0; s < maxSteps; ++s)
        if (flight.Advance()) return {true, s + 1};
    return {false, maxSteps};
}
