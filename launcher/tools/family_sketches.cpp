#include "family_sketches.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>

namespace {

const double kPi = 3.14159265358979;

// The library's colours, as bytes.
struct Rgb8 {
    int r, g, b;
};
const Rgb8 kWhite{255, 255, 255}, kBlack{0, 0, 0}, kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0},
    kYellow{255, 255, 0}, kCyan{0, 255, 255}, kMagenta{255, 0, 255};

struct Point {
    double x, y;
};

// A program's window of width x height pixels, scaled into a box with its
// proportions kept, centred, and framed in grey. The drawing calls take the
// window's own pixel coordinates, as the program's drawing calls do.
class ProgramWindow {
public:
    ProgramWindow(cairo_t* cr, double x, double y, double w, double h, int width, int height, Rgb8 background)
        : cr_(cr), width_(width), height_(height) {
        // One pixel all round is kept for the frame.
        scale_ = std::min((w - 2) / width, (h - 2) / height);
        ox_ = std::round(x + (w - width * scale_) / 2);
        oy_ = std::round(y + (h - height * scale_) / 2);
        cairo_save(cr_);
        cairo_translate(cr_, ox_, oy_);
        cairo_scale(cr_, scale_, scale_);
        cairo_rectangle(cr_, 0, 0, width, height);
        cairo_clip(cr_);
        FillRect(0, 0, width, height, background);
    }
    ~ProgramWindow() {
        cairo_restore(cr_);
        cairo_save(cr_);
        cairo_set_source_rgb(cr_, 0.55, 0.57, 0.62);
        cairo_set_line_width(cr_, 1);
        cairo_rectangle(cr_, ox_ - 0.5, oy_ - 0.5, width_ * scale_ + 1, height_ * scale_ + 1);
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // Rectangles keep sharp edges, so that cells side by side show no seams.
    void FillRect(double x, double y, double w, double h, Rgb8 c) {
        Colour(c);
        cairo_rectangle(cr_, x, y, w, h);
        cairo_antialias_t before = cairo_get_antialias(cr_);
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        cairo_fill(cr_);
        cairo_set_antialias(cr_, before);
    }
    // The ellipse inside the box (x, y, w, h).
    void FillEllipse(double x, double y, double w, double h, Rgb8 c) {
        Ellipse(x, y, w, h);
        Colour(c);
        cairo_fill(cr_);
    }
    void DrawEllipse(double x, double y, double w, double h, Rgb8 c, double pen) {
        Ellipse(x, y, w, h);
        Stroke(c, pen);
    }
    void FillCircle(double cx, double cy, double r, Rgb8 c) { FillEllipse(cx - r, cy - r, 2 * r, 2 * r, c); }
    void DrawCircle(double cx, double cy, double r, Rgb8 c, double pen) {
        DrawEllipse(cx - r, cy - r, 2 * r, 2 * r, c, pen);
    }
    void DrawRect(double x, double y, double w, double h, Rgb8 c, double pen) {
        cairo_rectangle(cr_, x, y, w, h);
        Stroke(c, pen);
    }
    void DrawLine(double x1, double y1, double x2, double y2, Rgb8 c, double pen) {
        cairo_move_to(cr_, x1, y1);
        cairo_line_to(cr_, x2, y2);
        Stroke(c, pen);
    }
    void Polyline(const std::vector<Point>& points, Rgb8 c, double pen) {
        for (size_t i = 0; i < points.size(); ++i) {
            if (i == 0) cairo_move_to(cr_, points[i].x, points[i].y);
            else cairo_line_to(cr_, points[i].x, points[i].y);
        }
        Stroke(c, pen);
    }
    // Text with its top left corner at (x, y), in the size of the toolkit's
    // default font unless told otherwise.
    void DrawString(double x, double y, const std::string& text, Rgb8 c, double size = 10 * 96 / 72.0,
                    bool bold = false) {
        cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, size);
        cairo_font_extents_t fe;
        cairo_font_extents(cr_, &fe);
        Colour(c);
        cairo_move_to(cr_, x, y + fe.ascent);
        cairo_show_text(cr_, text.c_str());
        cairo_new_path(cr_);
    }
    cairo_t* Cairo() { return cr_; }

private:
    void Colour(Rgb8 c) { cairo_set_source_rgb(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0); }
    void Ellipse(double x, double y, double w, double h) {
        cairo_save(cr_);
        cairo_translate(cr_, x + w / 2, y + h / 2);
        cairo_scale(cr_, w / 2, h / 2);
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr_);
    }
    // Thin lines stay at least half a picture pixel wide when scaled down.
    void Stroke(Rgb8 c, double pen) {
        Colour(c);
        cairo_set_line_width(cr_, std::max(pen, 0.5 / scale_));
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr_);
    }
    cairo_t* cr_;
    int width_, height_;
    double scale_, ox_, oy_;
};

