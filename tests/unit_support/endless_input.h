// An input stream that never ends: the same byte for ever, as /dev/zero gives
// zero bytes on standard input. A console reader meets it in a guarded child
// (guarded_child.h), so that one that stores an endless line, or reads it for
// ever, fails its case instead of taking the machine's memory or hanging the run.
#pragma once
#include <algorithm>
#include <istream>
#include <streambuf>

namespace unit_support {

class EndlessInput : public std::istream {
public:
    explicit EndlessInput(char byte) : std::istream(nullptr), buffer_(byte) { rdbuf(&buffer_); }

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(char byte) { std::fill(bytes_, bytes_ + sizeof bytes_, byte); }

    protected:
        int_type underflow() override {
            setg(bytes_, bytes_, bytes_ + sizeof bytes_);
            return traits_type::to_int_type(bytes_[0]);
        }

    private:
        char bytes_[4096];
    };
    Buffer buffer_;
};

}  // namespace unit_support
