// What the toolkit-free parts of the library ask of the window toolkit.
//
// Everything under gui/ implements these with wxWidgets on GTK; the rest of the
// library (state, queue, drawing, pictures, meshes) calls only these and never
// includes a toolkit header.
#pragma once
#include <functional>

#include "core/state.h"

class SceneView;

// -- the GUI thread ------------------------------------------------------------

// Starts the toolkit on its own thread and waits until it is ready; ends the
// process with a fatal line when it cannot start (no display).
void StartVantor();

// Runs job on the GUI thread and waits until it has finished. Only the user
// thread calls it, never while holding GuiLock, and requests never overlap.
void RunOnGuiThread(const std::function<void()>& job);

// Asks the GUI thread to run job later, without waiting.
void PostToGuiThread(std::function<void()> job);

// True on the GUI thread.
bool OnGuiThread();

// -- frames (user thread; each waits until the GUI thread has done it) ---------

// Creates and shows the frame of w with a page for each of w's pages, gives the
// keyboard to its first page, then lets its 3D pages render.
void OpenFrame(Window w);
// Brings the frame of w to the front with page shown.
void ShowFramePage(Window w, int page);
// Hides and destroys the frame of w; its pages stop reading w's record.
void CloseFrame(Window w);
// Brings the frame of w to the front with the keyboard on the page it shows.
void GiveKeyboard(Window w);

// -- pages ----------------------------------------------------------------------

// User thread: the GUI thread is to paint what page's pending repaint holds.
void PostRepaint(Window w, int page);

// GUI thread: the scene of a 3D page, null once the page is gone.
SceneView* FindScene(DisplayKey key);

// Any thread: the 3D page is drawn again soon. Requests for one page are
// merged until the GUI thread takes them; a page closed meanwhile is skipped.
void Render3D(DisplayKey key);