// ---------------------------------------------------------------- mazechase
// The field window: 21 x 16 cells of 24 pixels from the game's plan, with
// some pellets eaten, the player, the four ghosts and the status line.
void Mazechase(cairo_t* cr, double x, double y, double w, double h) {
    static const char* const plan[16] = {
        "#####################", "#.........#.........#", "#o##.####.#.####.##o#", "#.........#.........#",
        "#.##.#.#######.#.##.#", "#....#         #....#", "#.##.#.###-###.#.##.#", ".......#HHHHH# ......",
        "#.##.#.#HHHHH# #.##.#", "#.##.#.####### #.##.#", "#....#         #....#", "#.##.###.###.### ##.#",
        "#.........#.....    #", "#o###.###.#.###.###o#", "#.........#.........#", "#####################"};
    const Rgb8 wall{33, 33, 222}, wallEdge{90, 90, 255}, pellet{255, 200, 150}, vitamin{255, 150, 200},
        door{255, 184, 222}, house{48, 48, 48}, eye{255, 255, 255}, pupil{0, 0, 80};
    ProgramWindow win(cr, x, y, w, h, 504, 409, kWhite);
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 21; ++col) {
            double px = 24 * col, py = 24 * row;
            char k = plan[row][col];
            win.FillRect(px, py, 24, 24, k == '#' ? wallEdge : k == 'H' ? house : kBlack);
            if (k == '#') win.FillRect(px + 1, py + 1, 22, 22, wall);
            if (k == '.') win.FillCircle(px + 12, py + 12, 2.5, pellet);
            if (k == 'o') win.FillCircle(px + 12, py + 12, 6, vitamin);
            if (k == '-') win.FillRect(px, py + 10, 24, 4, door);
        }
    // The player, mouth open to the right.
    double px = 24 * 17 + 12, py = 24 * 12 + 12;
    cairo_t* c = win.Cairo();
    cairo_set_source_rgb(c, 1, 1, 0);
    cairo_move_to(c, px, py);
    cairo_arc(c, px, py, 11, 0.55, 2 * kPi - 0.55);
    cairo_close_path(c);
    cairo_fill(c);
    const int ghosts[4][2] = {{4, 7}, {10, 8}, {12, 10}, {6, 3}};
    for (const auto& g : ghosts) {
        double gx = 24 * g[0], gy = 24 * g[1];
        win.FillCircle(gx + 12, gy + 10, 9, kRed);
        win.FillRect(gx + 3, gy + 10, 18, 11, kRed);
        win.FillCircle(gx + 8.5, gy + 9.5, 2.5, eye);
        win.FillCircle(gx + 15.5, gy + 9.5, 2.5, eye);
        win.FillRect(gx + 8, gy + 9, 1, 1, pupil);
        win.FillRect(gx + 15, gy + 9, 1, 1, pupil);
    }
    win.DrawString(20, 389, "Score: 1370", kBlack);
    win.DrawString(172, 389, "Tableaux terminés: 0", kBlack);
    win.DrawString(434, 389, "Vies: 2", kBlack);
}

// The console during a statistics series: each game's lines, its levels
// cleared, " - " and its score, then the averages.
void MazechaseStatistics(cairo_t* cr, double x, double y, double w, double h) {
    static const char* const lines[] = {"==== SEQUENCE 3 ====",
                                        "Nouveau tableau !!!",
                                        "GAME OVER !!!!!!!!!!!!!!!",
                                        "Nombre de tableaux termines : 0",
                                        "SCORE FINAL : 2110",
                                        "0 - 2110",
                                        "==== SEQUENCE 4 ====",
                                        "Nouveau tableau !!!",
                                        "Nouveau tableau !!!",
                                        "GAME OVER !!!!!!!!!!!!!!!",
                                        "Nombre de tableaux termines : 1",
                                        "SCORE FINAL : 5600",
                                        "1 - 5600",
                                        "**** FIN ****",
                                        "",
                                        "**** STATS ****",
                                        "Nombre de parties : 5",
                                        "Score moyen : 3510",
                                        "Nombre de tableaux moyen : 0.2"};
    const int n = sizeof lines / sizeof lines[0];
    ProgramWindow win(cr, x, y, w, h, 420, 20 + 15 * n, Rgb8{24, 26, 32});
    const Rgb8 text{210, 214, 220}, marked{255, 215, 90};
    cairo_t* c = win.Cairo();
    cairo_select_font_face(c, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(c, 12.5);
    for (int i = 0; i < n; ++i) {
        std::string line = lines[i];
        // The lines a reader compares: levels cleared, " - ", score; the averages.
        bool key = line.find(" - ") != std::string::npos || line.find("moyen") != std::string::npos;
        Rgb8 ink = key ? marked : text;
        cairo_set_source_rgb(c, ink.r / 255.0, ink.g / 255.0, ink.b / 255.0);
        cairo_move_to(c, 12, 22 + 15 * i);
        cairo_show_text(c, line.c_str());
        cairo_new_path(c);
    }
}

// ---------------------------------------------------------------- flipora
// flipora1 after white's first move: a blue board with black rows and white
// columns, black's hints (magenta, cyan rim), the turn and the counts.
void Flipora1(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 730, 480, kWhite);
    win.FillRect(0, 0, 730, 480, kBlue);
    for (int i = 0; i <= 8; ++i) {
        win.DrawLine(0, 60 * i, 480, 60 * i, kBlack, 2);
        win.DrawLine(60 * i, 0, 60 * i, 480, kWhite, 2);
    }
    // Squares (column, row): white 1, black 2, a hint 3.
    const int discs[][3] = {{3, 3, 1}, {4, 4, 1}, {4, 2, 1}, {4, 3, 1}, {3, 4, 2}, {3, 2, 3}, {5, 2, 3}, {5, 4, 3}};
    for (const auto& d : discs) {
        double cx = 60 * d[0] + 30, cy = 60 * d[1] + 30;
        if (d[2] == 3) {
            win.FillCircle(cx, cy, 13, kMagenta);
            win.DrawCircle(cx, cy, 13, kCyan, 1);
        } else {
            win.FillCircle(cx, cy, 27, d[2] == 1 ? kWhite : kBlack);
            win.DrawCircle(cx, cy, 27, d[2] == 1 ? kBlack : kWhite, 1);
        }
    }
    win.DrawString(520, 100, "Joueur", kWhite);
    win.FillCircle(540, 135, 18, kBlack);
    win.DrawCircle(540, 135, 18, kWhite, 1);
    win.DrawString(520, 200, "Blancs : ", kCyan);
    win.DrawString(520, 250, "Noirs  : ", kMagenta);
    win.DrawString(590, 200, "4", kCyan);
    win.DrawString(590, 250, "1", kMagenta);
}

