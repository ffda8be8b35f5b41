// Stand-in for 3D pages until 3D rendering is built: a plain grey page.
#include <wx/panel.h>

#include "panel3d_hooks.h"

wxWindow* CreatePanel3D(wxWindow* parent, Window, int, WindowType, int width, int height) {
    wxPanel* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(width, height));
    panel->SetBackgroundColour(wxColour(128, 128, 128));
    return panel;
}
void FirstRenderPanel3D(wxWindow*) {}
void ReleasePanel3D(wxWindow*) {}
void RemoveAllMeshes(Window) {}
void ClearWindow3D() {}
