#include "draw/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

Rect Union(const Rect& a, const Rect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    // Sums of user sizes may pass the int range: kept in long long, the
    // extent cut at the largest int. A start far left (a point drawn near the
    // int limit) is brought in first, so the cut extent still reaches the page.
    const long long farLeft = -(1LL << 29);
    long long x0 = std::max<long long>(std::min(a.x, b.x), farLeft);
    long long y0 = std::max<long long>(std::min(a.y, b.y), farLeft);
    long long x1 = std::max<long long>(1LL * a.x + a.w, 1LL * b.x + b.w);
    long long y1 = std::max<long long>(1LL * a.y + a.h, 1LL * b.y + b.h);
    const long long most = std::numeric_limits<int>::max();
    return Rect(int(x0), int(y0), int(std::min(x1 - x0, most)), int(std::min(y1 - y0, most)));
}

Rect ClipTo(const Rect& r, int w, int h) {
    if (r.Empty()) return Rect();
    long x0 = std::max<long>(r.x, 0), y0 = std::max<long>(r.y, 0);
    long x1 = std::min<long>(long(r.x) + r.w, w), y1 = std::min<long>(long(r.y) + r.h, h);
    if (x1 <= x0 || y1 <= y0) return Rect();
    return Rect(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
}

PixelBuffer::PixelBuffer(int width, int height, uint32_t fill)
    : w(std::max(width, 0)), h(std::max(height, 0)), pixels(size_t(w) * size_t(h), fill) {}

namespace {

bool masksOnly = false;

// The colour that xor drawing leaves every pixel unchanged with.
const uint32_t kXorNeutral = 0x00FFFFFFu;

// Fills [first, last) with v. The pixels that already hold v are only read:
// the write, and the note that the buffer changed, start at the first that differs.
void FillSpan(PixelBuffer& b, uint32_t* first, uint32_t* last, uint32_t v) {
    first = std::find_if(first, last, [v](uint32_t p) { return p != v; });
    if (first == last) return;
    b.changed = true;
    std::fill(first, last, v);
}

// The pixels a shape covers, inside box (already clipped to the buffer).
//
// With a mask, the marks are gathered first and each covered pixel is written
// once at the end (Apply), so a pixel marked twice is still xor-ed once. A
// shape that marks no pixel twice, or a plain (non-xor) drawing where a
// second write changes nothing, needs no mask: it is written straight into the
// buffer as it is marked, row span by row span, with the same clipping.
struct Coverage {
    Rect box;
    std::vector<uint8_t> bits;
    PixelBuffer* target = nullptr;  // written directly, without a mask
    uint32_t src = 0;
    bool xorMode = false;

    // A mask over want (clipped to the buffer), applied later.
    Coverage(const PixelBuffer& b, const Rect& want) : box(ClipTo(want, b.w, b.h)) {
        if (!box.Empty()) bits.assign(size_t(box.w) * size_t(box.h), 0);
    }
    // Direct writes when direct is true (and tests do not ask for masks), else a mask.
    Coverage(PixelBuffer& b, const Rect& want, const Color& c, bool xorMode_, bool direct)
        : box(ClipTo(want, b.w, b.h)), src(PackColor(c)), xorMode(xorMode_) {
        if (direct && !masksOnly) target = &b;
        else if (!box.Empty()) bits.assign(size_t(box.w) * size_t(box.h), 0);
    }
    bool Direct() const { return target != nullptr; }

    void Mark(long x, long y) {
        if (box.Empty() || x < box.x || y < box.y || x >= box.x + box.w || y >= box.y + box.h) return;
        if (target) {
            uint32_t& p = target->pixels[size_t(y) * size_t(target->w) + size_t(x)];
            SetPixel(*target, p, xorMode ? EquivXor(src, p) : src);
            return;
        }
        bits[size_t(y - box.y) * size_t(box.w) + size_t(x - box.x)] = 1;
    }
    void MarkSpan(long y, long x0, long x1) {  // x0..x1 inclusive
        if (box.Empty() || y < box.y || y >= box.y + box.h) return;
        x0 = std::max<long>(x0, box.x);
        x1 = std::min<long>(x1, box.x + box.w - 1);
        if (x0 > x1) return;
        if (target) {
            uint32_t* row = &target->pixels[size_t(y) * size_t(target->w)];
            if (xorMode) {
                for (long x = x0; x <= x1; ++x) row[x] = EquivXor(src, row[x]);
                target->changed |= src != kXorNeutral;
            } else {
                FillSpan(*target, row + x0, row + x1 + 1, src);
            }
            return;
        }
        uint8_t* m = &bits[size_t(y - box.y) * size_t(box.w)];
        std::fill(m + (x0 - box.x), m + (x1 - box.x) + 1, uint8_t(1));
    }
    void Unmark(long x, long y) {  // mask only
        if (box.Empty() || x < box.x || y < box.y || x >= box.x + box.w || y >= box.y + box.h) return;
        bits[size_t(y - box.y) * size_t(box.w) + size_t(x - box.x)] = 0;
    }
    void Apply(PixelBuffer& b, const Color& c, bool xorMode_) const {
        if (box.Empty() || target) return;
        uint32_t colour = PackColor(c);
        for (int j = 0; j < box.h; ++j) {
            uint32_t* row = &b.pixels[size_t(box.y + j) * size_t(b.w) + size_t(box.x)];
            const uint8_t* m = &bits[size_t(j) * size_t(box.w)];
            for (int i = 0; i < box.w; ++i)
                if (m[i]) SetPixel(b, row[i], xorMode_ ? EquivXor(colour, row[i]) : colour);
        }
    }
};

int SanePen(int penWidth) { return std::clamp(penWidth, 1, 1000); }

// Marks a pen-sized square centred on (x, y).
void Stamp(Coverage& cov, long x, long y, int pw) {
    if (pw == 1) {
        cov.Mark(x, y);
        return;
    }
    long x0 = x - pw / 2, y0 = y - pw / 2;
    for (long j = y0; j < y0 + pw; ++j) cov.MarkSpan(j, x0, x0 + pw - 1);
}


// Writes the pixels of a thin line as Bresenham visits them.
struct DirectLine {
    PixelBuffer& b;
    uint32_t src;
    bool xorMode;
    void Put(long x, long y) const {
        if (x < 0 || y < 0 || x >= b.w || y >= b.h) return;
        uint32_t& p = b.pixels[size_t(y) * size_t(b.w) + size_t(x)];
        SetPixel(b, p, xorMode ? EquivXor(src, p) : src);
    }
};

// Bresenham's line, both ends included: into the mask, or straight into the
// buffer when direct is given.
void MarkLine(Coverage& cov, long x1, long y1, long x2, long y2, int pw, int bw, int bh,
              const DirectLine* direct = nullptr) {
    const long far = 1L << 15;
    if (std::labs(x1) > far || std::labs(x2) > far || std::labs(y1) > far || std::labs(y2) > far) {
        double a = x1, b = y1, c = x2, d = y2;
        if (!ClipSegment(a, b, c, d, -pw - 1.0, -pw - 1.0, bw + pw + 1.0, bh + pw + 1.0)) return;
        x1 = std::lround(a), y1 = std::lround(b), x2 = std::lround(c), y2 = std::lround(d);
    }
    long dx = std::labs(x2 - x1), dy = -std::labs(y2 - y1);
    long sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
    for (;;) {
        if (direct) direct->Put(x1, y1);
        else Stamp(cov, x1, y1, pw);
        if (x1 == x2 && y1 == y2) break;
        long e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

// Row j of the ellipse inscribed in (x, y, w, h): the pixels whose centre lies
// inside, i0..i1 (within the box's columns). False when the row has none.
bool EllipseSpan(long x, long y, long w, long h, long j, long& i0, long& i1) {
    if (w <= 0 || h <= 0 || j < y || j > y + h - 1) return false;
    double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
    double dy = (j + 0.5 - cy) / ry;
    if (dy * dy > 1.0) return false;
    double half = rx * std::sqrt(1.0 - dy * dy);
    i0 = long(std::ceil(cx - half - 0.5)), i1 = long(std::floor(cx + half - 0.5));
    i0 = std::max(i0, x), i1 = std::min(i1, x + w - 1);
    return true;
}

// Pixels whose centre lies inside the ellipse inscribed in (x, y, w, h).
void MarkFilledEllipse(Coverage& cov, long x, long y, long w, long h, bool mark) {
    if (w <= 0 || h <= 0 || cov.box.Empty()) return;
    long j0 = std::max<long>(y, cov.box.y), j1 = std::min<long>(y + h - 1, cov.box.y + cov.box.h - 1);
    for (long j = j0; j <= j1; ++j) {
        long i0, i1;
        if (!EllipseSpan(x, y, w, h, j, i0, i1)) continue;
        if (mark) cov.MarkSpan(j, i0, i1);
        else
            for (long i = std::max<long>(i0, cov.box.x); i <= std::min<long>(i1, cov.box.x + cov.box.w - 1); ++i)
                cov.Unmark(i, j);
    }
}

// The ring between two ellipses, outer minus inner, row by row: at most two
// spans a row, none marked twice.
void MarkEllipseRing(Coverage& cov, long ox, long oy, long ow, long oh, long ix, long iy, long iw, long ih) {
    if (ow <= 0 || oh <= 0 || cov.box.Empty()) return;
    long j0 = std::max<long>(oy, cov.box.y), j1 = std::min<long>(oy + oh - 1, cov.box.y + cov.box.h - 1);
    for (long j = j0; j <= j1; ++j) {
        long o0, o1, n0, n1;
        if (!EllipseSpan(ox, oy, ow, oh, j, o0, o1)) continue;
        if (!EllipseSpan(ix, iy, iw, ih, j, n0, n1) || n0 > n1) {
            cov.MarkSpan(j, o0, o1);
            continue;
        }
        cov.MarkSpan(j, o0, std::min(o1, n0 - 1));
        cov.MarkSpan(j, std::max(o0, n1 + 1), o1);
    }
}

// Even-odd fill: a pixel is in when its centre is, crossings counted on the row of centres.
void MarkFilledPoly(Coverage& cov, const IntPoint2* pts, int n) {
    if (cov.box.Empty()) return;
    std::vector<double> xs;
    for (long j = cov.box.y; j < cov.box.y + cov.box.h; ++j) {
        double yc = j + 0.5;
        xs.clear();
        for (int k = 0; k < n; ++k) {
            const IntPoint2& a = pts[k];
            const IntPoint2& b = pts[(k + 1) % n];
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
                xs.push_back(a.x + (yc - a.y) * double(b.x - a.x) / double(b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            long i0 = long(std::ceil(xs[k] - 0.5)), i1 = long(std::ceil(xs[k + 1] - 0.5)) - 1;
            cov.MarkSpan(j, i0, i1);
        }
    }
}

}  // namespace

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xlo, double ylo, double xhi, double yhi) {
    double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    double p[4] = {-dx, dx, -dy, dy}, q[4] = {x1 - xlo, xhi - x1, y1 - ylo, yhi - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
        } else {
            double t = q[i] / p[i];
            if (p[i] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return false;
    double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy, nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
    x1 = nx1, y1 = ny1, x2 = nx2, y2 = ny2;
    return true;
}

Rect RasterLine(PixelBuffer& b, int x1, int y1, int x2, int y2, const Color& c, int penWidth, bool xorMode) {
    int pw = SanePen(penWidth);
    int lx = std::min(x1, x2), hx = std::max(x1, x2), ly = std::min(y1, y2), hy = std::max(y1, y2);
    Rect touched(lx - pw, ly - pw, hx - lx + 2 * pw + 1, hy - ly + 2 * pw + 1);
    if (pw == 1) {
        // A thin line visits each pixel once: write it directly, no mask needed.
        Coverage none(b, Rect());
        DirectLine direct{b, PackColor(c), xorMode};
        MarkLine(none, x1, y1, x2, y2, 1, b.w, b.h, &direct);
        return touched;
    }
    // Thick pens stamp overlapping squares: a mask keeps xor to one write a pixel.
    Coverage cov(b, touched, c, xorMode, !xorMode);
    MarkLine(cov, x1, y1, x2, y2, pw, b.w, b.h);
    cov.Apply(b, c, xorMode);
    return touched;
}

namespace {

// The box of an outline grown by half the pen (o...) and the box shrunk by the
// rest of it (i...): the outline is what lies between them.
struct PenBand {
    long ox, oy, ow, oh, ix, iy, iw, ih;
    PenBand(long x, long y, long w, long h, int pw) {
        long out = pw / 2, in = pw - pw / 2;
        ox = x - out, oy = y - out, ow = w + 2 * out, oh = h + 2 * out;
        ix = x + in, iy = y + in, iw = w - 2 * in, ih = h - 2 * in;
    }
};

}  // namespace

Rect RasterFillRect(PixelBuffer& b, int x, int y, int w, int h, const Color& c, bool xorMode) {
    Rect touched(x, y, w, h);
    if (w <= 0 || h <= 0) return touched;
    Coverage cov(b, touched, c, xorMode, true);  // one span a row
    for (long j = cov.box.y; !cov.box.Empty() && j < cov.box.y + cov.box.h; ++j)
        cov.MarkSpan(j, cov.box.x, cov.box.x + cov.box.w - 1);
    cov.Apply(b, c, xorMode);
    return touched;
}

Rect RasterRect(PixelBuffer& b, int x, int y, int w, int h, const Color& c, int penWidth, bool xorMode) {
    int pw = SanePen(penWidth);
    Rect touched(x - pw, y - pw, w + 2 * pw, h + 2 * pw);
    if (w <= 0 || h <= 0) return touched;
    // The outline is the band between the rectangle grown and shrunk by the pen.
    const PenBand band(x, y, w, h, pw);
    const long ox = band.ox, oy = band.oy, ow = band.ow, oh = band.oh;
    const long ix = band.ix, iy = band.iy, iw = band.iw, ih = band.ih;
    Coverage cov(b, touched, c, xorMode, true);  // disjoint spans, each row once
    for (long j = std::max<long>(oy, cov.box.y); !cov.box.Empty() && j < std::min<long>(oy + oh, cov.box.y + cov.box.h); ++j) {
        if (iw > 0 && ih > 0 && j >= iy && j < iy + ih) {
            cov.MarkSpan(j, ox, ix - 1);
            cov.MarkSpan(j, ix + iw, ox + ow - 1);
        } else {
            cov.MarkSpan(j, ox, ox + ow - 1);
        }
    }
    cov.Apply(b, c, xorMode);
    return touched;
}

Rect FarRect(long long x, long long y, long long w, long long h) {
    const long long far = 1LL << 29;
    auto cut = [far](long long v) { return std::clamp(v, -far, far); };
    long long x0 = cut(x), y0 = cut(y);
    // A negative size stays negative: nothing is drawn.
    return Rect(int(x0), int(y0), w < 0 ? -1 : int(cut(x + w) - x0), h < 0 ? -1 : int(cut(y + h) - y0));
}

Rect RasterFillEllipse(PixelBuffer& b, long long x, long long y, long long w, long long h, const Color& c,
                       bool xorMode) {
    Rect touched = FarRect(x, y, w, h);
    Coverage cov(b, touched, c, xorMode, true);  // one span a row
    MarkFilledEllipse(cov, x, y, w, h, true);
    cov.Apply(b, c, xorMode);
    return touched;
}

Rect RasterEllipse(PixelBuffer& b, long long x, long long y, long long w, long long h, const Color& c, int penWidth,
                   bool xorMode) {
    int pw = SanePen(penWidth);
    Rect touched = FarRect(x - pw, y - pw, w + 2 * pw, h + 2 * pw);
    if (w <= 0 || h <= 0) return touched;
    // The outline is the ring between the ellipse grown and shrunk by the pen.
    const PenBand band(x, y, w, h, pw);
    const long ox = band.ox, oy = band.oy, ow = band.ow, oh = band.oh;
    const long ix = band.ix, iy = band.iy, iw = band.iw, ih = band.ih;
    Coverage cov(b, touched, c, xorMode, true);
    if (cov.Direct()) {
        MarkEllipseRing(cov, ox, oy, ow, oh, ix, iy, iw, ih);
    } else {
        MarkFilledEllipse(cov, ox, oy, ow, oh, true);
        MarkFilledEllipse(cov, ix, iy, iw, ih, false);
    }
    cov.Apply(b, c, xorMode);
    return touched;
}

Rect RasterPoint(PixelBuffer& b, int x, int y, const Color& c, bool xorMode) {
    if (b.Inside(x, y)) {
        uint32_t& p = b.pixels[size_t(y) * size_t(b.w) + size_t(x)];
        SetPixel(b, p, xorMode ? EquivXor(PackColor(c), p) : PackColor(c));
    }
    return Rect(x, y, 1, 1);
}

static Rect PointsBox(const IntPoint2* pts, int n) {
    int x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (int k = 1; k < n; ++k) {
        x0 = std::min(x0, pts[k].x), x1 = std::max(x1, pts[k].x);
        y0 = std::min(y0, pts[k].y), y1 = std::max(y1, pts[k].y);
    }
    return Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

Rect RasterPoly(PixelBuffer& b, const IntPoint2* pts, int n, const Color& c, int penWidth, bool xorMode) {
    if (!pts || n <= 0) return Rect();
    int pw = SanePen(penWidth);
    Rect box = PointsBox(pts, n);
    // A thick pen reaches past the points: the repaint must reach as far.
    Rect touched(box.x - pw, box.y - pw, box.w + 2 * pw, box.h + 2 * pw);
    // Neighbouring sides share their corner: a mask keeps xor to one write a pixel.
    Coverage cov(b, touched, c, xorMode, !xorMode);
    for (int k = 0; k < n; ++k) {
        const IntPoint2& p = pts[k];
        const IntPoint2& q = pts[(k + 1) % n];
        MarkLine(cov, p.x, p.y, q.x, q.y, pw, b.w, b.h);
    }
    cov.Apply(b, c, xorMode);
    return touched;
}

Rect RasterFillPoly(PixelBuffer& b, const IntPoint2* pts, int n, const Color& c, bool xorMode) {
    if (!pts || n <= 0) return Rect();
    Rect box = PointsBox(pts, n);
    Coverage cov(b, box, c, xorMode, true);  // disjoint spans, each row once
    if (n >= 3) MarkFilledPoly(cov, pts, n);
    cov.Apply(b, c, xorMode);
    return box;
}

Rect RasterImage(PixelBuffer& b, int x, int y, const uint32_t* src, int w, int h, bool xorMode) {
    if (!src) return Rect(x, y, w, h);
    return RasterImageFrom(b, x, y, w, h, xorMode, [src](size_t i) { return src[i]; });
}

Rect RasterClear(PixelBuffer& b) {
    if (!b.pixels.empty()) FillSpan(b, &b.pixels.front(), &b.pixels.back() + 1, 0x00FFFFFFu);
    return Rect(0, 0, b.w, b.h);
}

void SetRasterMasksOnly(bool on) { masksOnly = on; }
