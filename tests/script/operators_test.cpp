// The comparison and arithmetic operator tables.
#include "script/operators.h"

#include <gtest/gtest.h>

namespace {

using namespace script;

// Checks the two operator tables, which take a numeric code and two values and return a result
// with an error text, null on success. Comparisons use codes 53 to 61 and assignments 47 to 55, so
// 53 to 55 exist in both with different meanings. A failed operation still returns a defined
// value: false or 0.
TEST(Operators, ComparisonsPutTheVariableOnTheLeft) {
    struct Case {
        int code, a, b;
        bool holds;
    };
    // Code 53 treats its operands as truth values: 1 and 2 share no bit, yet it holds.
    const Case cases[] = {
        {53, 1, 2, true},    {53, 0, 2, false},   {54, 0, 2, true},   {54, 0, 0, false},
        {55, 5, 5, false},   {55, 5, -5, true},   {56, -3, -3, true}, {57, -3, -3, false},
        {58, 4, 3, true},    {58, 3, 4, false},   {58, 3, 3, false},  {59, 3, 3, true},
        {60, -1, 0, true},   {60, 0, -1, false},  {61, 2, 2, true},   {61, 3, 2, false},
    };
    for (const auto& c : cases) {
        const Comparison r = compareValues(c.code, c.a, c.b);
        EXPECT_EQ(r.holds, c.holds) << c.a << " code " << c.code << " " << c.b;
        EXPECT_EQ(r.error, nullptr);
    }
}

TEST(Operators, UnknownComparisonNeverHolds) {
    for (int code : {0, 47, 52, 62, -1}) {
        const Comparison r = compareValues(code, 1, 1);
        EXPECT_FALSE(r.holds) << code;
        EXPECT_STREQ(r.error, "script comparison error") << code;
    }
}

TEST(Operators, ArithmeticIsSigned16BitAndWraps) {
    struct Case {
        int code, v, x, result;
    };
    // Results are cut to 16 bits: 300 * 300 is 90000, and 90000 - 65536 = 24464. Division
    // truncates toward zero, so -7 / 2 is -3 with remainder -1. Here 53 to 55 work on bits.
    const Case cases[] = {
        {47, 9, -4, -4},         {48, 32767, 1, -32768},   {49, -32768, 1, 32767},
        {50, 300, 300, 24464},   {50, -7, 3, -21},         {51, -7, 2, -3},
        {52, -7, 2, -1},         {51, 7, -2, -3},          {52, 7, -2, 1},
        {51, -32768, -1, -32768}, {52, -32768, -1, 0},     {53, 0x0F0F, 0x00FF, 0x000F},
        {54, 0x0F00, 0x00F0, 0x0FF0}, {55, -1, 0x00FF, -256},
    };
    for (const auto& c : cases) {
        const Assignment r = assignValue(c.code, int16_t(c.v), int16_t(c.x));
        EXPECT_EQ(r.value, c.result) << c.v << " code " << c.code << " " << c.x;
        EXPECT_EQ(r.error, nullptr);
    }
}

TEST(Operators, DivisionByZeroAndUnknownCodesGiveZero) {
    struct Case {
        int code;
        const char* error;
    };
    const Case cases[] = {{51, "script divide by zero"}, {52, "script divide by zero"},
                          {46, "script operation error"}, {56, "script operation error"}};
    for (const auto& c : cases) {
        // The divisor is 0 just for 51 and 52; the other codes get 5, so their error can come only
        // from the code.
        const Assignment r = assignValue(c.code, 1234, c.code >= 51 && c.code <= 52 ? 0 : 5);
        EXPECT_EQ(r.value, 0) << c.code;
        EXPECT_STREQ(r.error, c.error) << c.code;
    }
}

}  // namespace
