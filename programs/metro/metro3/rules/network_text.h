// The network file's text as the readers expect it.
#pragma once
#include <istream>
#include <string>

// The whole text of the file, without the UTF-8 byte-order mark some editors
// write at its start (glued to the first line, it would hide the comment the
// links start after, or cut the first run), and with every line end made one
// '\n': CR LF and a lone CR (old Mac files) end a line like LF does.
std::string NetworkText(std::istream& file);

// The most bytes a network file may hold. A record of seven fields takes some
// 60 bytes: the Paris network is about 900 records in 50 KB. Ten million bytes
// hold over 150000 records, far more than any metro has, and are read in a
// moment; a larger file is no network and is refused before it is read.
const long long kNetworkFileBound = 10000000;

// The text of the file named, as above; false, like a missing file, when it
// does not open as a regular file: a folder, a named pipe, a device, a link
// that leads nowhere or to one of these. False too, with *tooLarge set when
// tooLarge is given, for a regular file of more than kNetworkFileBound bytes:
// nothing of it is kept. Returns at once whatever the name is.
bool ReadNetworkText(const std::string& fileName, std::string& text, bool* tooLarge = nullptr);
