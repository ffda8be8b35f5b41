// The library's single global state and the window record.
//
// Two threads share it: the user thread (the program's main) and the GUI
// thread (wxWidgets' loop). Only the user thread writes the fields marked
// "user"; the queue and the pixel buffers are touched under GuiLock only.
#pragma once
#include <functional>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "draw/raster.h"
#include "vantor/types.h"

class WindowFrame;
class wxWindow;
struct MeshData;

// One page of one window: where a 3D request or a mesh display is addressed.
struct DisplayKey {
    Window win;
    int page;
    bool operator<(const DisplayKey& o) const {
        return win != o.win ? std::less<Window>()(win, o.win) : page < o.page;
    }
    bool operator==(const DisplayKey& o) const { return win == o.win && page == o.page; }
};

// Repaint requests of one 2D page, merged until the GUI thread takes them.
struct PendingRepaint {
    std::vector<Rect> rects;  // page pixels, at most a few; merged beyond that
    bool posted = false;      // a request is on its way to the GUI thread
};

// One page of a window: a 2D page with its picture, or a 3D page with its meshes.
struct Page {
    std::string name;                      // tab label
    WindowType type = Window2D;
    // 2D pages: the picture, drawn by the user thread and painted by the GUI
    // thread, both under GuiLock (null on 3D pages).
    std::unique_ptr<PixelBuffer> pixels;
    PendingRepaint repaint;                // 2D pages, under GuiLock
    Rect gathered;                         // 2D pages: repaint gathered inside NoRefreshBegin
    std::set<MeshData*> meshes;            // 3D pages: the meshes shown
    wxWindow* widget = nullptr;            // its canvas or 3D panel (GUI thread)
};

struct WindowRecord {
    IntPoint2 size;                  // drawing area of every page
    std::string title;               // frame title, at most 255 bytes
    std::vector<Page> pages;         // at least one
    WindowFrame* frame = nullptr;    // set by the GUI thread on creation
    int noRefreshDepth = 0;          // NoRefreshBegin nesting
    int activePage = 0;
    int x = -1, y = -1;              // frame position asked for

    int PageCount() const { return int(pages.size()); }
    Page& ActivePage() { return pages[activePage]; }
    WindowType ActiveType() const { return pages[activePage].type; }
    PixelBuffer& ActivePixels() { return *pages[activePage].pixels; }
};

struct LibraryState {
    bool initialized = false;   // user: the first window started the library
    bool guiRunning = false;    // GUI thread sets it; cleared at termination and by the close box
    bool terminated = false;    // user: TerminateVantor ran
    Window current = nullptr;   // user
    int currentPage = 0;        // user: always current->activePage
    std::deque<Event> events;   // the input queue, under GuiLock
    std::set<Window> openWindows;  // user
};

LibraryState& State();

// The lock that guards the pixel buffers, the repaint lists and the event queue.
// The GUI thread holds it in its paint and input handlers; the user thread
// around each drawing and each look at the queue.
std::recursive_mutex& GuiLock();

// Guards every use of VTK objects, on both threads.
std::recursive_mutex& RenderMutex();

// State checks, in their fixed order: 1 started, 2 not terminated, 3 a current
// window, 4 the active page has the needed type. Each prints the first failure
// and returns false.
bool CheckStarted();                         // checks 1, 2
bool CheckCurrentWindow();                   // checks 1, 2, 3
bool Check2D();                              // checks 1 to 4 for a 2D page
bool Check3D();                              // checks 1 to 4 for a 3D page

bool IsOpen(Window w);
