/*
 * Reads a file from the built-in resources folder for a routine that waits on it. LoadAsync only
 * notes the current frame; the reading is done in UpdateLoading, which MoveNext calls until the
 * state is Finish. The file's kind comes from the bundle manager's suffix rule and decides whether
 * the bytes are parsed as a template or kept as a plain asset.
 */
#include "startup/res/ResTypeLoader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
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
    // "UI/Panel.Prefab" gives lowerPath "ui/panel.prefab" and url "res/ui/panel". UpdateLoading
    // later takes the extension back from lowerPath, so both must come from the same text.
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
    startFrame_ = engine::Time::frameCount();
}

bool InternalResLoader::UpdateLoading() {
    // Without a prior LoadAsync there is no start frame to compare with, so the wait ends at once
    // with no asset.
    if (!started_) {
        state = ResLoadState::Finish;
        return false;
    }
    // The load runs until a later frame, as an asynchronous load does: a
    // caller never sees it finished in the frame it began.
    if (engine::Time::frameCount() == startFrame_) return true;
    auto dot = lowerPath.find_last_of('.');
    std::string file = engine::Application::dataPath() + "/" + url +
                       (dot == std::string::npos ? std::string() : lowerPath.substr(dot));
    std::ifstream in(file, std::ios::binary);
    if (in) {
        engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const engine::AssetKind kind = KindOfPath(lowerPath);
        if (kind == engine::AssetKind::Template) {
            try {
                // The view points into bytes, so the parse has to come before bytes is moved into
                // the asset. The template's name is the last part of url: "panel" for
                // "res/ui/panel".
                std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                auto tmpl = engine::Template::Parse(text, url.substr(url.find_last_of('/') + 1));
                asset = std::make_shared<engine::TemplateAsset>(url, std::move(bytes), std::move(tmpl));
            } catch (const std::exception& e) {
                GameLogger::LogError("InternalResLoader: broken template " + file + ": " + e.what());
            }
        } else {
            asset = std::make_shared<engine::Asset>(url, kind, std::move(bytes));
        }
    }
    // Finish is also reached when the file cannot be opened or the template is broken; asset is
    // then null, so callers must test it and not just the state.
    state = ResLoadState::Finish;
    return false;
}

bool InternalResLoader::MoveNext() {
    if (state == ResLoadState::Finish) return false;
    return UpdateLoading();
}

}  // namespace client
