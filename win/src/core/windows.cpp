// Opening, choosing, showing and closing windows; ending the library.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/report.h"
#include "core/standard_hold.h"
#include "core/state.h"
#include "core/stored_enum.h"
#include "core/toolkit.h"
#include "view3d/page_meshes.h"
#include "vantor/input.h"
#include "vantor/windows.h"

namespace {

// Titles and page names hold at most 255 bytes, cut on a character boundary.
std::string Cut255(const char* text) {
    std::string s(text);
    if (s.size() <= 255) return s;
    size_t n = 255;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

// Every page type must be one of the three kinds; the first that is not is reported.
bool CheckTypes(int pageCount, const WindowType* types) {
    if (!types) return true;
    for (int i = 0; i < pageCount; ++i) {
        int t = StoredEnum(types[i]);
        if (t != Window2D && t != Window3D && t != Window3DManual) {
            std::string text = "Bad window type " + std::to_string(t) + " (Window2D, Window3D or Window3DManual)";
            ReportError(text.c_str());
            return false;
        }
    }
    return true;
}

// A window's pages are tabs of one notebook: beyond a few dozen their labels
// no longer fit in a row and cannot be told apart.
const int kMostPages = 64;

bool CheckPageCount(int pageCount) {
    if (pageCount <= kMostPages) return true;
    std::string text = "Too many pages: " + std::to_string(pageCount) + " (at most " + std::to_string(kMostPages) + ")";
    ReportError(text.c_str());
    return false;
}

// A drawing area must exist and fit in memory.
int SaneSize(int v) { return std::clamp(v, 1, 8192); }

// A handle that is null or already closed would be read after it was freed.
bool CheckOpen(Window w) {
    if (IsOpen(w)) return true;
    ReportError("Bad window");
    return false;
}

void CloseAllWindows() {
    LibraryState& st = State();
    if (!st.guiRunning) return;
    while (!st.openWindows.empty()) CloseWindow(*st.openWindows.begin());
    st.terminated = true;
    st.guiRunning = false;
}

}  // namespace

Window OpenWindow(int w, int h, const char* title, WindowType type, int x, int y) {
    return OpenTabbedWindow(w, h, title, 1, &type, nullptr, x, y);
}

Window OpenTabbedWindow(int w, int h, const char* title, int pageCount, const WindowType* types, const char* const* names,
                        int x, int y) {
    LibraryState& st = State();
    if (st.terminated) {
        ReportError("Vantor terminated!");
        return nullptr;
    }
    if (pageCount <= 0) {
        ReportLine("Bad windows number");
        std::fflush(nullptr);
        std::exit(1);
    }
    // Before the library starts: a refused window leaves nothing behind.
    if (!CheckPageCount(pageCount) || !CheckTypes(pageCount, types)) return nullptr;
    if (!st.initialized) {
        // Before the toolkit opens its first file.
        HoldClosedStandardDescriptors();
        StartVantor();
        st.initialized = true;
    }

    Window rec = new WindowRecord;
    rec->size = IntPoint2(SaneSize(w), SaneSize(h));
    rec->title = Cut255(title ? title : "Vantor");
    rec->pages.resize(pageCount);
    for (int i = 0; i < pageCount; ++i) {
        Page& page = rec->pages[i];
        page.name = names && names[i] ? Cut255(names[i]) : std::to_string(i);
        page.type = types ? static_cast<WindowType>(StoredEnum(types[i])) : Window2D;
        if (page.type == Window2D) page.pixels.reset(new PixelBuffer(rec->size.x, rec->size.y));
    }
    rec->x = x;
    rec->y = y;

    OpenFrame(rec);

    if (!st.current) {
        st.current = rec;
        st.currentPage = 0;
    }
    st.openWindows.insert(rec);
    return rec;
}

void SetActiveWindow(Window w, int page) {
    if (!CheckStarted() || !CheckOpen(w)) return;
    LibraryState& st = State();
    st.current = w;
    if (page < 0 || page >= w->PageCount()) ReportError("Bad SubWindow ID");
    else w->activePage = page;
    st.currentPage = w->activePage;
}

void ShowWindow(Window w, int page) {
    if (!CheckStarted() || !CheckOpen(w)) return;
    if (page < 0 || page >= w->PageCount()) {
        ReportError("Bad Sub Window ID");
        return;
    }
    ShowFramePage(w, page);
}

void CloseWindow(Window w) {
    if (!CheckStarted() || !CheckOpen(w)) return;
    LibraryState& st = State();
    st.openWindows.erase(w);
    RemoveAllMeshes(w);
    // The window that takes the keyboard next: the current one, or another open one.
    Window next = st.current != w ? st.current : nullptr;
    if (!next && !st.openWindows.empty()) next = *st.openWindows.rbegin();
    CloseFrame(w);
    // Without a window manager nobody gives the keyboard back: the window the
    // program still draws in takes it, as on a desktop. Asked for after the
    // closed frame is hidden, since hiding it moves the focus too.
    if (next) GiveKeyboard(next);

    std::lock_guard<std::recursive_mutex> lock(GuiLock());
    std::deque<Event> kept;
    for (const Event& e : st.events)
        if (e.win != w) kept.push_back(e);
    st.events.swap(kept);
    if (st.current == w) st.current = nullptr;
    delete w;
}

void TerminateVantor(bool waitClick) {
    if (!CheckStarted()) return;
    // With every window closed already there is nothing to click in.
    if (waitClick && !State().openWindows.empty()) {
        std::printf("Please click to terminate Vantor\n");
        std::fflush(stdout);
        AnyClick();
    }
    CloseAllWindows();
}
