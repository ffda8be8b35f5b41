// Text into a pixel buffer, through cairo with antialiasing off and full
// hinting, so every pixel is either the text colour or untouched: crisp
// one-colour letters in the default font, "Sans" at 10 points.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "draw/raster.h"

namespace {

// The default font: "Sans", 10 points at 96 dots per inch.
const double kFontPixels = 10.0 * 96.0 / 72.0;

// Widths beyond this are cut: far past any buffer, and the touched rectangle's
// sums stay within an int.
const int kMaxTextWidth = 1 << 28;
const double kFarLeft = 4e6;

// cairo draws nothing for invalid UTF-8: keep what is valid, '?' for the rest.
std::string ValidUtf8(const char* s) {
    std::string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        int len = *p < 0x80 ? 1 : (*p >> 5) == 6 ? 2 : (*p >> 4) == 14 ? 3 : (*p >> 3) == 30 ? 4 : 0;
        bool ok = len > 0;
        for (int k = 1; ok && k < len; ++k) ok = (p[k] & 0xC0) == 0x80;
        if (ok) {
            out.append(reinterpret_cast<const char*>(p), len);
            p += len;
        } else {
            out += '?';
            ++p;
        }
    }
    return out;
}

void SetFont(cairo_t* cr) {
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontPixels);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
}

}  // namespace

Rect RasterText(PixelBuffer& b, int x, int y, const char* text, const Color& c) {
    if (!text || !*text) return Rect(x, y, 0, 0);
    std::string s = ValidUtf8(text);

    // Measure on a scratch surface.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* pc = cairo_create(probe);
    SetFont(pc);
    cairo_font_extents_t fe;
    cairo_text_extents_t te;
    cairo_font_extents(pc, &fe);
    cairo_text_extents(pc, s.c_str(), &te);
    cairo_destroy(pc);
    cairo_surface_destroy(probe);

    // A text of any length: its box may reach far past the buffer (and past
    // the largest surface cairo makes), so only the part inside is rendered.
    double extent = std::max(te.x_advance, te.x_bearing + te.width);
    int width = std::max(1, int(std::min(std::ceil(extent), double(kMaxTextWidth))) + 1);
    int height = std::max(1, int(std::ceil(fe.height)));
    Rect touched(x, y, width, height);
    Rect clip = ClipTo(touched, b.w, b.h);
    // cairo places glyphs in 24.8 fixed point: a text starting millions of
    // pixels to the left is not drawn rather than drawn wrapped around.
    if (clip.Empty() || double(x) - clip.x < -kFarLeft) return touched;

    // Draw the visible part of the text as a mask, shifted by whole pixels so
    // every glyph lands where it would in a mask of the whole text, then copy
    // the covered pixels.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, clip.w, clip.h);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        return touched;
    }
    cairo_t* cr = cairo_create(mask);
    SetFont(cr);
    cairo_move_to(cr, double(x) - clip.x, std::round(fe.ascent) + double(y) - clip.y);
    cairo_show_text(cr, s.c_str());
    cairo_destroy(cr);
    cairo_surface_flush(mask);

    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    uint32_t col = PackColor(c);
    for (int j = 0; data && j < clip.h; ++j) {
        uint32_t* row = &b.pixels[size_t(clip.y + j) * size_t(b.w) + size_t(clip.x)];
        for (int i = 0; i < clip.w; ++i)
            if (data[size_t(j) * size_t(stride) + size_t(i)] >= 128) row[i] = col;
    }
    cairo_surface_destroy(mask);
    return touched;
}
