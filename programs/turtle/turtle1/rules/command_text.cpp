/*
 * Reads the whole stream into one string, drops a leading UTF-8 byte-order mark, and turns each CR
 * or CR LF into a single LF.
 */
#include "command_text.h"

#include <iterator>

std::string CommandText(std::istream& file) {
    std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t start = raw.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::string text;
    text.reserve(raw.size() - start);
    for (size_t i = start; i < raw.size(); ++i) {
        if (raw[i] != '\r') {
            text += raw[i];
        } else {
            text += '\n';
            // Skipping the LF of a CR LF pair keeps it from ending a second, empty line.
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        }
    }
    return text;
}
