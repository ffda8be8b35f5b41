#include "family_sketches.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979;

void Colour(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgb(cr, r, g, b); }

void Disc(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
}

void Maze(cairo_t* cr, double x, double y, double w, double h) {
    static const char* plan[] = {"###########", "#....#....#", "#.##.#.##.#", "#.........#",
                                 "#.##.#.##.#", "#....#....#", "###########"};
    double s = std::fmin(w / 11, h / 7);
    double ox = x + (w - 11 * s) / 2, oy = y + (h - 7 * s) / 2;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 11; ++c) {
            if (plan[r][c] == '#') {
                Colour(cr, 0.15, 0.25, 0.75);
                cairo_rectangle(cr, ox + c * s, oy + r * s, s, s);
                cairo_fill(cr);
            } else {
                Colour(cr, 0.9, 0.8, 0.5);
                Disc(cr, ox + (c + 0.5) * s, oy + (r + 0.5) * s, s * 0.08);
                cairo_fill(cr);
            }
        }
    Colour(cr, 1.0, 0.85, 0.0);
    cairo_move_to(cr, ox + 2.5 * s, oy + 3.5 * s);
    cairo_arc(cr, ox + 2.5 * s, oy + 3.5 * s, s * 0.4, 0.5, 2 * kPi - 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    double ghosts[3][3] = {{0.9, 0.1, 0.1}, {0.1, 0.8, 0.9}, {1.0, 0.6, 0.8}};
    for (int i = 0; i < 3; ++i) {
        Colour(cr, ghosts[i][0], ghosts[i][1], ghosts[i][2]);
        double gx = ox + (6.5 + i) * s, gy = oy + 3.5 * s;
        cairo_arc(cr, gx, gy, s * 0.38, kPi, 2 * kPi);
        cairo_line_to(cr, gx + s * 0.38, gy + s * 0.4);
        cairo_line_to(cr, gx - s * 0.38, gy + s * 0.4);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void Discs(cairo_t* cr, double x, double y, double w, double h) {
    double s = std::fmin(w, h) / 6;
    double ox = x + (w - 6 * s) / 2, oy = y + (h - 6 * s) / 2;
    Colour(cr, 0.1, 0.5, 0.2);
    cairo_rectangle(cr, ox, oy, 6 * s, 6 * s);
    cairo_fill(cr);
    Colour(cr, 0.05, 0.3, 0.1);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 6; ++i) {
        cairo_move_to(cr, ox + i * s, oy);
        cairo_line_to(cr, ox + i * s, oy + 6 * s);
        cairo_move_to(cr, ox, oy + i * s);
        cairo_line_to(cr, ox + 6 * s, oy + i * s);
    }
    cairo_stroke(cr);
    const char* board[] = {"......", "..bw..", ".wwwb.", "..bbw.", "...w..", "......"};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            if (board[r][c] == '.') continue;
            double v = board[r][c] == 'w' ? 0.97 : 0.05;
            Colour(cr, v, v, v);
            Disc(cr, ox + (c + 0.5) * s, oy + (r + 0.5) * s, s * 0.4);
            cairo_fill(cr);
        }
}

void Metro(cairo_t* cr, double x, double y, double w, double h) {
    double lines[4][3] = {{0.85, 0.15, 0.15}, {0.1, 0.45, 0.85}, {0.1, 0.65, 0.25}, {0.95, 0.65, 0.05}};
    double pts[4][4][2] = {{{0.05, 0.2}, {0.35, 0.2}, {0.6, 0.55}, {0.95, 0.55}},
                           {{0.15, 0.9}, {0.35, 0.55}, {0.6, 0.55}, {0.75, 0.1}},
                           {{0.05, 0.55}, {0.35, 0.55}, {0.5, 0.85}, {0.9, 0.85}},
                           {{0.25, 0.05}, {0.35, 0.2}, {0.8, 0.3}, {0.95, 0.15}}};
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int l = 0; l < 4; ++l) {
        Colour(cr, lines[l][0], lines[l][1], lines[l][2]);
        for (int p = 0; p < 4; ++p) {
            double px = x + pts[l][p][0] * w, py = y + pts[l][p][1] * h;
            if (p == 0) cairo_move_to(cr, px, py); else cairo_line_to(cr, px, py);
        }
        cairo_stroke(cr);
    }
    for (int l = 0; l < 4; ++l)
        for (int p = 0; p < 4; ++p) {
            double px = x + pts[l][p][0] * w, py = y + pts[l][p][1] * h;
            Colour(cr, 1, 1, 1);
            Disc(cr, px, py, 6);
            cairo_fill_preserve(cr);
            Colour(cr, 0.1, 0.1, 0.1);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
}

