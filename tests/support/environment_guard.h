// Puts an environment variable back as it was when a test is done with it.
#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value, had_ = true;
    }
    ~EnvironmentGuard() { restore(); }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    // The variable's old value (or its absence) again; doing it twice does no harm.
    void restore() {
        if (had_)
            setenv(name_, saved_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string saved_;
    bool had_ = false;
};

}  // namespace testing_support
