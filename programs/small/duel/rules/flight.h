// A shot: the projectile launched from the shooter towards a click, flying
// among the discs until it hits the target or its time runs out.
#pragma once
#include "layout.h"

const int MaxSteps = 12500;
const int StepsPerFrame = 50;

// The shooter's and the target's stand-ins during a turn: radius 15, no mass.
Body ShooterOf(int shooter);  // Green
Body TargetOf(int shooter);   // Blue, the other player

// Velocity 0.00025 times the vector from the shooter to the click; radius 4, mass 1.
Body Launch(const Body& shooter, double clickX, double clickY);

class Flight {
public:
    Flight(const Discs& discs, const Body& target, const Body& projectile)
        : discs_(discs), target_(target), projectile_(projectile) {}

    // One time step: the pulls of the discs in order, the bounces off the
    // discs in order, the move, then the hit test. Returns whether it hit.
    bool Advance();

    const Body& Projectile() const { return projectile_; }

private:
    const Discs& discs_;
    Body target_;
    Body projectile_;
};

struct ShotResult {
    bool hit;
    int steps;  // steps taken, the hitting one included
};

// The whole shot at once, giving up after maxSteps (at most MaxSteps) steps.
ShotResult SimulateShot(const Discs& discs, int shooter, int clickX, int clickY, int maxSteps = MaxSteps);