// flipora5 after a move each: the green board with white lines, red row
// numbers and column letters, red dots on the person's legal squares.
void Flipora5(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 630, 500, kWhite);
    win.FillRect(50, 50, 400, 400, kGreen);
    for (int i = 0; i <= 8; ++i) {
        win.DrawLine(50 + 50 * i, 50, 50 + 50 * i, 450, kWhite, 2);
        win.DrawLine(50, 50 + 50 * i, 450, 50 + 50 * i, kWhite, 2);
    }
    for (int k = 0; k < 8; ++k) {
        win.DrawString(25, 70 + 50 * k, std::string(1, char('1' + k)), kRed);
        win.DrawString(70 + 50 * k, 25, std::string(1, char('a' + k)), kRed);
    }
    // Squares (row, column): white 1, black 2, a hint 3.
    const int squares[][3] = {{2, 2, 1}, {3, 3, 1}, {4, 4, 1}, {2, 3, 2}, {3, 4, 2}, {4, 3, 2},
                              {2, 1, 3}, {3, 2, 3}, {4, 5, 3}, {5, 4, 3}};
    for (const auto& s : squares) {
        if (s[2] == 3) win.FillEllipse(50 * s[1] + 70, 50 * s[0] + 70, 11, 11, kRed);
        else win.FillEllipse(50 * s[1] + 55, 50 * s[0] + 55, 41, 41, s[2] == 1 ? kWhite : kBlack);
    }
    win.DrawString(500, 100, "Joueur", kBlack);
    win.FillEllipse(507, 122, 27, 27, kBlack);
    win.DrawEllipse(507, 122, 27, 27, kBlack, 2);
    win.DrawString(480, 200, "Blancs :", kBlack);
    win.DrawString(480, 250, "Noirs  :", kBlack);
    win.DrawString(530, 200, "3", kBlack);
    win.DrawString(530, 250, "3", kBlack);
}

// ---------------------------------------------------------------- metro
// The stations of a line: its bends, and stops between them about every
// spacing pixels.
std::vector<Point> Stops(const std::vector<Point>& bends, double spacing) {
    std::vector<Point> stops;
    for (size_t i = 0; i + 1 < bends.size(); ++i) {
        const Point& a = bends[i];
        const Point& b = bends[i + 1];
        int n = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / spacing + 0.5));
        for (int k = 0; k < n; ++k) stops.push_back(Point{a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n});
    }
    stops.push_back(bends.back());
    return stops;
}

