// A plan file in every form an editor may save it: with a byte-order mark,
// with CR LF or CR line ends; each reads as the same plan.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "plan.h"

namespace {

// 336 codes, 21 per line, the first one a Gomme and the rest walls.
std::string PlanText(const std::string& lineEnd) {
    std::string text;
    for (int i = 0; i < PlanCells; ++i) text += (i == 0 ? "1" : "3") + std::string(i % 21 == 20 ? lineEnd : " ");
    return text;
}

}  // namespace

TEST(ReadPlan, EveryFormOfTheSameFileReadsTheSamePlan) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case { const char* file; std::string bytes; };
    const Case cases[] = {
        {"plan_lf.txt", PlanText("\n")},
        // A mark glued to the first number used to refuse the plan.
        {"plan_mark.txt", bom + PlanText("\n")},
        {"plan_crlf.txt", PlanText("\r\n")},
        {"plan_cr.txt", PlanText("\r")},
        {"plan_mark_cr.txt", bom + PlanText("\r")},
        {"plan_mark_line.txt", bom + "\n" + PlanText("\n")},
    };
    for (const Case& c : cases) {
        std::ofstream(c.file, std::ios::binary) << c.bytes;
        Plan plan;
        std::string why;
        ASSERT_TRUE(ReadPlan(plan, c.file, &why)) << c.file << ": " << why;
        EXPECT_EQ(plan[0][0], Gomme) << c.file;
        EXPECT_EQ(plan[1][0], Mur) << c.file;
        EXPECT_EQ(plan[20][15], Mur) << c.file;
        EXPECT_EQ(CountPellets(plan), 1) << c.file;
    }
}

TEST(ReadPlan, OnlyAWholeMarkAtTheStartIsSkipped) {
    struct Case { const char* file; std::string bytes, reason; };
    const Case cases[] = {
        {"plan_half_mark.txt", "\xEF\xBB" + PlanText("\n"), "l'entree 1 du plan plan_half_mark.txt"},
        {"plan_inner_mark.txt", "1 \xEF\xBB\xBF" + PlanText("\n"), "l'entree 2 du plan plan_inner_mark.txt"},
        {"plan_mark_only.txt", "\xEF\xBB\xBF", "ne contient que 0 nombres au lieu de 336"},
    };
    for (const Case& c : cases) {
        std::ofstream(c.file, std::ios::binary) << c.bytes;
        Plan plan;
        std::string why;
        EXPECT_FALSE(ReadPlan(plan, c.file, &why)) << c.file;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.file << ": " << why;
    }
}
