// The library's one-line reports on standard error.
#pragma once

void ReportError(const char* text);    // "Vantor Error: text"
void ReportWarning(const char* text);  // "Vantor warning: text"
[[noreturn]] void ReportFatal(const char* text);  // "Vantor Fatal: text", then exit code 1
void ReportLine(const char* text);     // the text alone
