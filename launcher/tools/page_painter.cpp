/*
 * Paints one picture on an RGB24 cairo image surface that the painter owns, and records what it
 * drew so that the layout can be checked afterwards. Every drawing method paints through the one
 * shared context cr_. Each framed shape (card, button, entry) appends the rectangle it covers to
 * boxes_. Every text goes through TextIn, which measures the pixels it actually inked and appends
 * them, with the box the text must stay in, to texts_. Font choice is state on cr_, so TextWidth
 * and FittingSize leave the last size they tried in place, and the drawing calls set the font
 * again before they draw.
 */
#include "page_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {
void SetColour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }
const Rgb kInk{0.10, 0.12, 0.20};
const Rgb kFrame{0.16, 0.24, 0.45};
// Line width of a card's frame; Card and CardInside both derive their edges from it, so changing
// it moves the recorded outline and the text area together.
const double kCardLine = 1.5;
}  // namespace

// cr_ is created on surface_, which works only because surface_ is declared before cr_ in the
// class and members are initialised in that order.
PagePainter::PagePainter(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_)) {}

// The context is released before the surface it draws on; copying is deleted, so each pair is
// destroyed once.
PagePainter::~PagePainter() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// A vertical gradient from y = 0 (top colour) to y = height_ (bottom colour); cairo_paint fills
// the whole surface regardless of any current path.
void PagePainter::Background(Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, height_);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr_, p);
    cairo_paint(cr_);
    cairo_pattern_destroy(p);
}

void PagePainter::Header(int height, const std::string& title, const std::string& subtitle, Rgb band) {
    SetColour(cr_, band);
    cairo_rectangle(cr_, 0, 0, width_, height);
    cairo_fill(cr_);
    bool twoLines = !subtitle.empty();
    Text(24, twoLines ? height * 0.52 : height * 0.68, title, twoLines ? 26 : 22, Rgb{1, 1, 1}, true);
    if (twoLines) Text(26, height * 0.86, subtitle, 14, Rgb{0.85, 0.90, 1.0});
}

void PagePainter::Font(double size, bool bold) {
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
}

// The whole page is the box the text must stay in, so only the page edges bound it.
void PagePainter::Text(double x, double baseline, const std::string& text, double size, Rgb colour, bool bold) {
    TextIn(x, baseline, text, size, colour, bold, DrawnBox{0, 0, double(width_), double(height_)});
}

// The ink is measured after drawing, with the font just set, so the recorded box matches the
// pixels shown.
void PagePainter::TextIn(double x, double baseline, const std::string& text, double size, Rgb colour, bool bold,
                         const DrawnBox& within) {
    Font(size, bold);
    SetColour(cr_, colour);
    cairo_move_to(cr_, x, baseline);
    cairo_show_text(cr_, text.c_str());
    DrawnBox ink = InkOf(x, baseline, text);
    texts_.push_back(DrawnText{text, ink.x1, ink.y1, ink.x2, ink.y2, within});
}

// The mask's top-left corner is at page pixel (left, top), and the text is drawn at the same
// offset from it, so mask column c is page column left + c. For example, with x = 24 and x_bearing
// 1.2, left = floor(25.2) - 8 = 17; with a width of 40.3, w = 41 + 16 + 1 = 58. Any non-zero alpha
// byte counts as ink.
DrawnBox PagePainter::InkOf(double x, double baseline, const std::string& text) {
    // The text alone on a scratch mask a margin larger than the font's own
    // estimate; moved by whole pixels, it is rendered exactly as on the page.
    cairo_text_extents_t e;
    cairo_text_extents(cr_, text.c_str(), &e);
    const int margin = 8;
    int left = int(std::floor(x + e.x_bearing)) - margin, top = int(std::floor(baseline + e.y_bearing)) - margin;
    int w = int(std::ceil(e.width)) + 2 * margin + 1, h = int(std::ceil(e.height)) + 2 * margin + 1;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(mask);
    // The same scaled font as cr_ (face, size and options), so the glyphs match the page.
    cairo_set_scaled_font(cr, cairo_get_scaled_font(cr_));
    cairo_move_to(cr, x - left, baseline - top);
    cairo_show_text(cr, text.c_str());
    cairo_destroy(cr);
    // Pending drawing must reach memory before its bytes are read directly.
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    // The bounds start inverted, so the first inked pixel sets them all; if none is found, x2
    // stays negative.
    int x1 = w, y1 = h, x2 = -1, y2 = -1;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (data[r * stride + c]) {
                x1 = std::min(x1, c);
                x2 = std::max(x2, c);
                y1 = std::min(y1, r);
                y2 = std::max(y2, r);
            }
    cairo_surface_destroy(mask);
    // Text with no ink gives a zero-size box at the pen position.
    if (x2 < 0) return DrawnBox{x, baseline, x, baseline};  // blanks only
    // Adding 1 to the right and bottom edges follows the rule that pixel x covers x to x + 1.
    return DrawnBox{double(left + x1), double(top + y1), double(left + x2 + 1), double(top + y2 + 1)};
}

