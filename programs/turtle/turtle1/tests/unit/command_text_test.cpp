// A command file in every form an editor may save it: with a byte-order mark,
// with CR LF or CR line ends; each reads as the same lines and draws the same.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_text.h"
#include "interpreter_fixture.h"
#include "menu.h"

namespace {

const char* const kPlain = "av x 100 x\ntd x 90 x\nav x 50 x\n";

std::string WithLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text) out += c == '\n' ? end : std::string(1, c);
    return out;
}

}  // namespace

TEST_F(Turtle1Interpreter, EveryFormOfACommandFileReadsTheSameLines) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case { const char* file; std::string bytes; };
    const Case cases[] = {
        {"form_lf.txt", kPlain},
        // A mark glued to the first word used to make the first command unknown.
        {"form_mark.txt", bom + kPlain},
        {"form_crlf.txt", WithLineEnds(kPlain, "\r\n")},
        {"form_cr.txt", WithLineEnds(kPlain, "\r")},
        {"form_mark_cr.txt", bom + WithLineEnds(kPlain, "\r")},
    };
    const std::vector<std::string> expected = {"av x 100 x", "td x 90 x", "av x 50 x", ""};
    for (const Case& c : cases) {
        std::ofstream(c.file, std::ios::binary) << c.bytes;
        std::ifstream file(c.file);   // opened as the program opens it
        std::ostringstream echo;
        const std::vector<std::string> lines = ReadProgramText(file, echo);
        EXPECT_EQ(lines, expected) << c.file;
        EXPECT_EQ(echo.str(), "av x 100 x\ntd x 90 x\nav x 50 x\n\n") << c.file;
        screen.Forget();
        EXPECT_EQ(StopMessage(lines), "") << c.file;
        EXPECT_EQ(screen.lines.size(), 2u) << c.file;
    }
}

TEST(Turtle1CommandText, OnlyALeadingMarkIsDroppedAndLineEndsBecomeLf) {
    std::istringstream mixed("\xEF\xBB\xBF" "one\r\ntwo\rthree\n\xEF\xBB\xBF");
    EXPECT_EQ(CommandText(mixed), "one\ntwo\nthree\n\xEF\xBB\xBF");
    std::istringstream markOnly("\xEF\xBB\xBF");
    EXPECT_EQ(CommandText(markOnly), "");
    std::istringstream halfMark("\xEF\xBB" "av");
    EXPECT_EQ(CommandText(halfMark), "\xEF\xBB" "av");
}
