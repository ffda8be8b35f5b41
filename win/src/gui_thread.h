// The GUI thread: start-up, the request hand-over and shut-down.
#pragma once
#include <functional>

// Starts wxWidgets on its own thread and waits until it is ready; ends the
// process with a fatal line when it cannot start (no display).
void StartVantor();

// Runs job on the GUI thread and waits until it has finished. Only the user
// thread calls it, never while holding GuiLock, and requests never overlap.
void RunOnGuiThread(const std::function<void()>& job);

// Asks the GUI thread to run job later, without waiting (repaint requests).
void PostToGuiThread(std::function<void()> job);

// True on the GUI thread.
bool OnGuiThread();

// The command-line tail handed to wxWidgets: what follows the program name.
const char* CommandLineTail();