// Steps down 0.5 at a time, so from 14 it tries 14, 13.5, 13, and so on. It stops at the first
// size that fits, or at the first size of 8 or below even if that is still too wide. A starting
// size under 8 comes back unchanged.
double PagePainter::FittingSize(const std::string& text, double size, bool bold, double width) {
    while (size > 8 && TextWidth(text, size, bold) > width) size -= 0.5;
    return size;
}

// Measures the pen advance rather than the ink, so centring by it places the advance span; it also
// leaves the font set to this size.
double PagePainter::TextWidth(const std::string& text, double size, bool bold) {
    Font(size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, text.c_str(), &e);
    return e.x_advance;
}

void PagePainter::CentredText(double centreX, double baseline, const std::string& text, double size, Rgb colour,
                              bool bold) {
    Text(centreX - TextWidth(text, size, bold) / 2, baseline, text, size, colour, bold);
}

// The 1.5-pixel stroke is centred on the path, so it reaches half a line outside it. For example,
// box.x1 = 100 with inset 3 puts the path at 103 and the recorded edge at 102.25.
DrawnBox PagePainter::Card(const Box& box, double inset, Rgb fill, Rgb frame) {
    const double half = kCardLine / 2;
    DrawnBox card{box.x1 + inset - half, box.y1 + inset - half, box.x2 - inset + half, box.y2 - inset + half};
    boxes_.push_back(card);
    RoundedRect(box.x1 + inset, box.y1 + inset, box.Width() - 2 * inset, box.Height() - 2 * inset, 8);
    SetColour(cr_, fill);
    cairo_fill_preserve(cr_);
    SetColour(cr_, frame);
    cairo_set_line_width(cr_, kCardLine);
    cairo_stroke(cr_);
    return card;
}

// One full line width in from the card's outer edge is the inner edge of its stroke, e.g. 102.25 +
// 1.5 = 103.75, which is the path 103 plus half a line.
DrawnBox PagePainter::CardInside(const DrawnBox& card) {
    return DrawnBox{card.x1 + kCardLine, card.y1 + kCardLine, card.x2 - kCardLine, card.y2 - kCardLine};
}

void PagePainter::CentredTextIn(const DrawnBox& within, double baseline, const std::string& text, double size,
                                Rgb colour, bool bold) {
    TextIn((within.x1 + within.x2) / 2 - TextWidth(text, size, bold) / 2, baseline, text, size, colour, bold,
           within);
}

// Four quarter arcs, clockwise from the top-right corner in cairo's y-down angles (the constants
// are about π/2, π and 3π/2); new_sub_path keeps the shape from joining an earlier current point.
void PagePainter::RoundedRect(double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -1.5708, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, 1.5708);
    cairo_arc(cr_, x + r, y + h - r, r, 1.5708, 3.1416);
    cairo_arc(cr_, x + r, y + r, r, 3.1416, 4.7124);
    cairo_close_path(cr_);
}

