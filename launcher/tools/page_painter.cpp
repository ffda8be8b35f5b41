#include "page_painter.h"

#include <Vantor.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
void SetColour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }
const Rgb kInk{0.10, 0.12, 0.20};
const Rgb kFrame{0.16, 0.24, 0.45};
}  // namespace

PagePainter::PagePainter(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_)) {}

PagePainter::~PagePainter() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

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

void PagePainter::Text(double x, double baseline, const std::string& text, double size, Rgb colour, bool bold) {
    Font(size, bold);
    SetColour(cr_, colour);
    cairo_move_to(cr_, x, baseline);
    cairo_show_text(cr_, text.c_str());
}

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
    RoundedRect(box.x1 + 0.5, box.y1 + 0.5, box.Width() - 1, box.Height() - 1, 4);
    SetColour(cr_, fill);
    cairo_fill_preserve(cr_);
    SetColour(cr_, kFrame);
    cairo_set_line_width(cr_, 1);
    cairo_stroke(cr_);
    Font(size, true);
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    double baseline = box.y1 + box.Height() / 2.0 + (fe.ascent - fe.descent) / 2;
    CentredText((box.x1 + box.x2) / 2.0, baseline, label, size, ink, true);
}

void PagePainter::Entry(const Box& box, const std::string& name, const std::string& line, Rgb fill) {
    cairo_rectangle(cr_, box.x1 + 1.5, box.y1 + 1.5, box.Width() - 3, box.Height() - 3);
    SetColour(cr_, fill);
    cairo_fill_preserve(cr_);
    SetColour(cr_, kFrame);
    cairo_set_line_width(cr_, 1);
    cairo_stroke(cr_);
    double size = box.Height() >= 36 ? 16 : 14;
    Font(size, true);
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    double baseline = box.y1 + box.Height() / 2.0 + (fe.ascent - fe.descent) / 2;
    // A small triangle says "click to start".
    SetColour(cr_, kFrame);
    double cy = box.y1 + box.Height() / 2.0;
    cairo_move_to(cr_, box.x1 + 10, cy - 6);
    cairo_line_to(cr_, box.x1 + 19, cy);
    cairo_line_to(cr_, box.x1 + 10, cy + 6);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    Text(box.x1 + 28, baseline, name, size, kInk, true);
    double lineX = box.x1 + 28 + std::max(118.0, TextWidth(name, size, true) + 16);
    Text(lineX, baseline, line, size - 1, Rgb{0.25, 0.27, 0.35});
}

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
