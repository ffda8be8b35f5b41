// The UTF-8 byte-order mark some editors write at the start of a text file.
#pragma once
#include <istream>

// Moves a stream at the start of a file past a UTF-8 byte-order mark, which
// would otherwise be glued to the first word and make it unknown. A stream
// without one, or one that cannot go back, is left where it was.
void SkipByteOrderMark(std::istream& in);
