#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace testsupport {

// Records every console entry while alive (from any thread).
class LogCapture {
public:
    struct Entry {
        std::string text;
        std::string stack;
        engine::LogType type;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    std::vector<std::string> Texts() const;
    // True when some entry contains the fragment.
    bool Contains(const std::string& fragment) const;
    size_t Count(const std::string& fragment) const;
    // The errors and warnings logged from the first entry containing the
    // fragment on (none when no entry contains it).
    std::vector<std::string> ProblemsFrom(const std::string& fragment) const;
    void Clear();

private:
    int id_;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace testsupport
