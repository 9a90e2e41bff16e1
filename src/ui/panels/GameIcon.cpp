/*
 * Reads the icon through a web request and stores it re-encoded as PNG in the static s_gameIcon.
 * StartLoadGameIcon creates a temporary object, Start sends the request, and Update polls it,
 * stores the result, runs the callback once and destroys the object on its next call.
 */
#include "ui/panels/GameIcon.h"

#include "engine/assets/WebRequest.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/AssetBundleMgr.h"

namespace client {

std::optional<std::string> GameIcon::s_gameIcon;

GameIcon::~GameIcon() = default;

void GameIcon::StartLoadGameIcon(Callback done) {
    auto* go = engine::SceneObject::Create("GameIconLoader");
    go->AddComponent<GameIcon>()->Init(std::move(done));
}

void GameIcon::Start() {
    const std::string path =
        engine::Application::streamingAssetsPath() + "/" + AssetBundleMgr::GetStreamFileName(kIconPath);
    request_ = engine::WebRequest::Get(path);
    request_->Send();
}

void GameIcon::Update() {
    if (finished_) {
        engine::Destroy(sceneObject());
        return;
    }
    if (!request_ || !request_->IsDone()) return;
    // Set before the callback runs, so the next Update destroys the object whether the load
    // succeeded or failed.
    finished_ = true;
    if (request_->IsError()) {
        GameLogger::LogError("GameIcon: cannot read the icon " + request_->Url() + ": " + request_->Error());
    } else {
        engine::Texture2D picture;
        std::string error;
        if (picture.LoadImage(request_->Data(), request_->Url(), &error)) {
            engine::Bytes png = picture.EncodeToPNG();
            s_gameIcon = std::string(png.begin(), png.end());
        } else {
            GameLogger::LogError("GameIcon: the icon " + request_->Url() + " is not a picture: " + error);
        }
    }
    request_.reset();
    // The callback is moved to a local and m_cb is emptied before the call, so a callback that
    // assigns m_cb does not overwrite the function being run.
    if (auto cb = std::move(m_cb)) {
        m_cb = nullptr;
        cb();
    }
}

}  // namespace client
