// A 3D page: painting its picture, its life with the frame.
#include "gui/panel3d.h"

#include <mutex>

#include <cairo.h>
#include <wx/dcclient.h>

#include "core/state.h"
#include "gui/panel3d_hooks.h"
#include "gui/panel3d_registry.h"

Panel3D::Panel3D(wxWindow* parent, Window owner, int page, WindowType type, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxWANTS_CHARS | wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE),
      scene_(type),
      owner_(owner),
      page_(page),
      pageType_(type) {
    // The picture covers the whole page: no background erase, no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &Panel3D::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &Panel3D::OnEraseBackground, this);
    Bind(wxEVT_SIZE, &Panel3D::OnSize, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &Panel3D::OnCaptureLost, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
                      wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK,
                      wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &Panel3D::OnMouse, this);
    Bind(wxEVT_CHAR, &Panel3D::OnKey, this);
    Bind(wxEVT_KEY_DOWN, &Panel3D::OnKey, this);
    Bind(wxEVT_KEY_UP, &Panel3D::OnKey, this);
    RegisterPanel3D(Key(), this);
}

Panel3D::~Panel3D() {
    // Normally ReleaseRendering ran before; a frame destroyed another way
    // still must not leave the page reachable.
    UnregisterPanel3D(this);
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    scene_.Release();
}

void Panel3D::FirstRender() {
    // The keyboard stays where the frame put it, on the page it shows: this
    // page may be behind another tab.
    first_ = false;
    Render();
}

void Panel3D::ReleaseRendering() {
    if (HasCapture()) ReleaseMouse();
    UnregisterPanel3D(this);
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    released_ = true;
    scene_.Release();
}

void Panel3D::Render() {
    if (first_ || released_) return;
    Refresh(false);
}

void Panel3D::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0) return;
    if (first_ || released_) {
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        return;
    }
    cairo_t* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr) return;
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    const std::vector<uint32_t>& image = scene_.RenderImage(size.x, size.y);
    // The picture is already in cairo's layout: painted without conversion.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.data())), CAIRO_FORMAT_RGB24, size.x, size.y,
        size.x * 4);
    cairo_save(cr);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void Panel3D::OnEraseBackground(wxEraseEvent&) {}

void Panel3D::OnSize(wxSizeEvent& ev) {
    Render();
    ev.Skip();
}

void Panel3D::OnCaptureLost(wxMouseCaptureLostEvent&) {
    dragging_ = false;
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    scene_.SetInteracting(false);
}

// -- the hooks the window frame calls ------------------------------------------

wxWindow* CreatePanel3D(wxWindow* parent, Window w, int page, WindowType type, int width, int height) {
    return new Panel3D(parent, w, page, type, wxSize(width, height));
}

void FirstRenderPanel3D(wxWindow* panel) { static_cast<Panel3D*>(panel)->FirstRender(); }

void ReleasePanel3D(wxWindow* panel) { static_cast<Panel3D*>(panel)->ReleaseRendering(); }
