// The drawing calls: each draws into the active page's pixel buffer under the
// GUI lock, then asks for just the rectangle it touched to be repainted, or
// gathers it while a NoRefreshBegin is open.
#include "draw/draw2d_internal.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/report.h"
#include "core/state.h"
#include "core/toolkit.h"
#include "draw/far_arguments.h"
#include "input/idle_pacing.h"
#include "view3d/page_meshes.h"
#include "vantor/draw2d.h"

namespace {

// Coordinates far outside any screen are brought in, so no sum overflows.
int Sane(int v) { return std::clamp(v, -(1 << 24), 1 << 24); }

// Beyond this many separate rectangles a page's pending repaints are merged.
const size_t kMaxPendingRects = 16;

int globalNoRefreshDepth = 0;

// A push that would take a no-refresh depth past the largest int.
const char* const kFullStack = "Cannot NoRefreshPush : Full Stack";

// Adds rect to the page's pending repaint; the caller holds GuiLock. True
// when the GUI thread must be told: one hand-over per paint, since while a
// paint is asked for, later rectangles join it.
bool QueueRepaint(Window w, int page, const Rect& rect) {
    Rect r = ClipTo(rect, w->size.x, w->size.y);
    if (r.Empty() || r.w == 0 || r.h == 0) return false;
    PendingRepaint& p = w->pages[page].repaint;
    if (p.rects.size() >= kMaxPendingRects) {
        Rect all = p.rects[0];
        for (const Rect& q : p.rects) all = Union(all, q);
        p.rects.assign(1, all);
    }
    p.rects.push_back(r);
    bool post = !p.posted;
    p.posted = true;
    return post;
}

void RequestRepaint(Window w, int page, const Rect& rect) {
    bool post;
    {
        std::lock_guard<std::recursive_mutex> lock(GuiLock());
        post = QueueRepaint(w, page, rect);
    }
    if (post) PostRepaint(w, page);
}

}  // namespace

void DrawAndRepaint(const std::function<Rect(PixelBuffer&)>& draw) {
    if (Check2D()) DrawOnActivePage(draw);
}

void DrawOnActivePage(const std::function<Rect(PixelBuffer&)>& draw) {
    Window w = State().current;
    int page = w->activePage;
    bool post = false;
    {
        // The drawing and its repaint request under one hold of the lock.
        std::lock_guard<std::recursive_mutex> lock(GuiLock());
        PixelBuffer& pixels = w->ActivePixels();
        pixels.changed = false;
        Rect touched = draw(pixels);
        // A drawing that left every pixel as it was (a piece drawn again where
        // it stands, white xor) shows nothing new: no repaint, no wake of the
        // GUI thread, and the program still counts as idle.
        if (!pixels.changed) return;
        NoteScreenChange();
        if (w->noRefreshDepth > 0) {
            Rect& gathered = w->pages[page].gathered;
            gathered = Union(gathered, touched);
        } else {
            post = QueueRepaint(w, page, touched);
        }
    }
    if (post) PostRepaint(w, page);
}

void DrawLine(int x1, int y1, int x2, int y2, const Color& col, int penWidth, bool xorMode) {
    if (!FarSegment(x1, y1, x2, y2)) {
        // Nothing of it can be seen: only the checks run.
        Check2D();
        return;
    }
    DrawAndRepaint([&](PixelBuffer& b) { return RasterLine(b, x1, y1, x2, y2, col, penWidth, xorMode); });
}

void DrawRect(int x, int y, int w, int h, const Color& col, int penWidth, bool xorMode) {
    FarSpan(x, w), FarSpan(y, h);
    DrawAndRepaint([&](PixelBuffer& b) { return RasterRect(b, x, y, w, h, col, penWidth, xorMode); });
}

void FillRect(int x, int y, int w, int h, const Color& col, bool xorMode) {
    FarSpan(x, w), FarSpan(y, h);
    DrawAndRepaint([&](PixelBuffer& b) { return RasterFillRect(b, x, y, w, h, col, xorMode); });
}

// Ellipses are drawn from their exact box whatever its size (a box cut short
// would bend the visible arc): only the rows on the page are worked out.
void DrawEllipse(int x, int y, int w, int h, const Color& col, int penWidth, bool xorMode) {
    vantor_internal::DrawEllipseBox(x, y, w, h, col, penWidth, xorMode);
}

void FillEllipse(int x, int y, int w, int h, const Color& col, bool xorMode) {
    vantor_internal::FillEllipseBox(x, y, w, h, col, xorMode);
}

void vantor_internal::DrawEllipseBox(long long x, long long y, long long w, long long h, const Color& col,
                                     int penWidth, bool xorMode) {
    DrawAndRepaint([&](PixelBuffer& b) { return RasterEllipse(b, x, y, w, h, col, penWidth, xorMode); });
}

void vantor_internal::FillEllipseBox(long long x, long long y, long long w, long long h, const Color& col,
                                     bool xorMode) {
    DrawAndRepaint([&](PixelBuffer& b) { return RasterFillEllipse(b, x, y, w, h, col, xorMode); });
}