// metro2: links drawn in their line's colour, black stations, and the route
// found between two clicks in thick black.
void Metro2(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 600, 600, kWhite);
    // Lines 1 .. 10 take Yellow, Blue, Green, Red, Cyan, Magenta, Red, Blue,
    // Green and Yellow.
    const Rgb8 colours[10] = {kYellow, kBlue, kGreen, kRed, kCyan, kMagenta, kRed, kBlue, kGreen, kYellow};
    const std::vector<std::vector<Point>> lines = {
        {{40, 330}, {110, 320}, {180, 300}, {250, 290}, {300, 300}, {360, 290}, {430, 270}, {500, 260}, {560, 240}},
        {{120, 80}, {160, 150}, {210, 200}, {260, 240}, {300, 300}, {320, 370}, {330, 440}, {350, 510}, {380, 570}},
        {{60, 200}, {130, 210}, {210, 200}, {290, 170}, {360, 160}, {430, 180}, {520, 140}},
        {{300, 50}, {300, 120}, {290, 170}, {270, 230}, {250, 290}, {240, 360}, {200, 430}, {170, 520}},
        {{420, 60}, {400, 120}, {360, 160}, {340, 230}, {360, 290}, {400, 350}, {460, 400}, {540, 440}},
        {{90, 470}, {160, 420}, {240, 360}, {320, 370}, {400, 350}, {470, 330}, {560, 350}},
        {{480, 90}, {440, 170}, {380, 230}, {330, 260}, {270, 330}, {220, 400}, {130, 380}, {60, 400}},
        {{100, 250}, {170, 260}, {230, 240}, {290, 230}, {350, 240}, {420, 230}, {500, 200}, {570, 190}},
        {{250, 560}, {270, 480}, {280, 410}, {310, 340}, {330, 260}, {350, 190}, {380, 110}, {390, 50}},
        {{520, 520}, {450, 470}, {390, 420}, {330, 380}, {280, 410}, {210, 480}, {130, 540}}};
    for (size_t l = 0; l < lines.size(); ++l) win.Polyline(lines[l], colours[l], 2);
    for (const auto& line : lines)
        for (const Point& p : Stops(line, 28)) win.FillCircle(p.x, p.y, 4, kBlack);
    win.Polyline({{120, 80}, {160, 150}, {210, 200}, {260, 240}, {300, 300}, {360, 290}, {430, 270}}, kBlack, 6);
}

// metro4: thick lines in their colours, black stations, termini named in
// light blue, the title, the route's red stations and the itinerary beside
// the map.
void Metro4(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 1200, 800, kWhite);
    const Rgb8 label{110, 180, 230};
    struct Line {
        Rgb8 colour;
        std::vector<Point> bends;
        const char* first;
        const char* last;
    };
    const std::vector<Line> lines = {
        {kYellow, {{150, 250}, {250, 280}, {340, 320}, {420, 350}, {500, 380}, {580, 400}, {660, 410}},
         "1 La Defense", "1 Chateau de Vincennes"},
        {kBlue, {{330, 120}, {360, 200}, {420, 260}, {420, 350}, {430, 450}, {400, 560}, {380, 700}},
         "14 Saint-Denis", "14 Aeroport d'Orly"},
        {Rgb8{150, 200, 50}, {{200, 470}, {270, 420}, {340, 390}, {420, 350}, {520, 300}, {600, 260}, {690, 220}},
         "12 Mairie d'Issy", "12 Aubervilliers"},
        {Rgb8{150, 200, 250}, {{280, 100}, {300, 180}, {360, 200}, {470, 210}, {560, 200}, {650, 170}},
         "13 Asnieres", "3 Gallieni"},
        {Rgb8{200, 30, 150}, {{520, 140}, {500, 230}, {520, 300}, {560, 400}, {600, 500}, {640, 580}, {700, 650}},
         "7 La Courneuve", "7 Villejuif"},
        {Rgb8{250, 180, 70}, {{740, 160}, {660, 230}, {600, 260}, {540, 330}, {420, 350}, {340, 440}, {270, 520}},
         "5 Bobigny", "4 Bagneux"},
        {Rgb8{30, 250, 200}, {{170, 330}, {260, 340}, {340, 390}, {430, 450}, {520, 470}, {610, 450}, {700, 470}},
         "9 Pont de Sevres", "9 Montreuil"},
        {Rgb8{245, 180, 220}, {{400, 90}, {420, 170}, {470, 210}, {500, 300}, {470, 390}, {520, 470}, {560, 560}},
         "6 Etoile", "6 Nation"},
        {Rgb8{220, 130, 220}, {{230, 180}, {300, 180}, {360, 250}, {420, 260}, {520, 230}, {620, 300}, {760, 300}},
         "11 Pont de Levallois", "11 Rosny"}};
    for (const Line& l : lines) win.Polyline(l.bends, l.colour, 4);
    for (const Line& l : lines) {
        for (const Point& p : Stops(l.bends, 32)) win.FillEllipse(p.x - 3, p.y - 3, 7, 7, kBlack);
        const Point& a = l.bends.front();
        const Point& b = l.bends.back();
        win.DrawString(a.x - 45, a.y - 20, l.first, label);
        win.DrawString(b.x + 7, b.y, l.last, label);
    }
    win.DrawString(100, 30, "PARIS : Reseau Metro.", kRed);
    // The route: line 14 from Saint-Denis, then line 1 to Vincennes.
    const std::vector<Point> route = Stops({{330, 120}, {360, 200}, {420, 260}, {420, 350}}, 32);
    const std::vector<Point> then = Stops({{420, 350}, {500, 380}, {580, 400}, {660, 410}}, 32);
    for (const Point& p : route) win.FillEllipse(p.x - 6, p.y - 6, 13, 13, kRed);
    for (const Point& p : then) win.FillEllipse(p.x - 6, p.y - 6, 13, 13, kRed);
    win.DrawString(337, 110, "Saint-Denis", kBlack);
    win.DrawString(427, 340, "Chatelet", kBlack);
    win.DrawString(667, 400, "Vincennes", kBlack);
    win.DrawString(900, 20, "Suivez ce trajet:", kRed);
    win.DrawString(980, 40, "Prenez la ligne", kRed);
    win.DrawString(1083, 40, "14:Aeroport d'Orly", kBlack);
    win.DrawString(980, 60, "a", kRed);
    win.DrawString(993, 60, "Saint-Denis", kBlack);
    const char* const stops[] = {"Saint-Ouen", "Pleyel", "Saint-Lazare", "Madeleine", "Pyramides"};
    double row = 80;
    for (const char* stop : stops) {
        win.DrawString(980, row, stop, kBlack);
        row += 20;
    }
    win.DrawString(980, row, "Changez a", kRed);
    win.DrawString(1055, row, "Chatelet", kBlack);
    row += 20;
    const char* const after[] = {"Hotel de Ville", "Saint-Paul", "Bastille", "Gare de Lyon", "Nation"};
    for (const char* stop : after) {
        win.DrawString(980, row, stop, kBlack);
        row += 20;
    }
    win.DrawString(980, row, "Vincennes", kBlack);
    win.DrawString(980, 720, "BON VOYAGE !", kRed);
}