void PagePainter::Button(const Box& box, const std::string& label, Rgb fill, Rgb ink, double size) {
    // The frame lies inside the area (its right column and bottom row are never
    // redrawn by the launcher's tint), so the tint covers the whole button.
    DrawnBox frame{box.x1 + 0.0, box.y1 + 0.0, box.x2 + 0.0, box.y2 + 0.0};
    boxes_.push_back(frame);
    // A path half a pixel in puts the 1-pixel line exactly on pixel columns x1 and x2 - 1 and on
    // rows y1 and y2 - 1.
    RoundedRect(box.x1 + 0.5, box.y1 + 0.5, box.Width() - 1, box.Height() - 1, 4);
    SetColour(cr_, fill);
    cairo_fill_preserve(cr_);
    SetColour(cr_, kFrame);
    cairo_set_line_width(cr_, 1);
    cairo_stroke(cr_);
    // The label keeps 6 pixels clear on each side.
    size = FittingSize(label, size, true, box.Width() - 12);
    Font(size, true);
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    // Puts the midpoint between ascent and descent on the box's centre, e.g. y1 = 600, height 40,
    // ascent 15, descent 4 gives 620 + 5.5 = 625.5.
    double baseline = box.y1 + box.Height() / 2.0 + (fe.ascent - fe.descent) / 2;
    // The frame's line covers the outermost pixel all round.
    DrawnBox inside{frame.x1 + 1, frame.y1 + 1, frame.x2 - 1, frame.y2 - 1};
    TextIn((box.x1 + box.x2) / 2.0 - TextWidth(label, size, true) / 2, baseline, label, size, ink, true, inside);
}

void PagePainter::Entry(const Box& box, const std::string& name, const std::string& line, Rgb fill) {
    DrawnBox frame{box.x1 + 1.0, box.y1 + 1.0, box.x2 - 1.0, box.y2 - 1.0};
    boxes_.push_back(frame);
    // A path 1.5 pixels in puts the 1-pixel line on the pixels just inside the recorded frame.
    cairo_rectangle(cr_, box.x1 + 1.5, box.y1 + 1.5, box.Width() - 3, box.Height() - 3);
    SetColour(cr_, fill);
    cairo_fill_preserve(cr_);
    SetColour(cr_, kFrame);
    cairo_set_line_width(cr_, 1);
    cairo_stroke(cr_);
    // Entries 36 pixels tall or more use size 16, and shorter ones size 14.
    double size = box.Height() >= 36 ? 16 : 14;
    Font(size, true);
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    double baseline = box.y1 + box.Height() / 2.0 + (fe.ascent - fe.descent) / 2;
    // A small triangle says "click to start".
    SetColour(cr_, kFrame);
    // The triangle spans x1 + 10 to x1 + 19 and is 12 pixels tall, centred vertically; the name
    // starts after it at x1 + 28.
    double cy = box.y1 + box.Height() / 2.0;
    cairo_move_to(cr_, box.x1 + 10, cy - 6);
    cairo_line_to(cr_, box.x1 + 19, cy);
    cairo_line_to(cr_, box.x1 + 10, cy + 6);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    // The frame's line covers one pixel inside frame all round.
    DrawnBox inside{frame.x1 + 1, frame.y1 + 1, frame.x2 - 1, frame.y2 - 1};
    TextIn(box.x1 + 28, baseline, name, size, kInk, true, inside);
    // What the program is, made smaller where the entry is narrow.
    double lineX = box.x1 + 28 + std::max(118.0, TextWidth(name, size, true) + 16);
    double lineSize = FittingSize(line, size - 1, false, box.x2 - 8 - lineX);
    TextIn(lineX, baseline, line, lineSize, Rgb{0.25, 0.27, 0.35}, false, inside);
}

// An RGB24 pixel is a native-endian 32-bit word with red in bits 16–23, green in bits 8–15 and
// blue in bits 0–7; the flush makes pending drawing readable.
Color PagePainter::PixelAt(int x, int y) {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    uint32_t p = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface_))[x];
    return Color((p >> 16) & 255, (p >> 8) & 255, p & 255);
}

// Rows are read through the stride because a surface row can be longer than width × 4 bytes; the
// copy is row-major, width_ pixels per row.
bool PagePainter::Save(const std::string& path) {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    std::vector<Color> pixels(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            uint32_t p = row[x];
            pixels[static_cast<size_t>(y) * width_ + x] = Color((p >> 16) & 255, (p >> 8) & 255, p & 255);
        }
    }
    return SaveColorImage(path.c_str(), pixels.data(), width_, height_);
}
