// Replacing a file's content all at once.
#pragma once
#include <string>

// Writes bytes to a temporary file beside path, flushes it to the disk and
// renames it over path. A failure at any step (no room, no permission, a
// crash) leaves the old file as it was. Returns true on success.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);