// ---------------------------------------------------------------- turtles and fractals
// A small picture of a turtle seen from above, heading up.
void TurtlePicture(ProgramWindow& win, double cx, double cy, double size) {
    const Rgb8 brown{150, 110, 40}, dark{0, 90, 0}, shell{30, 140, 40}, light{120, 190, 70};
    double u = size / 64;
    win.FillEllipse(cx - 7 * u, cy - 30 * u, 14 * u, 14 * u, brown);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) win.FillCircle(cx + sx * 19 * u, cy + sy * 13 * u, 6 * u, brown);
    win.FillEllipse(cx - 19 * u, cy - 22 * u, 38 * u, 46 * u, dark);
    win.FillEllipse(cx - 16 * u, cy - 19 * u, 32 * u, 40 * u, shell);
    win.FillEllipse(cx - 7 * u, cy - 8 * u, 14 * u, 16 * u, light);
}

// turtle1's "spirale" file: a blue square spiral, then a red spiral of
// triangles, and the turtle shown where it stopped.
void Turtle1(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 512, 512, kWhite);
    // Headings in degrees, 0 along +x, turning clockwise on the screen.
    auto walk = [&](double heading, int passes, int sides, double turn, Rgb8 colour) {
        Point p{256, 256};
        std::vector<Point> path{p};
        for (int loop = 0; loop < passes; ++loop) {
            double r = heading * kPi / 180;
            p = Point{p.x + sides * loop * std::cos(r), p.y + sides * loop * std::sin(r)};
            path.push_back(p);
            heading += turn;
        }
        win.Polyline(path, colour, 1);
        return p;
    };
    walk(-90, 50, 4, 90, kBlue);
    Point end = walk(0, 60, 3, 122, kRed);
    TurtlePicture(win, end.x, end.y, 25);
}

// turtle2's "olympics" file: five rings of 120 short steps, the turtle
// picture where the last ring began.
void Turtle2(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 700, 700, kWhite);
    struct Ring {
        double x, y;
        Rgb8 colour;
    };
    const Ring rings[5] = {
        {257, 300, kBlue}, {387, 300, kBlack}, {517, 300, kRed}, {322, 360, kYellow}, {452, 360, kGreen}};
    for (const Ring& ring : rings) {
        // Heading 0 is +x; left turns go up the screen.
        Point p{ring.x, ring.y};
        double heading = 0;
        std::vector<Point> path{p};
        for (int i = 0; i < 120; ++i) {
            p = Point{p.x + 3 * std::cos(heading * kPi / 180), p.y - 3 * std::sin(heading * kPi / 180)};
            path.push_back(p);
            heading += 3;
        }
        win.Polyline(path, ring.colour, 1);
    }
    TurtlePicture(win, 452, 360, 64);
}

// fractal's first figure: the Sierpinski triangle to depth 6, its pen as wide
// as the depth left, and the prompt under it.
void Sierpinski(ProgramWindow& win, Point a, Point b, Point c, int depth) {
    if (depth == 0) return;
    win.Polyline({a, b, c, a}, kBlack, depth);
    Point ab{(a.x + b.x) / 2, (a.y + b.y) / 2}, bc{(b.x + c.x) / 2, (b.y + c.y) / 2},
        ac{(a.x + c.x) / 2, (a.y + c.y) / 2};
    Sierpinski(win, a, ac, ab, depth - 1);
    Sierpinski(win, ab, bc, b, depth - 1);
    Sierpinski(win, ac, c, bc, depth - 1);
}

void Fractal(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 512, 512, kWhite);
    Sierpinski(win, {51, 460}, {460, 460}, {256, 51}, 6);
    win.DrawString(30, 480, "Cliquez pour continuer...", kRed);
}

