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

    int width = std::max(1, int(std::ceil(std::max(te.x_advance, te.x_bearing + te.width))) + 1);
    int height = std::max(1, int(std::ceil(fe.height)));
    Rect touched(x, y, width, height);
    Rect clip = ClipTo(touched, b.w, b.h);
    if (clip.Empty()) return touched;

    // Draw the text as a mask the size of its box, then copy the covered pixels.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(mask);
    SetFont(cr);
    cairo_move_to(cr, 0, std::round(fe.ascent));
    cairo_show_text(cr, s.c_str());
    cairo_destroy(cr);
    cairo_surface_flush(mask);

    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    uint32_t col = PackColor(c);
    for (int j = clip.y; j < clip.y + clip.h; ++j)
        for (int i = clip.x; i < clip.x + clip.w; ++i)
            if (data[(j - y) * stride + (i - x)] >= 128) b.pixels[size_t(j) * size_t(b.w) + size_t(i)] = col;
    cairo_surface_destroy(mask);
    return touched;
}
