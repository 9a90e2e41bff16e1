#include "startup/core/CommonTransfer.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/log/GameLogger.h"
#include "rewards/AddScoreShowMgr.h"
#include "sdk/PlatformSdkMgr.h"

namespace client {

namespace {
std::uint32_t Mod(std::int32_t bit, std::int32_t n) {
    std::int32_t m = bit % n;
    return static_cast<std::uint32_t>(m < 0 ? m + n : m);
}
}  // namespace

bool CommonTransfer::CheckBitSiteValue(std::int64_t value, std::int32_t bit) {
    return ((static_cast<std::uint64_t>(value) >> Mod(bit, 64)) & 1u) != 0;
}

std::int32_t CommonTransfer::UpdateBitSiteValue(std::int32_t value, std::int32_t bit, bool on) {
    std::uint32_t mask = 1u << Mod(bit, 32);
    std::uint32_t v = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(on ? (v | mask) : (v & ~mask));
}

std::int32_t CommonTransfer::GetArcadeMonsterTemplateId(std::int32_t monsterId) {
    auto* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(monsterId);
    if (!row) {
        GameLogger::LogGreen("GetMonsterPrefabId monsterid = " + std::to_string(monsterId));
        return 0;
    }
    return row->GetMonsterPrefabId(0);
}

void CommonTransfer::ShowAddScore(const engine::Vector3& worldPos, std::int32_t score, bool isSelf,
                                  std::int32_t number) {
    AddScoreShowMgr::instance().ShowAddScore(worldPos, static_cast<std::int64_t>(score), isSelf, number);
}

bool CommonTransfer::IsEnableTestIPhoneX() {
    engine::SceneObject* root = engine::Scene::Find("UI Root (2D)");
    if (!root) root = engine::Scene::Find("UI Root");
    if (!root) {
        GameLogger::LogError("没有 UI Root (2D) 或 UI Root");
        return false;
    }
    return root->Find("Test IPhoneXCamera(Clone)") != nullptr;
}

void CommonTransfer::OpenFansGroupWeb() {
    std::string url = engine::Settings::GetString("script.fansGroupUrl", "");
    if (url.empty()) {
        GameLogger::LogError(
            "CommonTransfer.OpenFansGroupWeb: no page address (setting script.fansGroupUrl)");
        return;
    }
    PlatformSdkMgr::instance().OpenUrl(url);
}

}  // namespace client
