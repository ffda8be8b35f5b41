#pragma once

// Holds each closed standard descriptor (0, 1, 2) open on /dev/null for as
// long as it lives, and closes them again after. A program may be started with
// its standard input, output or error closed; what opens files meanwhile (the
// window toolkit's connection to the X server, its event descriptors) then
// gets numbers above them. Else a line printed to a closed standard output
// would go into that connection, and a picture saved to /dev/stdout into it.
class StandardDescriptorHold {
public:
    StandardDescriptorHold();
    ~StandardDescriptorHold();
    StandardDescriptorHold(const StandardDescriptorHold&) = delete;
    StandardDescriptorHold& operator=(const StandardDescriptorHold&) = delete;

private:
    bool held_[3] = {false, false, false};
};
