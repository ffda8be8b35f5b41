// Fields of a record, coordinates and the travel-time rule with its fall-backs.
#include <gtest/gtest.h>

#include "fields.h"
#include "travel_time.h"

// Each case is checked for all seven fields through Field; the two wrapper calls after the loop
// check that Field3 and Field7 pass their own k.
TEST(Metro1Fields, EachFieldOfRecordsWholeAndBroken) {
    struct Case {
        const char* line;
        const char* expected[7];
    } cases[] = {
        {"1:Nation:Avron:10:20:5h30:0h40", {"1", "Nation", "Avron", "10", "20", "5h30", "0h40"}},
        // Comments give nothing, even when they hold ':'.
        {"# ligne 1: vers Nation", {"", "", "", "", "", "", ""}},
        // An empty line is no comment: it simply has no field.
        {"", {"", "", "", "", "", "", ""}},
        // Missing fields are empty; an empty field in the middle is empty too.
        {"1:Nation:Avron", {"1", "Nation", "Avron", "", "", "", ""}},
        {"1::Avron:10", {"1", "", "Avron", "10", "", "", ""}},
        {"1:Nation:Avron:10:20:5h30:", {"1", "Nation", "Avron", "10", "20", "5h30", ""}},
        {"Avron", {"Avron", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        // The streamed line and field number identify the failing pair, since one case makes seven
        // checks.
        for (int k = 1; k <= 7; k++) EXPECT_EQ(Field(c.line, k), c.expected[k - 1]) << c.line << " field " << k;
    }
    EXPECT_EQ(Field3("1:Nation:Avron:10:20:5h30:0h40"), "Avron");
    EXPECT_EQ(Field7("1:Nation:Avron:10:20:5h30:0h40"), "0h40");
}

// Only one trailing carriage return is removed; "\r" alone becomes an empty line, which Field then
// reads as having no fields.
TEST(Metro1Fields, WindowsLineEndIsNotPartOfTheLastField) {
    EXPECT_EQ(WithoutLineEnd("1:a:b\r"), "1:a:b");
    EXPECT_EQ(WithoutLineEnd("1:a:b"), "1:a:b");
    EXPECT_EQ(WithoutLineEnd("\r"), "");
    EXPECT_EQ(WithoutLineEnd(""), "");
}

// The result is checked for every text, the value only for accepted ones, since a refused text
// leaves the variable unchanged.
TEST(Metro1Fields, CoordinatesReadOnlyWhenWholeNumbers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"123", true, 123}, {" 45 ", true, 45}, {"-7", true, -7}, {"+8", true, 8}, {"0", true, 0},
        {"", false, 0},     {"  ", false, 0},   {"12a", false, 0}, {"a12", false, 0}, {"1.5", false, 0},
        {"-", false, 0},    {"99999999999", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -12345, so a success that wrote nothing would fail the value check.
        int v = -12345;
        EXPECT_EQ(ReadCoordinate(c.text, v), c.ok) << "'" << c.text << "'";
        if (c.ok) {
            EXPECT_EQ(v, c.value) << "'" << c.text << "'";
        }
    }
}

// Every case uses a fall-back of 5, so an expected 5 means neither the first nor the last trains
// served. "5030" to "5933" traces as 33 - 30 = 3 with equal hour digits. "5h3" is too short, so
// the last trains give 44 - 40 = 4.
TEST(Metro1TravelTime, RuleAndFallBacks) {
    struct Case {
        const char *first1, *first2, *last1, *last2;
        double expected;
        const char* why;
    } cases[] = {
        {"5h30", "5h32", "0h40", "0h42", 2, "first trains"},
        {"5h58", "6h03", "0h40", "0h42", 5, "across the hour: 3 - 58 + 60"},
        {"5h30", "5h30", "0h40", "0h42", 0, "equal first trains: a link of 0"},
        {"5h35", "5h30", "0h40", "0h42", -5, "times that do not grow are kept"},
        {"*5h30", "5h33", "0h40", "0h42", 3, "a star before the earlier first train is dropped"},
        {"5h30", "*5h33", "0h40", "0h44", 4, "a starred later first train: the last trains"},
        {"5h30", "*5h33", "*0h40", "0h47", 7, "a star before the earlier last train is dropped"},
        {"5h30", "*5h33", "0h40", "*0h44", 5, "both later times starred: the fall-back"},
        {"5h30", "*5h33", "0h58", "1h01", 3, "last trains across the hour"},
        {"", "5h33", "0h40", "0h44", 5, "no earlier first train: the fall-back"},
        {"5h30", "", "0h40", "0h44", 5, "no later first train: the fall-back"},
        {"5h30", "*5h33", "0h40", "", 5, "no later last train: the fall-back"},
        // Times too short or not made of digits are not read past their end.
        {"5h3", "5h33", "0h40", "0h44", 4, "short earlier first train: the last trains"},
        {"5h30", "5h", "0h40", "0h44", 4, "short later first train: the last trains"},
        {"5h30", "*5h33", "", "0h44", 5, "no earlier last train: the fall-back"},
        {"5h30", "*5h33", "0", "0h44", 5, "short earlier last train: the fall-back"},
        {"*", "5h33", "0h40", "0h44", 4, "a lone star: the last trains"},
        {"abcd", "5h33", "0h40", "0h44", 4, "letters for digits: the last trains"},
        {"5h30", "5h32", "", "", 2, "last trains unused when the first serve"},
        // The separator between hour and minutes may be any character, a digit too.
        {"5.58", "6-03", "0h40", "0h42", 5, "other separators"},
        {"5030", "5933", "0h40", "0h44", 3, "digits as separators"},
    };
    // Exact equality on doubles holds here because every expected result is a small whole number
    // of minutes, which a double represents exactly.
    for (const Case& c : cases)
        EXPECT_EQ(TravelTime(c.first1, c.first2, c.last1, c.last2, 5.0), c.expected) << c.why;
}
