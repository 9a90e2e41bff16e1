#include "ui/panels/GameIcon.h"

#include "engine/core/SceneObject.h"

namespace client {

std::optional<std::string> GameIcon::s_gameIcon;

void GameIcon::StartLoadGameIcon(Callback done) {
    auto* go = engine::SceneObject::Create("GameIconLoader");
    auto* icon = go->AddComponent<GameIcon>();
    icon->m_cb = std::move(done);
}

void GameIcon::Start() {
    // The icon picture is read once the streaming-asset reader is available;
    // until then loading ends at once, leaving s_gameIcon empty.
    if (auto cb = std::move(m_cb)) {
        m_cb = nullptr;
        cb();
    }
    engine::Destroy(sceneObject());
}

}  // namespace client