void Koch(cairo_t* cr, double ax, double ay, double bx, double by, int depth) {
    if (depth == 0) {
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        return;
    }
    double dx = (bx - ax) / 3, dy = (by - ay) / 3;
    double px = ax + dx, py = ay + dy, qx = ax + 2 * dx, qy = ay + 2 * dy;
    // The tip of the bump: the middle third turned outwards by 60 degrees.
    double tx = px + dx * 0.5 + dy * 0.866, ty = py + dy * 0.5 - dx * 0.866;
    Koch(cr, ax, ay, px, py, depth - 1);
    Koch(cr, px, py, tx, ty, depth - 1);
    Koch(cr, tx, ty, qx, qy, depth - 1);
    Koch(cr, qx, qy, bx, by, depth - 1);
}

void Turtle(cairo_t* cr, double x, double y, double w, double h) {
    double cx = x + w * 0.3, cy = y + h / 2;
    Colour(cr, 0.2, 0.3, 0.7);
    cairo_set_line_width(cr, 1.5);
    // The spiral grows by the same amount at each turn; its size follows the box.
    double growth = std::fmin(w * 0.45, h) / 62, step = growth;
    double px = cx, py = cy, heading = 0;
    cairo_move_to(cr, px, py);
    for (int i = 0; i < 60; ++i) {
        px += step * std::cos(heading);
        py += step * std::sin(heading);
        cairo_line_to(cr, px, py);
        heading += 1.5708 + 0.05;
        step += growth;
    }
    cairo_stroke(cr);
    // A Koch snowflake beside the spiral.
    Colour(cr, 0.1, 0.55, 0.6);
    double kx = x + w * 0.72, ky = y + h * 0.55, r = h * 0.42;
    for (int side = 0; side < 3; ++side) {
        double a0 = -kPi / 2 + side * 2 * kPi / 3, a1 = a0 + 2 * kPi / 3;
        Koch(cr, kx + r * std::cos(a0), ky + r * std::sin(a0), kx + r * std::cos(a1), ky + r * std::sin(a1), 3);
    }
    cairo_stroke(cr);
}

void Blocks(cairo_t* cr, double x, double y, double w, double h) {
    const char* well[] = {"....T.....", "...TTT....", "..........", "..........", "L.....ZZ..",
                          "L...OOZZI.", "LL..OO.SII", "JJJSS.SSI.", "J..SSOOI.I"};
    double colours[7][3] = {{0.6, 0.2, 0.8}, {0.95, 0.55, 0.1}, {0.9, 0.15, 0.15}, {0.95, 0.85, 0.1},
                            {0.1, 0.75, 0.85}, {0.15, 0.7, 0.25}, {0.2, 0.3, 0.85}};
    const char* kinds = "TLZOISJ";
    double s = std::fmin(w / 10, h / 9);
    double ox = x + (w - 10 * s) / 2, oy = y + (h - 9 * s) / 2;
    Colour(cr, 0.12, 0.12, 0.16);
    cairo_rectangle(cr, ox - 4, oy - 4, 10 * s + 8, 9 * s + 8);
    cairo_fill(cr);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) {
            char k = well[r][c];
            if (k == '.') continue;
            int i = 0;
            while (kinds[i] != k) ++i;
            Colour(cr, colours[i][0], colours[i][1], colours[i][2]);
            cairo_rectangle(cr, ox + c * s + 1, oy + r * s + 1, s - 2, s - 2);
            cairo_fill(cr);
        }
}

