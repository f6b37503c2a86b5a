// The operator tables of conditions and of WORK/LWORK.
#include "script/operators.h"

namespace script {

using namespace operator_code;

Comparison compareValues(int code, int a, int b) {
    switch (code) {
        case kAnd: return {a != 0 && b != 0, nullptr};
        case kOr: return {a != 0 || b != 0, nullptr};
        case kXor: return {static_cast<uint16_t>(a ^ b) != 0, nullptr};
        case kEqual: return {a == b, nullptr};
        case kNotEqual: return {a != b, nullptr};
        case kGreater: return {a > b, nullptr};
        case kGreaterEqual: return {a >= b, nullptr};
        case kLess: return {a < b, nullptr};
        case kLessEqual: return {a <= b, nullptr};
        default: return {false, "script comparison error"};
    }
}

Assignment assignValue(int code, int16_t v, int16_t x) {
    // Computed in int, where no 16-bit operation overflows (-32768 / -1 is 32768), then
    // wrapped to 16 bits: that quotient comes back as -32768 and its remainder is 0.
    const int a = v, b = x;
    int result = 0;
    switch (code) {
        case kAssign: result = b; break;
        case kAdd: result = a + b; break;
        case kSub: result = a - b; break;
        case kMul: result = a * b; break;
        case kDiv:
            if (b == 0) return {0, "script divide by zero"};
            result = a / b;
            break;
        case kRem:
            if (b == 0) return {0, "script divide by zero"};
            result = a % b;
            break;
        case kAnd: result = a & b; break;
        case kOr: result = a | b; break;
        case kXor: result = a ^ b; break;
        default: return {0, "script operation error"};
    }
    return {static_cast<int16_t>(result), nullptr};
}

}  // namespace script
