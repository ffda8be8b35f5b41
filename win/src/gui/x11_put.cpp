#include "gui/x11_put.h"

#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace {

// A 24-bit true-colour visual keeps red, green and blue in the bytes of a
// 0x00RRGGBB word: the picture's words go to the server as they are. (A
// 32-bit visual would read the empty top byte as a transparent alpha.)
bool TakesPictureWords(GdkVisual* visual) {
    if (!visual || gdk_visual_get_visual_type(visual) != GDK_VISUAL_TRUE_COLOR || gdk_visual_get_depth(visual) != 24)
        return false;
    guint32 r, g, b;
    gdk_visual_get_red_pixel_details(visual, &r, nullptr, nullptr);
    gdk_visual_get_green_pixel_details(visual, &g, nullptr, nullptr);
    gdk_visual_get_blue_pixel_details(visual, &b, nullptr, nullptr);
    return r == 0xFF0000 && g == 0x00FF00 && b == 0x0000FF;
}

// One graphics context serves every 24-bit window of a screen: made once for
// the screen (GUI thread only) and kept for the life of the process. (Made
// again should a window come from another screen.)
GC ContextFor(GdkWindow* native) {
    static Screen* madeFor = nullptr;
    static GC gc = nullptr;
    Screen* screen = GDK_SCREEN_XSCREEN(gdk_window_get_screen(native));
    if (screen != madeFor || !gc) {
        gc = XCreateGC(GDK_WINDOW_XDISPLAY(native), GDK_WINDOW_XID(native), 0, nullptr);
        madeFor = screen;
    }
    return gc;
}

// Rows of pixels, `width` words a row, as an image of 32-bit words in this
// machine's byte order.
bool DescribePicture(XImage& image, const uint32_t* pixels, int width, int height) {
    const uint32_t probe = 1;
    image = XImage{};
    image.width = width;
    image.height = height;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(const_cast<uint32_t*>(pixels));
    image.byte_order = *reinterpret_cast<const unsigned char*>(&probe) == 1 ? LSBFirst : MSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = image.byte_order;
    image.bitmap_pad = 32;
    image.depth = 24;
    image.bytes_per_line = width * 4;
    image.bits_per_pixel = 32;
    image.red_mask = 0xFF0000, image.green_mask = 0x00FF00, image.blue_mask = 0x0000FF;
    return XInitImage(&image) != 0;
}

// Puts width x height pixels of a picture (`stride` words a row), each grown
// to scale x scale pixels, at pixel (atX, atY) of the target: the toolkit's
// own paint of a scaled window shows every pixel so, and this one matches it
// pixel for pixel.
// The rows go in bands, so that the grown copy stays small whatever the
// picture's height.
void PutScaled(Display* display, ::Window target, GC gc, const uint32_t* from, int stride, int width, int height,
               int scale, int atX, int atY) {
    static std::vector<uint32_t> grown;  // kept from paint to paint (GUI thread only)
    const int kBandRows = 32;
    const int w = width * scale;
    for (int first = 0; first < height; first += kBandRows) {
        const int rows = std::min(kBandRows, height - first), h = rows * scale;
        grown.resize(size_t(w) * size_t(h));
        for (int j = 0; j < rows; ++j, from += stride) {
            uint32_t* row = &grown[size_t(j) * size_t(scale) * size_t(w)];
            for (int i = 0; i < width; ++i) std::fill_n(row + size_t(i) * size_t(scale), scale, from[i]);
            for (int k = 1; k < scale; ++k) std::copy_n(row, w, row + size_t(k) * size_t(w));
        }
        XImage image;
        if (DescribePicture(image, grown.data(), w, h))
            XPutImage(display, target, gc, &image, 0, 0, atX, atY + first * scale, unsigned(w), unsigned(h));
    }
}

}  // namespace

bool PutOnX11Window(GdkWindow* window, const std::vector<cairo_rectangle_int_t>& rects, const uint32_t* pixels,
                    const cairo_rectangle_int_t& box, int originX, int originY) {
    if (!window || !GDK_IS_X11_WINDOW(window) || !TakesPictureWords(gdk_window_get_visual(window))) return false;
    XImage image;
    if (!DescribePicture(image, pixels, box.width, box.height)) return false;
    // The toolkit shows a page's window inside its nearest native ancestor:
    // the picture goes there, shifted by the window's place in it, cut to
    // what the window shows.
    int dx = 0, dy = 0;
    GdkWindow* native = window;
    while (native && !gdk_window_has_native(native)) {
        int x, y;
        gdk_window_get_position(native, &x, &y);
        dx += x, dy += y;
        native = gdk_window_get_parent(native);
    }
    if (!native) return false;
    cairo_region_t* shown = gdk_window_get_visible_region(window);
    if (!shown) return false;

    Display* display = GDK_WINDOW_XDISPLAY(native);
    ::Window target = GDK_WINDOW_XID(native);
    // On a scaled window (a high-density screen) positions and sizes are
    // counted in window pixels, each scale x scale pixels of the X window.
    const int scale = gdk_window_get_scale_factor(window);
    // No error trap: the window is the toolkit's own, destroyed only by this
    // thread (and a trap left to expire is kept until the server answers
    // something, which a wait with nothing to show may not do for hours).
    GC gc = ContextFor(native);
    for (const cairo_rectangle_int_t& r : rects) {
        cairo_rectangle_int_t want = {originX + r.x, originY + r.y, r.width, r.height};
        cairo_region_t* part = cairo_region_create_rectangle(&want);
        cairo_region_intersect(part, shown);
        for (int i = 0, n = cairo_region_num_rectangles(part); i < n; ++i) {
            cairo_rectangle_int_t c;
            cairo_region_get_rectangle(part, i, &c);
            const int left = c.x - originX - box.x, top = c.y - originY - box.y;  // in the picture's part
            if (scale == 1)
                XPutImage(display, target, gc, &image, left, top, c.x + dx, c.y + dy, unsigned(c.width),
                          unsigned(c.height));
            else
                PutScaled(display, target, gc, pixels + size_t(top) * size_t(box.width) + size_t(left), box.width,
                          c.width, c.height, scale, (c.x + dx) * scale, (c.y + dy) * scale);
        }
        cairo_region_destroy(part);
    }
    XFlush(display);
    cairo_region_destroy(shown);
    return true;
}
