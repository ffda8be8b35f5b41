#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>

#include "console_answers.h"
#include "guarded_child.h"

namespace {

// Input of one long line that is never held whole: `head`, then `count` times
// the byte `filler`, then `tail` and the end of input.
class LongLineBuffer : public std::streambuf {
public:
    LongLineBuffer(const std::string& head, char filler, long long count, const std::string& tail)
        : head_(head), chunk_(1 << 16, filler), left_(count), tail_(tail) {}

protected:
    int_type underflow() override {
        if (part_ == Head) {
            part_ = Filler;
            if (!head_.empty())
                return Show(&head_[0], head_.size());
        }
        if (part_ == Filler) {
            if (left_ > 0) {
                const long long n = std::min<long long>(left_, static_cast<long long>(chunk_.size()));
                left_ -= n;
                return Show(&chunk_[0], static_cast<size_t>(n));
            }
            part_ = Tail;
        }
        if (part_ == Tail) {
            part_ = Done;
            if (!tail_.empty())
                return Show(&tail_[0], tail_.size());
        }
        return traits_type::eof();
    }

private:
    std::string head_, chunk_;
    long long left_;
    std::string tail_;
    enum { Head, Filler, Tail, Done } part_ = Head;

    int_type Show(char* bytes, size_t size) {
        setg(bytes, bytes, bytes + size);
        return traits_type::to_int_type(*bytes);
    }
};

}  // namespace

TEST(Tumblok1ConsoleAnswers, StartAnswersOutsideZeroToTenOrNotWholeNumbersGiveZero) {
    struct Case { const char* typed; int value; };
    const Case cases[] = {
        {"3\n", 3}, {"0\n", 0}, {"10\n", 10}, {"  7  \n", 7}, {"+4\n", 4}, {"007\n", 7},
        {"11\n", 0}, {"-1\n", 0}, {"abc\n", 0}, {"3.5\n", 0}, {"5abc\n", 0}, {"\n", 0},
        {"99999999999999999999\n", 0}, {"", 0}, {"6", 6},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.typed);
        EXPECT_EQ(ReadStartAnswer(in), c.value) << '"' << c.typed << '"';
    }
}

TEST(Tumblok1ConsoleAnswers, ABadAnswerDoesNotSpoilTheNextOnes) {
    std::istringstream in("deux lignes\n5 9\nZoe Extra\n");
    EXPECT_EQ(ReadStartAnswer(in), 0);
    EXPECT_EQ(ReadStartAnswer(in), 5);
    EXPECT_EQ(ReadPlayerName(in), "Zoe");
}

TEST(Tumblok1ConsoleAnswers, TheEndOfInputEndsTheDialogueWithDefaults) {
    std::istringstream in("4\n");
    EXPECT_EQ(ReadStartAnswer(in), 4);
    EXPECT_EQ(ReadStartAnswer(in), 0);
    EXPECT_EQ(ReadPlayerName(in), NameWhenNoneTyped);
}

TEST(Tumblok1ConsoleAnswers, ANameIsOneWord) {
    struct Case { const char* typed; std::string name; };
    const Case cases[] = {
        {"Zoe", "Zoe"}, {"Jean Dupont", "Jean"}, {"\tRené\t", "René"}, {"", NameWhenNoneTyped},
        {"   ", NameWhenNoneTyped}, {"\r", NameWhenNoneTyped},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OneWordName(c.typed), c.name) << '"' << c.typed << '"';
}

// A long line is read in bounded memory: its first bytes make the answer as a
// short line would, the rest is skipped to its end, and the next answer is read
// from the next line. A line that runs on past the bound (a gigabyte, or a
// stream such as /dev/zero that never ends) ends the input: the answers after
// it get their defaults, at once.
TEST(Tumblok1ConsoleAnswers, AnOverlongLineIsReadInBoundedMemoryAndTime) {
    struct Case { const char* what; bool names; std::string head; char filler; long long count; std::string tail;
                  std::string answers; };
    const long long withinTheBound = AnswerInputMaxBytes - AnswerLineMaxBytes - 2, gigabyte = 1LL << 30;
    const long long endless = 1LL << 62;
    const std::string longName(AnswerLineMaxBytes, 'Z');
    const Case cases[] = {
        {"zero bytes within the bound, then an answer", false, "", '\0', withinTheBound, "\n7\n", "0 7"},
        {"an answer and blanks within the bound", false, "3", ' ', withinTheBound, "\n9\n", "3 9"},
        {"a long name within the bound", true, "", 'Z', withinTheBound, "\nZoe\n", longName + " Zoe"},
        {"zero bytes past the bound, then an answer", false, "", '\0', AnswerInputMaxBytes, "\n7\n", "0 0"},
        {"an answer and a gigabyte of blanks", false, "3", ' ', gigabyte, "\n9\n", "3 0"},
        {"zero bytes without end", false, "", '\0', endless, "", "0 0"},
        {"a name without end", true, "", 'Z', endless, "", longName + " " + NameWhenNoneTyped},
    };
    unit_support::ChildGuard guard;
    guard.seconds = 10;
    guard.megabytes = 256;
    for (const Case& c : cases) {
        const std::string said = unit_support::ReadInChild(
            [&] {
                LongLineBuffer buffer(c.head, c.filler, c.count, c.tail);
                std::istream in(&buffer);
                const auto answer = [&] { return c.names ? ReadPlayerName(in) : std::to_string(ReadStartAnswer(in)); };
                const std::string first = answer();
                return first + " " + answer();
            },
            guard);
        EXPECT_EQ(said, c.answers) << c.what;
    }
}