// ---------------------------------------------------------------- tumblok
// tumblok1: a white well in blue walls, every settled cell blue, the falling
// piece in its colour, the next piece and the counters beside the well.
void Tumblok1(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 440, 420, kWhite);
    // Rows 4 .. 1 of the well (columns 1 .. 10); walls and floor around.
    const char* const settled[4] = {"....##....", "#..###.#..", "##.####.##", "####.#####"};
    for (int col = 0; col < 12; ++col)
        for (int row = 0; row <= 20; ++row) {
            bool filled = col == 0 || col == 11 || row == 0 ||
                          (row <= 4 && col <= 10 && settled[4 - row][col - 1] == '#');
            if (filled) win.FillRect(20 * col, 20 * (20 - row), 20, 20, kBlue);
        }
    // The magenta piece at x 4, y 11 (box cells (1, 2), (2, 1), (2, 2), (3, 2)).
    const int piece[4][2] = {{1, 2}, {2, 1}, {2, 2}, {3, 2}};
    for (const auto& c : piece) win.FillRect(20 * (4 + c[0]), 20 * (20 - 11 - c[1]), 20, 20, kMagenta);
    // The next one, red, at (300, 120).
    const int next[4][2] = {{1, 1}, {1, 2}, {2, 2}, {2, 3}};
    for (const auto& c : next) win.FillRect(300 + 20 * c[0], 120 - 20 * c[1], 20, 20, kRed);
    win.DrawString(280, 20, "PIECE SUIVANTE", kBlack);
    win.DrawString(280, 160, "SCORE", kBlack);
    win.DrawString(280, 200, "NIVEAU", kBlack);
    win.DrawString(280, 240, "LIGNES", kBlack);
    win.DrawString(360, 160, "00120", kBlack);
    win.DrawString(360, 200, "00001", kBlack);
    win.DrawString(360, 240, "00002", kBlack);
}

// tumblok7: a black well filling the window, settled cells in the colour of
// their piece, the falling piece and the score in white.
void Tumblok7(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 250, 500, kBlack);
    // Colour numbers 1 .. 7: Red, Blue, Green, Yellow, Cyan, White, Magenta.
    const Rgb8 colours[8] = {kBlack, kRed, kBlue, kGreen, kYellow, kCyan, kWhite, kMagenta};
    const char* const rows[20] = {"..........", "..........", "...5......", "..555.....", "..........",
                                  "..........", "..........", "..........", "..........", "..........",
                                  "..........", "..........", ".......7..", "4......77.", "44...66.7.",
                                  ".4...66.11", "3.2222...1", "3.55577.11", "33.5.77222", "66.3311.22"};
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 10; ++c)
            if (rows[r][c] != '.') win.FillRect(25 * c, 25 * r, 25, 25, colours[rows[r][c] - '0']);
    win.DrawString(10, 0, "350", kWhite);
}

// ---------------------------------------------------------------- blubo
// blubo1 with two players: two wells framed in black, blobs in blue, red,
// magenta and green, a row of black stones sent to the right-hand player,
// the next pairs and the counters.
void Blubo1(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 600, 440, kWhite);
    const Rgb8 colours[6] = {kBlue, kRed, kMagenta, kGreen, kWhite, kBlack};
    // Rows 11 .. 17, columns 2 .. 8 of each well; 5 is a stone.
    const char* const wells[2][7] = {
        {".......", ".......", "...2...", "1..2...", "11.0.3.", "01330..", "0023321"},
        {".......", "....1..", "....1..", "2..33.0", "22.300.", "5555555", "5555555"}};
    for (int p = 0; p < 2; ++p) {
        double x0 = 300 * p;
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c) {
                char k = wells[p][r][c];
                if (k != '.') win.FillEllipse(x0 + 20 * (c + 2) - 10, 20 * (r + 11) - 10, 21, 21, colours[k - '0']);
            }
        // The falling pair and the next one.
        win.FillEllipse(x0 + 20 * 5 - 10, 20 * 4 - 10, 21, 21, colours[p == 0 ? 1 : 3]);
        win.FillEllipse(x0 + 20 * 5 - 10, 20 * 5 - 10, 21, 21, colours[p == 0 ? 0 : 2]);
        win.FillEllipse(x0 + 210, 230, 21, 21, colours[p == 0 ? 2 : 0]);
        win.FillEllipse(x0 + 210, 250, 21, 21, colours[3]);
        win.DrawRect(x0 + 20, 2, 160, 360, kBlack, 4);
        win.DrawString(x0 + 10, 380, p == 0 ? " score 12 vitesse: 14 km/h" : " score 8 vitesse: 14 km/h", kBlack);
        win.DrawString(x0 + 10, 400, " niveau 1", kBlack);
        win.DrawString(x0 + 200, 200, "FUTUR", kBlue);
    }
}

