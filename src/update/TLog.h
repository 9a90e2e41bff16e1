#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace client {

// Usage events of the start-up road, sent as HTTP form posts to the event
// report address of the current server environment. Each post runs on a
// scene object of its own ("TLog"), destroyed when the request has finished.
class TLog : public engine::Behaviour {
public:
    // Form fields in the order they are posted.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // "start_game": device_id, promote_channel, platid = "1".
    static void ReportStartGame();
    // "finish_update_game": device_id, promote_channel, version.
    static void ReportFinishUpdateGame();
    // "load_res_package": res_name, version, device_id.
    static void ReportLoadResPackage(const std::string& resName);
    // "open_login_ui": version, device_id.
    static void ReportOpenLoginUi();

    // Posts the fields to the report address followed by the event name.
    static void StartSend(const std::string& eventName, const Fields& fields);

    // Starts the post routine on this component; no fields logs an error.
    void SendPost(const std::string& url, std::optional<Fields> fields);
};

}  // namespace client
