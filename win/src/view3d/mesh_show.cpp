// Showing and hiding meshes on 3D pages (user thread side): every change of a
// page's meshes is carried out by the GUI thread while the user thread waits.
#include <cstdlib>
#include <vector>

#include "core/report.h"
#include "core/state.h"
#include "core/toolkit.h"
#include "view3d/mesh_display.h"
#include "view3d/page_change.h"
#include "view3d/page_meshes.h"

namespace {

DisplayKey CurrentDisplay() { return DisplayKey{State().current, State().currentPage}; }

bool processEnding = false;

// The GUI thread is there to take requests: not once the process ends, when
// meshes that outlive main are destroyed after the GUI loop has stopped.
bool GuiAvailable() { return State().guiRunning && !OnGuiThread() && !processEnding; }

// Registered after the library's own exit handler, so it runs before it.
void WatchProcessEnd() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    std::atexit([] { processEnding = true; });
}

}  // namespace

void AddToWindow(MeshHandle& h, DisplayKey key) {
    MeshData* d = h.data;
    if (d->actors.count(key)) {
        ReportError("Mesh already in window");
        return;
    }
    WatchProcessEnd();
    AttachSettings s{h.color, h.opacity, h.rangeMin, h.rangeMax, h.clipping};
    RunOnGuiThread([&] { Attach(d, key, s); });
    if (s.clipping.clip) h.clipping = Clipping();
    ShowPageChange(key);
}

void RemoveFromWindow(MeshData* d, DisplayKey key, bool refresh) {
    if (!d->actors.count(key)) {
        ReportError("Mesh not in window");
        return;
    }
    if (!GuiAvailable()) {
        ForgetDisplay(d, key);
        return;
    }
    RunOnGuiThread([&] { Detach(d, key); });
    if (refresh) ShowPageChange(key);
}

void RedrawDisplays(const MeshData& d) {
    for (const auto& entry : d.actors) ShowPageChange(entry.first);
    for (const auto& entry : d.clippedActors) ShowPageChange(entry.first);
}

void ShowMesh(const Mesh& m, const Clipping& clip) {
    MeshHandle* h = MeshAccess::Priv(m);
    if (!h || !h->data) return;
    h->clipping = clip;
    if (!Check3D()) return;
    AddToWindow(*h, CurrentDisplay());
}

void HideMesh(const Mesh& m) {
    MeshHandle* h = MeshAccess::Priv(m);
    if (!h || !h->data) return;
    if (!Check3D()) return;
    RemoveFromWindow(h->data, CurrentDisplay(), true);
}

void RemoveAllMeshes(Window w) {
    for (int i = 0; i < w->PageCount(); i++) {
        std::set<MeshData*>& shown = w->pages[i].meshes;
        if (w->pages[i].type == Window2D) continue;
        while (!shown.empty()) RemoveFromWindow(*shown.begin(), DisplayKey{w, i}, false);
    }
}

void ClearWindow3D() {
    if (!Check3D()) return;
    DisplayKey key = CurrentDisplay();
    std::set<MeshData*>& shown = key.win->pages[key.page].meshes;
    while (!shown.empty()) RemoveFromWindow(*shown.begin(), key, false);
    ShowPageChange(key);
}
