/*
 * Writes the library's report lines to standard error, each flushed at once; the fatal one also
 * flushes standard output and exits with code 1.
 */
#include "core/report.h"

#include <cstdio>
#include <cstdlib>

static void WriteLine(const char* prefix, const char* text) {
    std::fprintf(stderr, "%s%s\n", prefix, text ? text : "");
    std::fflush(stderr);
}

void ReportError(const char* text) { WriteLine("Vantor Error: ", text); }
void ReportWarning(const char* text) { WriteLine("Vantor warning: ", text); }
void ReportLine(const char* text) { WriteLine("", text); }

void ReportFatal(const char* text) {
    WriteLine("Vantor Fatal: ", text);
    std::fflush(stdout);
    std::exit(1);
}
