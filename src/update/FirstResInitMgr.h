#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "update/HttpFileDownloader.h"

namespace engine {
class SceneObject;
}

namespace client {

// The first resources: files listed in the package ("first_res_init.json")
// that must be downloaded before the game loads. Run compares the list with
// the md5 texts stored after earlier downloads and, when something is
// missing, opens the first-resource panel, which downloads it.
class FirstResInitMgr {
public:
    // The setting with the address the items' url paths are below.
    static constexpr const char* kBaseUrlSetting = "update.firstResBaseUrl";

    static FirstResInitMgr& instance();

    // Logs "FirstResInitMgr Run"; with files to fetch, runs the panel
    // "FirstResInitPanel" under the game panel (made once) with done;
    // otherwise calls done at once.
    void Run(std::function<void()> done);

    // The list, read once per process (empty when missing or malformed).
    const std::vector<FirstResItem>& list();
    // The items to download, worked out by the last Run.
    const std::vector<FirstResItem>& needList() const { return need_; }

    // Parses the list text: a JSON array of objects with the text members
    // name, md5, size and url. Anything else gives an empty list (logged).
    static std::vector<FirstResItem> ParseList(const std::string& text);

    // Forgets the list, the need-list and the panel (tests).
    void ResetForTests();

private:
    FirstResInitMgr() = default;
    void LoadList();
    void ComputeNeeded();

    bool loaded_ = false;
    std::vector<FirstResItem> list_;
    std::vector<FirstResItem> need_;
    engine::Ref<engine::SceneObject> panel_;
};

}  // namespace client