// blubo3: a white well on black, round blobs in five colours, the title and
// the keys beside the well, the score under the title.
void Blubo3(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 380, 620, kBlack);
    win.FillRect(10, 10, 280, 600, kWhite);
    // Colour numbers 1 .. 5: Blue, Green, Yellow, Red, Black; rows 10 .. 15.
    const Rgb8 colours[6] = {kWhite, kBlue, kGreen, kYellow, kRed, kBlack};
    const char* const rows[6] = {".......", "...4...", "..14...", "5.113.2", "2233142", "1225442"};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            if (rows[r][c] != '.') win.FillEllipse(40 * c + 10, 40 * (r + 10) - 30, 41, 41, colours[rows[r][c] - '0']);
    win.FillEllipse(40 * 3 + 10, 40 * 3 - 30, 41, 41, kYellow);
    win.FillEllipse(40 * 3 + 10, 40 * 4 - 30, 41, 41, kBlue);
    // The title picture: BLUBO down the side, a yellow 3, four blobs.
    const Rgb8 navy{20, 20, 90}, grey{200, 200, 200}, dark{60, 60, 60};
    win.FillRect(292, 10, 88, 260, navy);
    const char* letters[6] = {"B", "L", "U", "B", "O", "3"};
    for (int i = 0; i < 6; ++i) win.DrawString(324, 14 + 34 * i, letters[i], i == 5 ? kYellow : kWhite, 30, true);
    const Rgb8 dots[4] = {kBlue, kGreen, kYellow, kRed};
    for (int i = 0; i < 4; ++i) win.FillCircle(292 + 14 + 20 * i, 10 + 240, 8, dots[i]);
    win.DrawString(292, 270, "score:", kWhite);
    win.DrawString(350, 270, "24", kWhite);
    // The keys picture: four grey keys with their arrows.
    win.FillRect(292, 300, 88, 310, dark);
    for (int i = 0; i < 4; ++i) {
        double top = 300 + 12 + 74 * i, cx = 292 + 44, cy = top + 15;
        win.FillRect(292 + 29, top, 30, 30, grey);
        cairo_t* c = win.Cairo();
        const double tip[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        double dx = tip[i][0], dy = tip[i][1];
        cairo_move_to(c, cx + 6 * dx, cy + 6 * dy);
        cairo_line_to(c, cx - 6 * dx + 6 * dy, cy - 6 * dy + 6 * dx);
        cairo_line_to(c, cx - 6 * dx - 6 * dy, cy - 6 * dy - 6 * dx);
        cairo_close_path(c);
        cairo_set_source_rgb(c, 0, 0, 0);
        cairo_fill(c);
        const char* words[4] = {"GAUCHE", "DROITE", "TOURNE", "TOURNE"};
        win.DrawString(292 + 22, top + 38, words[i], kWhite, 9);
    }
}

// ---------------------------------------------------------------- small programs
// The labyrinth seen from inside: dark blue side walls, a bright blue wall
// ahead, a grey floor and one of the red pyramids to pick up.
void Labyrinth(cairo_t* cr, double x, double y, double w, double h) {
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
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.2);
    quad(left, top, farLeft, farTop, farLeft, farBottom, left, bottom);
    quad(right, top, farRight, farTop, farRight, farBottom, right, bottom);
    cairo_set_source_rgb(cr, 0.0, 0.0, 1.0);
    quad(farLeft, top, farRight, top, farRight, farBottom, farLeft, farBottom);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    quad(farLeft, farBottom, farRight, farBottom, right, bottom, left, bottom);
    // The pyramid: a lit face and a shaded one.
    double px = cx - h * 0.12, base = bottom - h * 0.04, apex = bottom - h * 0.26, r = h * 0.09;
    cairo_set_source_rgb(cr, 0.4, 0.0, 0.0);
    quad(px - r * 1.3, base, px, apex, px + r * 1.3, base, px, base);
    cairo_set_source_rgb(cr, 1.0, 0.0, 0.0);
    quad(px - r * 0.6, base, px, apex, px + r * 0.6, base, px, base);
}

// sorting during the selection sort: 30 blue bars, the ten smallest already
// in place, the bar being read in yellow, the red prompt under them.
void Sorting(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 512, 512, kWhite);
    const int values[30] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 23, 14, 29, 19, 12,
                            27, 16, 25, 11, 30, 21, 17, 13, 28, 24, 20, 15, 26, 18, 22};
    for (int i = 0; i < 30; ++i) {
        int height = static_cast<int>(409 * values[i] / 30.0);
        win.FillRect(13 * i + 51, 460 - height, 12, height, i == 18 ? kYellow : kBlue);
    }
    win.DrawString(20, 480, "Cliquez pour voir le tri par sélection", kRed);
}

// duel during a shot: the yellow disc in the middle and three blue ones, the
// green shooter on the left, the blue target on the right, the aim line and
// the red trail of the projectile.
void Duel(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 512, 512, kWhite);
    auto body = [&](double bx, double by, int radius, Rgb8 colour) {
        win.FillEllipse(bx - radius, by - radius, 2 * radius + 1, 2 * radius + 1, colour);
    };
    body(256, 256, 25, kYellow);
    body(200, 95, 10, kBlue);
    body(400, 420, 12, kBlue);
    body(150, 430, 7, kBlue);
    body(448, 256, 15, kBlue);
    body(64, 256, 15, kGreen);
    win.DrawLine(64, 256, 150, 170, kBlack, 1);
    Point from{64, 256}, via{200, 140}, to{335, 195};
    for (int i = 0; i <= 40; ++i) {
        double t = i / 40.0, u = 1 - t;
        Point p{u * u * from.x + 2 * u * t * via.x + t * t * to.x, u * u * from.y + 2 * u * t * via.y + t * t * to.y};
        body(p.x, p.y, i == 40 ? 4 : 2, kRed);
    }
}

