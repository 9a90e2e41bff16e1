/*
 * Collects console entries through a listener that lives as long as the object. Entries may arrive
 * from other threads, so the listener and the readers share one mutex, and the readers return
 * copies that stay valid while logging goes on.
 */
#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
    id_ = engine::Console::AddListener([this](const std::string& t, const std::string& s, engine::LogType type) {
        std::lock_guard lock(mutex_);
        entries_.push_back({t, s, type});
    });
}

LogCapture::~LogCapture() { engine::Console::RemoveListener(id_); }

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.text);
    return out;
}

// Takes no lock itself: Count locks the mutex, which is not recursive, so locking here too would
// deadlock.
bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

size_t LogCapture::Count(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> LogCapture::ProblemsFrom(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    bool from = false;
    for (auto& e : entries_) {
        // Once set, the flag stays set, and the matching entry itself is included. With error A,
        // info "start" and warning B, the fragment "start" gives just B.
        from = from || e.text.find(fragment) != std::string::npos;
        if (from && (e.type == engine::LogType::Error || e.type == engine::LogType::Warning)) out.push_back(e.text);
    }
    return out;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace testsupport