void DrawPoint(int x, int y, const Color& col, bool xorMode) {
    DrawAndRepaint([&](PixelBuffer& b) { return RasterPoint(b, Sane(x), Sane(y), col, xorMode); });
}

static std::vector<IntPoint2> Points(const int xs[], const int ys[], int n) {
    std::vector<IntPoint2> pts;
    for (int i = 0; xs && ys && i < n; ++i) pts.emplace_back(xs[i], ys[i]);
    return FarPolygon(pts);
}

static std::vector<IntPoint2> Points(const IntPoint2 p[], int n) {
    std::vector<IntPoint2> pts;
    for (int i = 0; p && i < n; ++i) pts.push_back(p[i]);
    return FarPolygon(pts);
}

void DrawPoly(const int xs[], const int ys[], int n, const Color& col, int penWidth, bool xorMode) {
    std::vector<IntPoint2> pts = Points(xs, ys, n);
    DrawAndRepaint([&](PixelBuffer& b) { return RasterPoly(b, pts.data(), int(pts.size()), col, penWidth, xorMode); });
}

void DrawPoly(const IntPoint2 p[], int n, const Color& col, int penWidth, bool xorMode) {
    std::vector<IntPoint2> pts = Points(p, n);
    DrawAndRepaint([&](PixelBuffer& b) { return RasterPoly(b, pts.data(), int(pts.size()), col, penWidth, xorMode); });
}

void FillPoly(const int xs[], const int ys[], int n, const Color& col, bool xorMode) {
    std::vector<IntPoint2> pts = Points(xs, ys, n);
    DrawAndRepaint([&](PixelBuffer& b) { return RasterFillPoly(b, pts.data(), int(pts.size()), col, xorMode); });
}

void FillPoly(const IntPoint2 p[], int n, const Color& col, bool xorMode) {
    std::vector<IntPoint2> pts = Points(p, n);
    DrawAndRepaint([&](PixelBuffer& b) { return RasterFillPoly(b, pts.data(), int(pts.size()), col, xorMode); });
}

void DrawString(int x, int y, const char* s, const Color& col, bool xorMode) {
    if (!Check2D()) return;
    if (xorMode) ReportWarning("xorMode not implemented in DrawString");
    DrawOnActivePage([&](PixelBuffer& b) { return RasterText(b, Sane(x), Sane(y), s, col); });
}

// The picture's pixels are read where they land on the page, under the lock:
// a picture far larger than the page costs only what is visible of it.
void PutColorImage(int x, int y, const unsigned char r[], const unsigned char g[], const unsigned char b[], int w,
                   int h, bool xorMode) {
    if (!Check2D() || !r || !g || !b || w <= 0 || h <= 0) return;
    DrawOnActivePage([&](PixelBuffer& buf) {
        return RasterImageFrom(buf, Sane(x), Sane(y), w, h, xorMode, [&](size_t i) {
            return (uint32_t(r[i]) << 16) | (uint32_t(g[i]) << 8) | b[i];
        });
    });
}

void PutColorImage(int x, int y, const Color rgb[], int w, int h, bool xorMode) {
    if (!Check2D() || !rgb || w <= 0 || h <= 0) return;
    DrawOnActivePage([&](PixelBuffer& buf) {
        return RasterImageFrom(buf, Sane(x), Sane(y), w, h, xorMode, [&](size_t i) { return PackColor(rgb[i]); });
    });
}

void PutGreyImage(int x, int y, const unsigned char g[], int w, int h, bool xorMode) {
    PutColorImage(x, y, g, g, g, w, h, xorMode);
}

void ClearWindow() {
    if (!CheckCurrentWindow()) return;
    if (State().current->ActiveType() != Window2D) {
        ClearWindow3D();
        return;
    }
    DrawOnActivePage([](PixelBuffer& b) { return RasterClear(b); });
}

void NoRefreshBegin() {
    if (!Check2D()) return;
    Window w = State().current;
    // The nesting is counted in an int: a push beyond its range is refused.
    if (w->noRefreshDepth == std::numeric_limits<int>::max()) {
        ReportLine(kFullStack);
        return;
    }
    if (w->noRefreshDepth++ == 0)
        for (Page& page : w->pages)
            if (page.type == Window2D) page.gathered = Rect();
}

void NoRefreshEnd() {
    if (!Check2D()) return;
    Window w = State().current;
    if (w->noRefreshDepth == 0) return;
    if (--w->noRefreshDepth > 0) return;
    for (int i = 0; i < w->PageCount(); ++i) {
        const Page& page = w->pages[i];
        if (page.type == Window2D && !page.gathered.Empty()) RequestRepaint(w, i, page.gathered);
    }
}

int AdjustNoRefreshDepth(int delta) {
    // Summed in 64 bits: the counter stays between 0 and the largest int.
    long long next = 1LL * globalNoRefreshDepth + delta;
    if (delta == 0) {
        globalNoRefreshDepth = 0;
    } else if (next < 0) {
        ReportLine("Cannot NoRefreshPop : Empty Stack");
    } else if (next > std::numeric_limits<int>::max()) {
        ReportLine(kFullStack);
    } else {
        globalNoRefreshDepth = int(next);
    }
    return globalNoRefreshDepth;
}
