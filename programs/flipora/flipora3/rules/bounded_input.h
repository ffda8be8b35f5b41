// The console answers are read through a bound: a stream that never brings an
// answer (endless blanks, or a line that never ends, as /dev/zero gives) is
// neither stored nor read for ever.
#pragma once
#include <cstddef>
#include <streambuf>

namespace flipora3 {

// The bytes read in all while waiting for one answer, line ends included: far
// more than a terminal lets anyone type on one line (4096).
constexpr std::size_t kAnswerInputBytes = 64 * 1024;

// A view of another stream's buffer that lets at most `bytes` of it be read,
// then reports the end of input. It reads one byte at a time from the other
// buffer, so what it has not read stays there for the next reader.
class BoundedInput : public std::streambuf {
public:
    BoundedInput(std::streambuf* source, std::size_t bytes) : source_(source), left_(bytes) {}
    // True once the bound was reached: the end it reports is the bound's.
    bool Exhausted() const { return left_ == 0; }

protected:
    int_type underflow() override;
    int_type uflow() override;

private:
    std::streambuf* source_;
    std::size_t left_;
};

}  // namespace flipora3
