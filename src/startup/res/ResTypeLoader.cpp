#include "startup/res/ResTypeLoader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Application.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/AssetBundleMgr.h"

namespace client {

engine::AssetKind ResTypeLoader::KindOfPath(const std::string& path) {
    return AssetBundleMgr::GetType(path);
}

InternalResLoader::InternalResLoader(const std::string& assetPath, const std::string& address,
                                     const ResourceConfigItem* row_)
    : row(row_) {
    (void)address;
    lowerPath = assetPath;
    std::transform(lowerPath.begin(), lowerPath.end(), lowerPath.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto dot = lowerPath.find_last_of('.');
    if (dot == std::string::npos) {
        GameLogger::LogError("InternalResLoader ctor Error: url: " + assetPath);
        url = "res/" + lowerPath;
    } else {
        url = "res/" + lowerPath.substr(0, dot);
    }
}

void InternalResLoader::Load() {
    state = ResLoadState::Finish;
}

void InternalResLoader::LoadAsync() {
    started_ = true;
}

bool InternalResLoader::UpdateLoading() {
    if (!started_) {
        state = ResLoadState::Finish;
        return false;
    }
    // The headless engine reads its built-in folder at once: the load ends
    // on the first update.
    auto dot = lowerPath.find_last_of('.');
    std::string file = engine::Application::dataPath() + "/" + url +
                       (dot == std::string::npos ? std::string() : lowerPath.substr(dot));
    std::ifstream in(file, std::ios::binary);
    if (in) {
        engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        asset = std::make_shared<engine::Asset>(url, KindOfPath(lowerPath), std::move(bytes));
    }
    state = ResLoadState::Finish;
    return false;
}

bool InternalResLoader::MoveNext() {
    if (state == ResLoadState::Finish) return false;
    return UpdateLoading();
}

}  // namespace client
