// Reads vmtool explore's arguments.
#include "explore_options.h"

#include <charconv>

namespace vmtool::explore {

namespace {

template <class T>
bool number(const std::string& text, T low, T high, T& out) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
    out = v;
    return true;
}

}  // namespace

// problem must come in empty, since the result at the end is whether it still is.
bool parseArgs(const std::vector<std::string>& args, Request& r, std::string& problem) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : "";
        bool ok = hasValue;
        if (a == "--guide") {
            ok = ok && number(value, 0, 6, r.guide);
        } else if (a == "--days") {
            ok = ok && number(value, 1, 60, r.limits.days);
        } else if (a == "--seconds") {
            int s = 0;
            ok = ok && number(value, 1, 86400, s);
            r.limits.seconds = s;
        } else if (a == "--states") {
            // The bounds are long because the template needs one type for them and the target.
            ok = ok && number(value, 1L, 100000000L, r.limits.states);
        } else if (a == "--scenario") {
            r.scenario = value;
        } else if (a == "--out") {
            r.out = value;
        } else if (a == "--json") {
            r.json = value;
        } else if (a.rfind("--", 0) == 0) {
            problem = a + ": no such option";
            return false;
        } else if (r.medium.empty()) {
            r.medium = a;
            // Skips the step over a value at the end of the loop, as a medium has none.
            continue;
        } else {
            problem = a + ": one medium only";
            return false;
        }
        if (!ok) {
            // As the last argument --guide gives "a value is missing"; --guide 7 gives "7 is out
            // of range".
            problem = a + ": " + (hasValue ? value + " is out of range" : "a value is missing");
            return false;
        }
        ++i;
    }
    if (r.medium.empty()) problem = "no medium given";
    return problem.empty();
}

}  // namespace vmtool::explore
