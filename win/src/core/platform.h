// What the operating system gives the library: the command line and the
// choice of the toolkit's display backend.
#pragma once
#include <string>
#include <vector>

// Rebuilds a command line from the process's arguments: the program path in
// double quotes, then each argument (quoted when it holds a blank).
std::string BuildCommandLine(const std::vector<std::string>& args);

// The part of a command line behind the program name: a quoted name ends at
// its closing quote (the whole line when it has none), a bare one at the first
// blank; the blanks and control characters that follow are skipped.
std::string CommandLineTailOf(const std::string& commandLine);

// The arguments this process was started with (/proc/self/cmdline).
std::vector<std::string> ProcessArguments();

// The toolkit's windows are placed and given the keyboard through X11: on a
// Wayland desktop GTK is asked for its X11 backend (GDK_BACKEND=x11), unless
// the user chose a backend already. Called before the toolkit starts.
void PreferX11Backend();
