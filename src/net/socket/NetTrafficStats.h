#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace client {

struct SpRpcResult;

// Optional byte totals per protocol, sent and received. Off at start.
class NetTrafficStats {
public:
    static NetTrafficStats& GetInstance();
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Frame lengths; nothing while disabled. SendData runs on any sending thread.
    static void SendData(std::string_view protoName, int frameLength);
    static void RecvData(const SpRpcResult& result, int frameLength);

    std::string Report();
    // Totals by name (tests, diagnostics).
    std::map<std::string, int32_t> Sent();
    std::map<std::string, int32_t> Received();
    void Clear();

private:
    NetTrafficStats() = default;
    std::mutex mutex_;
    std::map<std::string, int32_t> sent_;
    std::map<std::string, int32_t> received_;
    std::string report_;
};

}  // namespace client
