/*
 * Per-step physics used by Flight::Advance: a swept touching test, an inverse-square pull, a
 * reflecting bounce off a much heavier body, and a move by one velocity.
 */
#include "physics.h"

#include <algorithm>

bool Collides(const Body& a, const Body& b) {
    Vec2 d = a.position - b.position;
    Vec2 v = a.velocity - b.velocity;
    Vec2 closest = d;
    double vv = v.Dot(v);
    if (vv != 0) {
        // u is the fraction of the step where separation is smallest: d (10, 0) and v (-20, 0)
        // give u 0.5 and closest (0, 0). A negative u means the bodies are moving apart, so the
        // current gap is used.
        double u = -d.Dot(v) / vv;
        if (u >= 0) closest = d + std::min(u, 1.0) * v;
    }
    double reach = a.radius + b.radius;
    return reach * reach >= closest.Dot(closest);
}

void Attract(Body& projectile, const Body& body) {
    Vec2 d = body.position - projectile.position;
    double length = d.Length();
    if (length == 0) return;
    // Dividing by the cube of the length turns d into a pull of mass / |d|^2 along its unit
    // direction.
    projectile.velocity += (body.mass / (length * length * length)) * d;
}

void Bounce(Body& projectile, const Body& body) {
    Vec2 n = body.position - projectile.position;
    double nn = n.Dot(n);
    if (nn == 0) return;
    double ma = projectile.mass, mb = 1000 * projectile.mass;
    // Velocity of the pair's centre of mass; the reflection is taken relative to it.
    Vec2 centre = (ma * projectile.velocity + mb * body.velocity) * (1 / (ma + mb));
    projectile.velocity = projectile.velocity - (2 * (projectile.velocity - centre).Dot(n) / nn) * n;
}

void MoveBody(Body& b) { b.position += b.velocity; }
