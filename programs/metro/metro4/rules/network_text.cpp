/*
 * Reads a network file's bytes whole and normalizes them: a leading UTF-8 byte-order mark is
 * dropped and each CR or CRLF becomes one LF. ReadNetworkText opens in binary mode, so the stream
 * translates nothing, and leaves text unchanged when the file does not open.
 */
#include "network_text.h"

#include <fstream>
#include <iterator>

std::string NetworkText(std::istream& file) {
    std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t start = raw.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::string text;
    text.reserve(raw.size() - start);
    for (size_t i = start; i < raw.size(); ++i) {
        if (raw[i] != '\r') {
            text += raw[i];
        } else {
            text += '\n';
            // A CR directly followed by LF is one line end, so the LF is skipped.
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        }
    }
    return text;
}

bool ReadNetworkText(const std::string& fileName, std::string& text) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file.is_open()) return false;
    text = NetworkText(file);
    return true;
}
