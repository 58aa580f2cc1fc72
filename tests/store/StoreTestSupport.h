#pragma once
// The file helpers of the platform tests, and an environment guard for the store tests.
#include "platform/FileTestSupport.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace tintlace::testing {

// Sets or unsets an environment variable for the life of the guard.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;
    ~EnvVar() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace tintlace::testing
