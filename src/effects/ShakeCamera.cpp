/*
 * Keeps the table of camera shakes by id and records which shake was asked for last and how many
 * were accepted. InitCfg fills the table, Shake checks an id against it through GetParms, and
 * instance finds or makes the one component that holds it all. A Shake before InitCfg finds no row
 * and is logged as an error.
 */
#include "effects/ShakeCamera.h"

#include "engine/core/SceneObject.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

namespace {
engine::Ref<ShakeCamera> s_instance;
}

ShakeCamera* ShakeCamera::instance() {
    if (auto* s = s_instance.Get()) return s;
    engine::SceneObject* root = GlobalObjs::s_SceneCamRoot.Get();
    if (!root) {
        // Without the scene camera root the shakes have nothing to move, but
        // the table is still kept, so callers never meet a missing instance.
        GameLogger::LogWarning("ShakeCamera: no scene camera root, shakes are kept on their own object");
        root = engine::SceneObject::Create("ShakeCamera");
    }
    // A component already on the root is reused, so a root that has one does not get a second,
    // empty table.
    auto* s = root->GetComponent<ShakeCamera>();
    if (!s) s = root->AddComponent<ShakeCamera>();
    s_instance = engine::Ref<ShakeCamera>(s);
    return s;
}

void ShakeCamera::OnDestroy() {
    // Another component's destruction must not clear the reference to the one in use.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void ShakeCamera::InitCfg() {
    // Cleared before the reader is opened, so a failed reload leaves an empty table and not the
    // old rows.
    parmsById_.clear();
    auto reader = XmlCfgUtil::OpenEssentialReader(kTable);
    if (!reader) {
        GameLogger::LogError("ShakeCamera InitCfg can not find XmlDocument.shake_camera");
        return;
    }
    XmlCfgUtil::ReadItems(*reader, kTable, [&](int) {
        ShakeParms p;
        p.id = XmlCfgUtil::ReadString(*reader, "id", "");
        p.animtion_res_id = XmlCfgUtil::ReadInt(*reader, "animtion_res_id", 0);
        p.bg_param = XmlCfgUtil::ReadFloat(*reader, "bg_param", 0);
        p.layer = XmlCfgUtil::ReadInt(*reader, "layer", 1);
        // For a repeated id the later row replaces the earlier one.
        parmsById_[p.id] = p;
    });
}

// The result points into the table, so it must not be kept across InitCfg, which clears the rows.
const ShakeParms* ShakeCamera::GetParms(const std::string& key) const {
    auto it = parmsById_.find(key);
    return it == parmsById_.end() ? nullptr : &it->second;
}

void ShakeCamera::Shake(const std::string& key) {
    if (!GetParms(key)) {
        GameLogger::LogFormatError("ShakeCamera Shake id not exist in shake_camera.bytes id = {0}", {engine::Value(key)});
        return;
    }
    lastShakeKey_ = key;
    ++shakeCount_;
}

}  // namespace client
