/*
 * These are table tests for LeadingNumber, which reads the decimal at the start of a text. A
 * second test checks that extreme inputs stay finite.
 */
#include "base/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace umnikon {
namespace {

struct LeadingCase {
    std::string text;
    double value;
};

// A failing row is printed as its quoted text rather than as raw bytes.
void PrintTo(const LeadingCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, TakesTheLongestLeadingDecimal) {
    EXPECT_DOUBLE_EQ(LeadingNumber(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

// The rows show the rules: leading spaces and tabs are skipped, and a sign counts only directly
// before digits or a point. There is no exponent, so "1e3" gives 1. A second point ends the
// number. A lone sign or point gives 0. Each row is named Row plus its index.
INSTANTIATE_TEST_SUITE_P(
    Rows, LeadingNumberTest,
    testing::Values(LeadingCase{"", 0}, LeadingCase{"abc", 0}, LeadingCase{"7", 7},
                    LeadingCase{"7.", 7}, LeadingCase{"  12x", 12}, LeadingCase{"\t 3", 3},
                    LeadingCase{"-4", -4}, LeadingCase{"+5", 5}, LeadingCase{"-", 0},
                    LeadingCase{".", 0}, LeadingCase{"-.", 0}, LeadingCase{".5", 0.5},
                    LeadingCase{"-2.25kg", -2.25}, LeadingCase{"1.2.3", 1.2}, LeadingCase{"1e3", 1},
                    LeadingCase{"12 34", 12}, LeadingCase{"- 3", 0}, LeadingCase{"x12", 0},
                    LeadingCase{"007", 7}, LeadingCase{"26 - централен пясъчен часовник", 26}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST(LeadingNumberTest, HugeAndTinyRowsStayFinite) {
    // 400 nines lie beyond a double's range, yet the result must stay finite and above 1e300. A
    // digit 401 places after the point falls to zero.
    const double huge = LeadingNumber(std::string(400, '9'));
    EXPECT_TRUE(std::isfinite(huge));
    EXPECT_GT(huge, 1e300);
    EXPECT_LT(LeadingNumber("-" + std::string(400, '9')), -1e300);
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
}

}  // namespace
}  // namespace umnikon
