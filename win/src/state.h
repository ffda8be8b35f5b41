// The library's single global state and the window record.
//
// Two threads share it: the user thread (the program's main) and the GUI
// thread (wxWidgets' loop). Only the user thread writes the fields marked
// "user"; the queue and the pixel buffers are touched under GuiLock only.
#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "raster.h"
#include "vantor/types.h"

class WindowFrame;
class wxWindow;
struct MeshData;

// Repaint requests of one 2D page, merged until the GUI thread takes them.
struct PendingRepaint {
    std::vector<Rect> rects;  // page pixels, at most a few; merged beyond that
    bool posted = false;      // a request is on its way to the GUI thread
};

struct WindowRecord {
    IntPoint2 size;                               // drawing area of every page
    int nSub = 1;                                 // number of pages
    std::vector<std::string> names;               // page labels
    std::string title;                            // frame title, at most 255 bytes
    std::vector<WindowType> types;                // kind of each page
    WindowFrame* frame = nullptr;                 // set by the GUI thread on creation
    std::vector<std::set<MeshData*>> meshes;      // meshes shown in each 3D page
    int noRefreshDepth = 0;                       // NoRefreshBegin nesting
    std::vector<Rect> dirty;                      // gathered repaint per 2D page
    int theActiveWin = 0;                         // active page
    int x = -1, y = -1;                           // frame position asked for
    // Backing picture of each 2D page (null for 3D pages), drawn by the user
    // thread and painted by the GUI thread, both under GuiLock.
    std::vector<std::unique_ptr<PixelBuffer>> bitmaps;
    std::vector<PendingRepaint> repaints;         // under GuiLock
    std::vector<wxWindow*> pages;                 // canvas or 3D panel of each page (GUI thread)

    WindowType ActiveType() const { return types[theActiveWin]; }
    PixelBuffer& ActiveBitmap() { return *bitmaps[theActiveWin]; }
};

struct LibraryState {
    bool initialized = false;   // user: the first window started the library
    bool guiRunning = false;    // GUI thread sets it; cleared at termination and by the close box
    bool terminated = false;    // user: TerminateVantor ran
    Window current = nullptr;   // user
    int currentSub = 0;         // user: always current->theActiveWin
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