// The labyrinth seen from inside: dark blue side walls, a bright blue wall
// ahead, a grey floor and one of the red pyramids to pick up.
void Corridor(cairo_t* cr, double x, double y, double w, double h) {
    double cx = x + w / 2, half = h * 0.8;
    double left = cx - half, right = cx + half, top = y, bottom = y + h;
    double farLeft = cx - h * 0.22, farRight = cx + h * 0.22, farTop = y + h * 0.05, farBottom = y + h * 0.55;
    auto quad = [cr](double ax, double ay, double bx, double by, double cx2, double cy2, double dx, double dy) {
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, cx2, cy2);
        cairo_line_to(cr, dx, dy);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    Colour(cr, 0.0, 0.0, 0.2);
    quad(left, top, farLeft, farTop, farLeft, farBottom, left, bottom);
    quad(right, top, farRight, farTop, farRight, farBottom, right, bottom);
    Colour(cr, 0.0, 0.0, 1.0);
    quad(farLeft, top, farRight, top, farRight, farBottom, farLeft, farBottom);
    Colour(cr, 0.4, 0.4, 0.4);
    quad(farLeft, farBottom, farRight, farBottom, right, bottom, left, bottom);
    // The pyramid: a lit face and a shaded one.
    double px = cx - h * 0.12, base = bottom - h * 0.04, apex = bottom - h * 0.26, r = h * 0.09;
    Colour(cr, 0.4, 0.0, 0.0);
    quad(px - r * 1.3, base, px, apex, px + r * 1.3, base, px, base);
    Colour(cr, 1.0, 0.0, 0.0);
    quad(px - r * 0.6, base, px, apex, px + r * 0.6, base, px, base);
}

void Blobs(cairo_t* cr, double x, double y, double w, double h) {
    const char* well[] = {"..gg..", "......", "......", "r.....", "rb..y.", "rbby.y", "ggbyrr", "gyyrrb"};
    double s = std::fmin(w / 6, h / 8);
    double ox = x + (w - 6 * s) / 2, oy = y + (h - 8 * s) / 2;
    Colour(cr, 0.15, 0.15, 0.25);
    cairo_rectangle(cr, ox - 3, oy - 3, 6 * s + 6, 8 * s + 6);
    cairo_fill(cr);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 6; ++c) {
            char k = well[r][c];
            if (k == '.') continue;
            if (k == 'r') Colour(cr, 0.9, 0.2, 0.2);
            if (k == 'g') Colour(cr, 0.2, 0.8, 0.3);
            if (k == 'b') Colour(cr, 0.2, 0.4, 0.95);
            if (k == 'y') Colour(cr, 0.95, 0.85, 0.15);
            Disc(cr, ox + (c + 0.5) * s, oy + (r + 0.5) * s, s * 0.45);
            cairo_fill(cr);
        }
}

void Bars(cairo_t* cr, double x, double y, double w, double h) {
    int values[] = {12, 3, 25, 8, 18, 30, 5, 21, 14, 27, 1, 16, 9, 23, 6, 29, 11, 19, 2, 26};
    int n = 20;
    double bw = w * 0.6 / n, ox = x + w * 0.2;
    for (int i = 0; i < n; ++i) {
        bool moving = i == 6 || i == 7;
        if (moving) Colour(cr, 0.9, 0.3, 0.2); else Colour(cr, 0.25, 0.45, 0.8);
        double bh = h * values[i] / 30.0;
        cairo_rectangle(cr, ox + i * bw + 1, y + h - bh, bw - 2, bh);
        cairo_fill(cr);
    }
}

