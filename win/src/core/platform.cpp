/*
 * Builds and splits Windows-style command lines, reads this process's arguments from /proc and
 * asks GTK for its X11 backend.
 */
#include "core/platform.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

std::string BuildCommandLine(const std::vector<std::string>& args) {
    std::string line;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ' ';
        // The program path is always quoted, and so is an empty argument or one with a space or
        // tab.
        bool quote = i == 0 || args[i].empty() || args[i].find_first_of(" \t") != std::string::npos;
        line += quote ? "\"" + args[i] + "\"" : args[i];
    }
    return line;
}

std::string CommandLineTailOf(const std::string& commandLine) {
    size_t i = 0, n = commandLine.size();
    if (n > 0 && commandLine[0] == '"') {
        i = 1;
        while (i < n && commandLine[i] != '"') ++i;
        if (i < n) ++i;  // past the closing quote
    } else {
        while (i < n && static_cast<unsigned char>(commandLine[i]) > 32) ++i;
    }
    // Characters 1 to 32 after the name are skipped: for "\"a b\"  x" the tail is "x".
    while (i < n && static_cast<unsigned char>(commandLine[i]) >= 1 && static_cast<unsigned char>(commandLine[i]) <= 32)
        ++i;
    return commandLine.substr(i);
}

std::vector<std::string> ProcessArguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    size_t start = 0;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == '\0') {
            args.push_back(all.substr(start, i - start));
            start = i + 1;
        }
    return args;
}

// The third argument 0 keeps a GDK_BACKEND the user already set.
void PreferX11Backend() { setenv("GDK_BACKEND", "x11", 0); }
