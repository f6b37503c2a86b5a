// The comparison and arithmetic operators that conditions and assignments name by code.
#pragma once

#include <cstdint>

namespace script {

// The codes share one numbering: 53 to 55 are logical in a comparison and bitwise in an
// assignment.
namespace operator_code {
constexpr int kAssign = 47, kAdd = 48, kSub = 49, kMul = 50, kDiv = 51, kRem = 52;
constexpr int kAnd = 53, kOr = 54, kXor = 55;
constexpr int kEqual = 56, kNotEqual = 57, kGreater = 58, kGreaterEqual = 59, kLess = 60,
              kLessEqual = 61;
}  // namespace operator_code

// How the assembly language spells each operator.
struct OperatorSpelling {
    int code;
    const char* text;
};
constexpr OperatorSpelling kComparisonSpellings[] = {
    {operator_code::kAnd, "&&"},          {operator_code::kOr, "||"},
    {operator_code::kXor, "^^"},          {operator_code::kEqual, "=="},
    {operator_code::kNotEqual, "!="},     {operator_code::kGreater, ">"},
    {operator_code::kGreaterEqual, ">="}, {operator_code::kLess, "<"},
    {operator_code::kLessEqual, "<="}};
constexpr OperatorSpelling kAssignmentSpellings[] = {
    {operator_code::kAssign, "="}, {operator_code::kAdd, "+="}, {operator_code::kSub, "-="},
    {operator_code::kMul, "*="},   {operator_code::kDiv, "/="}, {operator_code::kRem, "%="},
    {operator_code::kAnd, "&="},   {operator_code::kOr, "|="},  {operator_code::kXor, "^="}};

// error is the script error met, or nullptr.
struct Comparison {
    bool holds;
    const char* error;
};
struct Assignment {
    int16_t value;
    const char* error;
};

// Whether "a code b" holds; an unknown code never holds.
Comparison compareValues(int code, int a, int b);
// The new value of v under "v code x", in signed 16-bit arithmetic that wraps; division
// rounds toward zero and the remainder takes the sign of v. Division by zero and an
// unknown code give 0.
Assignment assignValue(int code, int16_t v, int16_t x);

}  // namespace script