void Duel(cairo_t* cr, double x, double y, double w, double h) {
    double planets[4][3] = {{0.35, 0.35, 0.09}, {0.55, 0.7, 0.12}, {0.7, 0.3, 0.07}, {0.45, 0.55, 0.05}};
    Colour(cr, 0.05, 0.05, 0.15);
    cairo_rectangle(cr, x + w * 0.15, y, w * 0.7, h);
    cairo_fill(cr);
    for (auto& p : planets) {
        Colour(cr, 0.6, 0.5, 0.9);
        Disc(cr, x + w * p[0], y + h * p[1], h * p[2] * 1.5);
        cairo_fill(cr);
    }
    Colour(cr, 1, 0.9, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_set_dash(cr, (const double[]){6, 4}, 2, 0);
    cairo_move_to(cr, x + w * 0.18, y + h * 0.85);
    cairo_curve_to(cr, x + w * 0.35, y + h * 0.05, x + w * 0.6, y + h * 0.1, x + w * 0.82, y + h * 0.8);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    Colour(cr, 0.2, 0.9, 0.3);
    cairo_rectangle(cr, x + w * 0.16, y + h * 0.85, 14, 14);
    cairo_fill(cr);
    Colour(cr, 0.95, 0.3, 0.3);
    cairo_rectangle(cr, x + w * 0.82, y + h * 0.85, 14, 14);
    cairo_fill(cr);
}

void Life(cairo_t* cr, double x, double y, double w, double h) {
    int n = 16;
    double s = std::fmin(w, h) / n;
    double ox = x + (w - n * s) / 2, oy = y + (h - n * s) / 2;
    Colour(cr, 0.8, 0.8, 0.85);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= n; ++i) {
        cairo_move_to(cr, ox + i * s, oy);
        cairo_line_to(cr, ox + i * s, oy + n * s);
        cairo_move_to(cr, ox, oy + i * s);
        cairo_line_to(cr, ox + n * s, oy + i * s);
    }
    cairo_stroke(cr);
    int alive[][2] = {{2, 1}, {3, 2}, {1, 3}, {2, 3}, {3, 3}, {8, 6}, {9, 6}, {10, 6},
                      {5, 11}, {6, 11}, {5, 12}, {6, 12}, {11, 10}, {12, 11}, {12, 12}, {11, 12}, {10, 12}};
    Colour(cr, 0.1, 0.5, 0.2);
    for (auto& a : alive) {
        cairo_rectangle(cr, ox + a[0] * s + 1, oy + a[1] * s + 1, s - 2, s - 2);
        cairo_fill(cr);
    }
}

void Pegs(cairo_t* cr, double x, double y, double w, double h) {
    double colours[6][3] = {{0.9, 0.2, 0.2}, {0.2, 0.7, 0.3}, {0.2, 0.4, 0.9},
                            {0.95, 0.85, 0.1}, {0.6, 0.3, 0.8}, {1.0, 0.55, 0.1}};
    int rows[4][5] = {{0, 1, 2, 3, 4}, {1, 1, 5, 3, 0}, {1, 2, 5, 3, 0}, {1, 2, 5, 3, 4}};
    int marks[4][2] = {{1, 2}, {2, 1}, {3, 1}, {5, 0}};
    double s = h / 4.5;
    double ox = x + w / 2 - 4 * s;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            double* k = colours[rows[r][c]];
            Colour(cr, k[0], k[1], k[2]);
            Disc(cr, ox + (c + 0.5) * s, y + (r + 0.6) * s, s * 0.35);
            cairo_fill(cr);
        }
        for (int m = 0; m < marks[r][0] + marks[r][1]; ++m) {
            double v = m < marks[r][0] ? 0.05 : 0.97;
            Colour(cr, v, v, v);
            Disc(cr, ox + 5.6 * s + m * s * 0.35, y + (r + 0.6) * s, s * 0.13);
            cairo_fill_preserve(cr);
            Colour(cr, 0.4, 0.4, 0.4);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

void DrawSketch(cairo_t* cr, const std::string& kind, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (kind == "maze") Maze(cr, x, y, w, h);
    if (kind == "discs") Discs(cr, x, y, w, h);
    if (kind == "metro") Metro(cr, x, y, w, h);
    if (kind == "turtle") Turtle(cr, x, y, w, h);
    if (kind == "blocks") Blocks(cr, x, y, w, h);
    if (kind == "corridor") Corridor(cr, x, y, w, h);
    if (kind == "blobs") Blobs(cr, x, y, w, h);
    if (kind == "bars") Bars(cr, x, y, w, h);
    if (kind == "duel") Duel(cr, x, y, w, h);
    if (kind == "life") Life(cr, x, y, w, h);
    if (kind == "pegs") Pegs(cr, x, y, w, h);
    cairo_restore(cr);
}
