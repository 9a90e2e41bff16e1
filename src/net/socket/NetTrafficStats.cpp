/*
 * Adds up frame lengths per protocol name in two maps, one for each direction, and formats them as
 * text on request. The static SendData and RecvData feed the single instance, while Report, Sent,
 * Received and Clear are called on it. One mutex guards both maps and the report buffer; the
 * on/off switch is an atomic outside it.
 */
#include "net/socket/NetTrafficStats.h"

#include <atomic>

#include "engine/runtime/CompositeFormat.h"
#include "foundation/l10n/I18NS.h"
#include "net/sproto/SpRpc.h"

namespace client {
namespace {
std::atomic<bool> s_enabled{false};

std::string AppString(uint32_t id) {
    return I18NS::GetStr(id);
}
}  // namespace

NetTrafficStats& NetTrafficStats::GetInstance() {
    static NetTrafficStats s;
    return s;
}

void NetTrafficStats::SetEnabled(bool enabled) {
    // Switching off keeps the totals gathered so far; only Clear empties them.
    s_enabled = enabled;
}
bool NetTrafficStats::IsEnabled() {
    return s_enabled;
}

void NetTrafficStats::SendData(std::string_view protoName, int frameLength) {
    // Tested before the lock, so a sender pays neither for the mutex nor for building the string
    // while counting is off.
    if (!s_enabled) return;
    auto& s = GetInstance();
    std::lock_guard<std::mutex> lock(s.mutex_);
    s.sent_[std::string(protoName)] += frameLength;
}

void NetTrafficStats::RecvData(const SpRpcResult& result, int frameLength) {
    // A result with no protocol has no name to count under and is left out of the totals.
    if (!s_enabled || !result.Protocol) return;
    auto& s = GetInstance();
    std::lock_guard<std::mutex> lock(s.mutex_);
    s.received_[result.Protocol->Name] += frameLength;
}

std::string NetTrafficStats::Report() {
    std::lock_guard<std::mutex> lock(mutex_);
    report_.clear();
    auto block = [this](const std::map<std::string, int32_t>& totals, uint32_t id) {
        int64_t sum = 0;
        for (auto& [name, bytes] : totals) {
            // A total of 2048 bytes gives 2 KB and 0.001953125 M, printed to three and six
            // decimals.
            report_ +=
                engine::FormatComposite("Proto:{0},Size:{1}Byte/{2:N3}KB/{3:N6}M    ",
                                        engine::ValueList{name, bytes, static_cast<float>(bytes) / 1024.0f,
                                                          static_cast<float>(bytes) / 1024.0f / 1024.0f});
            sum += bytes;
        }
        report_ += "\n";
        std::string format = AppString(id);
        // The summary format is a localized text, so a malformed one must not lose the report: the
        // raw text is appended instead.
        try {
            report_ += engine::FormatComposite(
                format, engine::ValueList{sum, static_cast<float>(sum) / 1024.0f,
                                          static_cast<float>(sum) / 1024.0f / 1024.0f});
        } catch (const std::exception&) {
            report_ += format;
        }
    };
    // 2 and 3 are the text ids of the summary lines for sent and received bytes.
    block(sent_, 2);
    block(received_, 3);
    return report_;
}

std::map<std::string, int32_t> NetTrafficStats::Sent() {
    std::lock_guard<std::mutex> lock(mutex_);
    return sent_;
}

std::map<std::string, int32_t> NetTrafficStats::Received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void NetTrafficStats::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    sent_.clear();
    received_.clear();
}

}  // namespace client
