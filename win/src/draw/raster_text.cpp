// Text into a pixel buffer, through cairo with antialiasing off and full
// hinting, so every pixel is either the text colour or untouched: crisp
// one-colour letters in the default font, "Sans" at 10 points.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "draw/raster.h"

namespace {

// The default font: "Sans", 10 points at 96 dots per inch.
const double kFontPixels = 10.0 * 96.0 / 72.0;

// The largest text box reported: far beyond any window, small enough that the
// touched rectangle's sums stay inside an int.
const double kMaxExtent = double(1 << 28);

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

// The default font, made once, so that measuring and drawing a text looks up
// no font. It is taken from a context on an A8 image surface, so it carries
// the options such a surface gives: the masks the letters are drawn into are
// A8 image surfaces too. Never freed: the user thread draws until the end.
cairo_scaled_font_t* DefaultFont() {
    static cairo_scaled_font_t* font = [] {
        cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* cr = cairo_create(probe);
        SetFont(cr);
        cairo_scaled_font_t* made = cairo_scaled_font_reference(cairo_get_scaled_font(cr));
        cairo_destroy(cr);
        cairo_surface_destroy(probe);
        return made;
    }();
    return font;
}

// cairo places letters in fixed point, exact within +-2^23 pixels: letters
// further away would land in the wrong place.
const double kReach = double(1 << 22);

// Advance of the first n bytes of s (whole letters), in whole pixels with
// hinted metrics.
double Advance(cairo_t* cr, const std::string& s, size_t n) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, s.substr(0, n).c_str(), &te);
    return te.x_advance;
}

// Of a very wide text starting at start in a mask width wide, the letters
// that can reach the mask; start moves to where the first of them begins.
// The letters cut off lie a margin beyond either edge, wider than any letter
// reaches past its advance.
std::string VisibleLetters(cairo_t* cr, const std::string& s, double& start, int width) {
    const double margin = 64;
    std::vector<size_t> letters;  // byte offsets where letters start, plus the end
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) letters.push_back(i);
    letters.push_back(s.size());
    // The most letters that end before the left margin (advances only grow).
    size_t lo = 0, hi = letters.size() - 1;
    while (lo < hi) {
        size_t mid = lo + (hi - lo + 1) / 2;
        if (start + Advance(cr, s, letters[mid]) <= -margin) lo = mid;
        else hi = mid - 1;
    }
    size_t first = lo;
    double shift = Advance(cr, s, letters[first]);
    // The fewest letters from there that pass the right margin.
    lo = first, hi = letters.size() - 1;
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        if (start + Advance(cr, s, letters[mid]) > width + margin) hi = mid;
        else lo = mid + 1;
    }
    start += shift;
    return s.substr(letters[first], letters[lo] - letters[first]);
}

// The letters of a text in its whole box, one byte a pixel: 1 where the text
// colour goes.
struct TextMask {
    std::string text;
    int w = 0, h = 0;
    std::vector<uint8_t> ink;
};

// Texts whose box holds at most this many pixels are kept once drawn...
const int kKeptArea = 1 << 16;
// ... the last few of them: a program that writes the same words again and
// again (a blinking number, a label drawn anew) then costs a copy of the
// pixels, not a rendering.
const size_t kKeptTexts = 16;

struct KeptTexts {
    std::mutex mutex;
    std::list<TextMask> masks;  // the most recently used first
};

KeptTexts& Kept() {
    static KeptTexts* kept = new KeptTexts;  // never destroyed: texts may be drawn while the process ends
    return *kept;
}

// Renders the text's whole box, the baseline `ascent` pixels below its top.
TextMask RenderWhole(const std::string& s, int w, int h, double ascent) {
    TextMask m{s, w, h, std::vector<uint8_t>(size_t(w) * size_t(h), 0)};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_scaled_font(cr, DefaultFont());
        cairo_move_to(cr, 0, std::round(ascent));
        cairo_show_text(cr, s.c_str());
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int j = 0; data && j < h; ++j)
            for (int i = 0; i < w; ++i)
                m.ink[size_t(j) * size_t(w) + size_t(i)] = data[size_t(j) * size_t(stride) + size_t(i)] >= 128;
    }
    cairo_surface_destroy(surface);
    return m;
}

