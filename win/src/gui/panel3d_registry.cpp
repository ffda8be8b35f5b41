// Finding the 3D page of a display, and asking it to repaint from any thread.
#include "gui/panel3d_registry.h"

#include <map>
#include <mutex>

#include "core/toolkit.h"
#include "gui/panel3d.h"

namespace {

struct PageEntry {
    Panel3D* panel = nullptr;
    bool repaintPosted = false;
};

// Both live on the heap and are never destroyed: frames closed while the
// process ends still take their pages out of the registry.
std::mutex& RegistryLock() {
    static std::mutex* m = new std::mutex;
    return *m;
}

std::map<DisplayKey, PageEntry>& Pages() {
    static auto* pages = new std::map<DisplayKey, PageEntry>;
    return *pages;
}

}  // namespace

void RegisterPanel3D(DisplayKey key, Panel3D* panel) {
    std::lock_guard<std::mutex> lock(RegistryLock());
    Pages()[key] = PageEntry{panel, false};
}

void UnregisterPanel3D(Panel3D* panel) {
    std::lock_guard<std::mutex> lock(RegistryLock());
    for (auto it = Pages().begin(); it != Pages().end(); ++it)
        if (it->second.panel == panel) {
            Pages().erase(it);
            return;
        }
}

Panel3D* FindPanel3D(DisplayKey key) {
    std::lock_guard<std::mutex> lock(RegistryLock());
    auto it = Pages().find(key);
    return it == Pages().end() ? nullptr : it->second.panel;
}

SceneView* FindScene(DisplayKey key) {
    Panel3D* p = FindPanel3D(key);
    return p ? &p->Scene() : nullptr;
}

void Render3D(DisplayKey key) {
    {
        std::lock_guard<std::mutex> lock(RegistryLock());
        auto it = Pages().find(key);
        if (it == Pages().end() || it->second.repaintPosted) return;
        it->second.repaintPosted = true;
    }
    auto repaint = [key] {
        Panel3D* panel = nullptr;
        {
            std::lock_guard<std::mutex> lock(RegistryLock());
            auto it = Pages().find(key);
            if (it == Pages().end()) return;
            it->second.repaintPosted = false;
            panel = it->second.panel;
        }
        panel->Render();
    };
    if (OnGuiThread())
        repaint();
    else
        PostToGuiThread(repaint);
}