// life: the black grid of 40 by 40 cells and the red cells born so far.
void Life(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 400, 400, kWhite);
    for (int i = 0; i < 40; ++i) {
        win.DrawLine(10 * i, 0, 10 * i, 400, kBlack, 0);
        win.DrawLine(0, 10 * i, 400, 10 * i, kBlack, 0);
    }
    // Clusters of cells, the same on every build.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int cluster = 0; cluster < 30; ++cluster) {
        int r0 = 2 + next() % 36, c0 = 2 + next() % 36;
        for (int k = 0; k < 6; ++k) {
            int r = r0 + next() % 5 - 2, c = c0 + next() % 5 - 2;
            win.FillRect(10 * r + 2, 10 * c + 2, 8, 8, kRed);
        }
    }
}

// codavex at the end of a won game: four tries with their markers, the code
// shown under the first line with " GAGNE", the colours and their letters.
void Codavex(cairo_t* cr, double x, double y, double w, double h) {
    ProgramWindow win(cr, x, y, w, h, 190, 384, kWhite);
    const Rgb8 palette[6] = {kRed, kGreen, kBlue, kYellow, kMagenta, kCyan};
    const char* letters = "RVBJMC";
    // Tries against the code R B J J V: guess, black markers, white markers.
    const int tries[4][7] = {{0, 0, 1, 1, 2, 1, 2}, {0, 2, 4, 4, 5, 2, 0}, {0, 2, 3, 5, 1, 4, 0}, {0, 2, 3, 3, 1, 5, 0}};
    for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < 5; ++k) win.FillEllipse(24 * k, 24 * r, 25, 25, palette[tries[r][k]]);
        for (int m = 0; m < tries[r][5] + tries[r][6]; ++m) {
            if (m < tries[r][5]) win.FillEllipse(130 + 12 * m, 24 * r + 6, 13, 13, kBlack);
            else win.DrawEllipse(130 + 12 * m, 24 * r + 6, 13, 13, kBlack, 1);
        }
    }
    win.DrawLine(0, 252, 190, 252, kBlack, 1);
    win.DrawLine(0, 324, 190, 324, kBlack, 1);
    for (int k = 0; k < 5; ++k) win.FillEllipse(24 * k, 264, 25, 25, palette[tries[3][k]]);
    win.DrawString(0, 288, " GAGNE", kRed);
    for (int i = 0; i < 6; ++i) {
        win.FillEllipse(24 * i, 336, 25, 25, palette[i]);
        win.DrawString(24 * i, 360, std::string(1, letters[i]), kBlack);
    }
}

const std::map<std::string, std::function<void(cairo_t*, double, double, double, double)>>& Drawings() {
    static const std::map<std::string, std::function<void(cairo_t*, double, double, double, double)>> drawings = {
        {"mazechase", Mazechase}, {"mazechase-statistics", MazechaseStatistics},
        {"flipora1", Flipora1},   {"flipora5", Flipora5},
        {"metro2", Metro2},       {"metro4", Metro4},
        {"turtle1", Turtle1},     {"turtle2", Turtle2},
        {"fractal", Fractal},     {"tumblok1", Tumblok1},
        {"tumblok7", Tumblok7},   {"labyrinth", Labyrinth},
        {"blubo1", Blubo1},       {"blubo3", Blubo3},
        {"sorting", Sorting},     {"duel", Duel},
        {"life", Life},           {"codavex", Codavex}};
    return drawings;
}

}  // namespace

const std::string& PageSketch(int page) {
    // A family page shows one of its programs; the others show their own.
    static const std::string sketches[16] = {"mazechase", "flipora1", "metro2",   "turtle1 fractal",
                                             "tumblok7",  "labyrinth", "blubo3",  "sorting",
                                             "duel",      "life",      "codavex", "metro4",
                                             "tumblok1",  "flipora5",  "blubo1",  "turtle2"};
    static const std::string none;
    return page >= 0 && page < 16 ? sketches[page] : none;
}

std::vector<std::string> SketchedPrograms(const std::string& sketch) {
    std::vector<std::string> names;
    std::istringstream words(sketch);
    std::string name;
    while (words >> name) names.push_back(name);
    return names;
}

bool DrawSketch(cairo_t* cr, const std::string& sketch, double x, double y, double w, double h) {
    std::vector<std::string> names = SketchedPrograms(sketch);
    if (names.empty()) return false;
    for (const std::string& name : names)
        if (!Drawings().count(name)) return false;
    double gap = std::min(16.0, w * 0.05), each = (w - gap * (names.size() - 1)) / names.size();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (size_t i = 0; i < names.size(); ++i) {
        cairo_save(cr);
        Drawings().at(names[i])(cr, x + i * (each + gap), y, each, h);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    return true;
}