// Writes the part of the mask placed at (x, y) that lands in the buffer.
Rect PutMask(PixelBuffer& b, int x, int y, const TextMask& m, const Color& c) {
    Rect touched(x, y, m.w, m.h);
    Rect clip = ClipTo(touched, b.w, b.h);
    uint32_t col = PackColor(c);
    for (long j = clip.y; !clip.Empty() && j < clip.y + clip.h; ++j) {
        const uint8_t* ink = &m.ink[size_t(j - y) * size_t(m.w) + size_t(long(clip.x) - x)];
        uint32_t* row = &b.pixels[size_t(j) * size_t(b.w) + size_t(clip.x)];
        for (int i = 0; i < clip.w; ++i)
            if (ink[i]) SetPixel(b, row[i], col);
    }
    return touched;
}

}  // namespace

Rect RasterText(PixelBuffer& b, int x, int y, const char* text, const Color& c) {
    if (!text || !*text) return Rect(x, y, 0, 0);
    std::string s = ValidUtf8(text);

    KeptTexts& kept = Kept();
    std::lock_guard<std::mutex> lock(kept.mutex);
    for (auto it = kept.masks.begin(); it != kept.masks.end(); ++it)
        if (it->text == s) {
            if (it != kept.masks.begin()) kept.masks.splice(kept.masks.begin(), kept.masks, it);
            return PutMask(b, x, y, kept.masks.front(), c);
        }

    cairo_scaled_font_t* font = DefaultFont();
    cairo_font_extents_t fe;
    cairo_text_extents_t te;
    cairo_scaled_font_extents(font, &fe);
    cairo_scaled_font_text_extents(font, s.c_str(), &te);

    int width = std::max(1, int(std::ceil(std::min(std::max(te.x_advance, te.x_bearing + te.width), kMaxExtent))) + 1);
    int height = std::max(1, int(std::ceil(std::min(fe.height, kMaxExtent))));
    if (long(width) * height <= kKeptArea) {
        // Letters land on whole pixels: the box rendered once gives, shifted,
        // the same pixels wherever the text is written.
        if (kept.masks.size() >= kKeptTexts) kept.masks.pop_back();
        kept.masks.push_front(RenderWhole(s, width, height, fe.ascent));
        return PutMask(b, x, y, kept.masks.front(), c);
    }

    // A text can be far wider than any surface cairo makes (32767 pixels): the
    // mask covers only the part of the text's box that lands in the buffer,
    // and the text is drawn shifted by whole pixels so that each letter gets
    // exactly the pixels it would get in a mask of the whole box.
    Rect touched(x, y, width, height);
    Rect clip = ClipTo(touched, b.w, b.h);
    if (clip.Empty()) return touched;

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, clip.w, clip.h);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        return touched;
    }
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_scaled_font(cr, font);
    double start = double(x) - clip.x;
    if (te.x_advance > kReach) s = VisibleLetters(cr, s, start, clip.w);
    cairo_move_to(cr, start, double(y) - clip.y + std::round(fe.ascent));
    cairo_show_text(cr, s.c_str());
    cairo_destroy(cr);
    cairo_surface_flush(mask);

    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    uint32_t col = PackColor(c);
    for (int j = 0; data && j < clip.h; ++j)
        for (int i = 0; i < clip.w; ++i)
            if (data[size_t(j) * size_t(stride) + size_t(i)] >= 128)
                SetPixel(b, b.pixels[size_t(clip.y + j) * size_t(b.w) + size_t(clip.x + i)], col);
    cairo_surface_destroy(mask);
    return touched;
}
