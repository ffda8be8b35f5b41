// A command file's text as the interpreter expects it.
#pragma once
#include <istream>
#include <string>

// The whole text of the file, without the UTF-8 byte-order mark some editors
// write at its start (glued to the first word, it would make the first command
// unknown), and with every line end made one '\n': CR LF and a lone CR (old
// Mac files) end a line like LF does.
std::string CommandText(std::istream& file);
