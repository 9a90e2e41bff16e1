/*
 * Decides which of the package's listed files still have to be fetched before the game goes on.
 * The list is read on first use, each item's md5 is compared with the text stored in GData under
 * its name, and the items that differ form the need-list. Run calls done directly when nothing is
 * needed; otherwise it passes done to the panel, which takes the need-list from here when it
 * starts a download.
 */
#include "update/FirstResInitMgr.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/runtime/JsonReader.h"
#include "foundation/config/GData.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ResourceManager.h"
#include "ui/panels/CommonUi.h"
#include "update/FirstResInitPanel.h"

namespace client {

namespace {
constexpr const char* kListName = "first_res_init.json";

bool EqualsNoCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. tolower is undefined for negative values, hence the casts to unsigned char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Member(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    // A missing member and one of another type both read as empty text. A size written in the JSON
    // as the number 5 instead of the text "5" is therefore reported as not numeric by ParseList.
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

FirstResInitMgr& FirstResInitMgr::instance() {
    static FirstResInitMgr s;
    return s;
}

void FirstResInitMgr::ResetForTests() {
    loaded_ = false;
    list_.clear();
    need_.clear();
    panel_.Reset();
}

std::vector<FirstResItem> FirstResInitMgr::ParseList(const std::string& text) {
    std::vector<FirstResItem> out;
    const std::string baseUrl = engine::Settings::GetString(kBaseUrlSetting, "");
    nlohmann::json doc = engine::JsonReader::Parse(text, kListName);
    if (!doc.is_array()) {
        GameLogger::LogError(std::string("FirstResInitMgr: ") + kListName + " is not a JSON array");
        return out;
    }
    for (const auto& e : doc) {
        if (!e.is_object()) continue;
        FirstResItem item;
        item.name = Member(e, "name");
        item.md5 = Member(e, "md5");
        item.size = Member(e, "size");
        item.url = Member(e, "url");
        std::int64_t n = 0;
        auto [p, ec] = std::from_chars(item.size.data(), item.size.data() + item.size.size(), n);
        // from_chars stops at the first character that is no digit without calling it an error, so
        // the end pointer is tested too: "12kb" yields 12 but leaves p at the "k" and is rejected.
        // A value too large for 64 bits sets ec.
        const bool numeric =
            !item.size.empty() && ec == std::errc() && p == item.size.data() + item.size.size();
        item.sizeBytes = numeric ? n : 0;
        if (!numeric) {
            // Retrying cannot mend the package's own list: the file is
            // fetched without a size to hold it to.
            GameLogger::LogError("FirstResInitMgr: " + item.name + " lists a size that is no number: \"" +
                                 item.size.substr(0, 32) + "\"");
        } else if (item.sizeBytes < 0) {
            // A negative size would turn the download's progress backwards.
            GameLogger::LogError("FirstResInitMgr: " + item.name + " lists a negative size " + item.size);
            item.sizeBytes = 0;
        }
        item.localPath = AssetBundleMgr::GetFirstResPath(item.name);
        item.address = baseUrl + item.url;
        out.push_back(std::move(item));
    }
    return out;
}

void FirstResInitMgr::LoadList() {
    if (loaded_) return;
    // Set before the file is opened, so a missing or malformed list is not tried again on later
    // calls.
    loaded_ = true;
    const std::string path = ResPathUtil::GetStreamingAssetsUrl(AssetBundleMgr::GetStreamFileName(kListName));
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // a package without first resources
    std::stringstream ss;
    ss << in.rdbuf();
    list_ = ParseList(ss.str());
}

const std::vector<FirstResItem>& FirstResInitMgr::list() {
    LoadList();
    return list_;
}

void FirstResInitMgr::ComputeNeeded() {
    need_.clear();
    for (const auto& item : list_) {
        // The stored text defaults to empty, so a file not yet recorded counts as needed as long
        // as the list gives it an md5. Letter case is ignored: "AB12" matches "ab12".
        if (EqualsNoCase(GData::GetStr(item.name, ""), item.md5)) continue;
        GameLogger::Log("FirstResIniMgr need download: " + item.name);
        need_.push_back(item);
    }
}

void FirstResInitMgr::Run(std::function<void()> done) {
    GameLogger::Log("FirstResInitMgr Run");
    LoadList();
    need_.clear();
    if (!list_.empty()) ComputeNeeded();
    if (need_.empty()) {
        if (done) done();
        return;
    }
    if (!panel_) {
        engine::SceneObject* go =
            CommonUi::CreatePanel(GlobalObjs::s_gamePanel.Get(), "FirstResInitPanel", false);
        // Without a panel from CommonUi a bare scene object carries the component, so the download
        // can still run.
        if (!go) go = engine::SceneObject::Create("FirstResInitPanel");
        panel_ = go;
    }
    engine::SceneObject* go = panel_.Get();
    // The panel object is kept between runs, so its component is reused when it already has one.
    auto* panel = go->GetComponent<FirstResInitPanel>();
    if (!panel) panel = go->AddComponent<FirstResInitPanel>();
    panel->Run(std::move(done));
}

}  // namespace client
