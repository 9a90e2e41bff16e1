/*
 * Plays camera shakes looked up by key in a config table. InitCfg reads the rows and loads each
 * row's clip; ShakeWithKey copies the row, registers the clip with the Animation component under
 * its name and plays it once. The component is enabled only while a shake runs: Update polls the
 * animation, and when it no longer plays, disables the component and calls the end callback.
 * InitCfg must run before the first shake, or no key is found.
 */
#include "effects/scene/ShakeCamera.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/core/SceneObject.h"
#include "foundation/config/CfgError.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/ResourceManager.h"

namespace client {

namespace {
engine::Ref<ShakeCamera> s_instance;

// A ".anim" asset: { "length": seconds, "events": [ { "time", "functionName", ... } ] }.
// The clip is named after its asset, without the extension.
std::optional<engine::AnimationState> LoadClip(std::int32_t resId, std::string& why) {
    ResInstance res = ResourceManager::instance().Instantiate(resId, ResKind::AnimationClip);
    if (!res.asset) {
        why = "not an animation clip";
        return std::nullopt;
    }
    const engine::Bytes& bytes = res.asset->bytes();
    // The last argument turns parse exceptions off: broken text gives a discarded value, which is
    // no object and so fails the next check.
    auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!json.is_object() || !json.contains("length") || !json["length"].is_number() ||
        json["length"].get<float>() <= 0) {
        why = "a clip needs a positive \"length\"";
        return std::nullopt;
    }
    engine::AnimationState clip;
    clip.name = res.asset->name();
    // Only the last dot counts: "hit.big.anim" becomes "hit.big". ShakeWithKey uses this name to
    // find the clip's state.
    if (auto dot = clip.name.rfind('.'); dot != std::string::npos) clip.name.resize(dot);
    clip.length = json["length"].get<float>();
    if (auto ev = json.find("events"); ev != json.end() && ev->is_array()) {
        for (const auto& e : *ev) {
            // Entries that are not objects are passed over, and missing keys take the defaults
            // given below.
            if (!e.is_object()) continue;
            engine::AnimationEvent a;
            a.time = e.value("time", 0.0f);
            a.functionName = e.value("functionName", std::string());
            a.stringParameter = e.value("stringParameter", std::string());
            a.intParameter = e.value("intParameter", 0);
            a.floatParameter = e.value("floatParameter", 0.0f);
            clip.events.push_back(std::move(a));
        }
    }
    return clip;
}
}  // namespace

ShakeCamera* ShakeCamera::instance() {
    // Once cached, the component is returned without looking at the camera root again, for as long
    // as it lives.
    if (auto* s = s_instance.Get()) return s;
    engine::SceneObject* root = GlobalObjs::s_SceneCamRoot.Get();
    if (!root) {
        // Without the scene camera root the shakes have nothing to move, but
        // the table is still kept, so callers never meet a missing instance.
        GameLogger::LogWarning("ShakeCamera: no scene camera root, shakes are kept on their own object");
        root = engine::SceneObject::Create("ShakeCamera");
    }
    auto* s = root->GetComponent<ShakeCamera>();
    if (!s) s = root->AddComponent<ShakeCamera>();
    s_instance = engine::Ref<ShakeCamera>(s);
    return s;
}

void ShakeCamera::Awake() {
    engine::SceneObject* own = sceneObject();
    auto* anim = own->GetComponent<engine::Animation>();
    if (!anim) anim = own->AddComponent<engine::Animation>();
    // The clip must start only through ShakeWithKey, which also sets up the callback and the
    // flags.
    anim->playAutomatically = false;
    animation_ = engine::Ref<engine::Animation>(anim);
    shakeRoot_ = engine::Ref<engine::SceneObject>(own);
    // Idle until a shake starts.
    SetEnabled(false);
}

void ShakeCamera::OnDestroy() {
    // Another instance may have been cached since; only the cached one clears the reference.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void ShakeCamera::InitCfg() {
    // Clearing comes before opening, so a missing table leaves no rows at all. It also ends the
    // life of pointers from GetParms; a running shake is unaffected, as curParms_ is a copy.
    parmsById_.clear();
    auto reader = XmlCfgUtil::OpenEssentialReader(kTable);
    if (!reader) {
        GameLogger::LogError("ShakeCamera InitCfg can not find XmlDocument.shake_camera");
        return;
    }
    XmlCfgUtil::ReadItems(*reader, kTable, [&](int row) {
        ShakeParms p;
        try {
            p.id = XmlCfgUtil::ReadString(*reader, "id", "");
            p.animtion_res_id = XmlCfgUtil::ReadInt(*reader, "animtion_res_id", 0);
            p.bg_param = XmlCfgUtil::ReadFloat(*reader, "bg_param", 0);
            p.layer = XmlCfgUtil::ReadInt(*reader, "layer", 1);
        } catch (const CfgValueError& e) {
            // One bad number costs its own row, not the rest of the table.
            GameLogger::LogError(XmlCfgUtil::RowErrorText(kTable, row, e.what()) + ", row skipped");
            return;
        }
        if (p.id.empty()) {
            GameLogger::LogError(XmlCfgUtil::RowErrorText(kTable, row, "no id") + ", row skipped");
            return;
        }
        // Checked before the clip is loaded, so a repeated row costs no asset load.
        if (parmsById_.contains(p.id)) {
            GameLogger::LogError(XmlCfgUtil::RowErrorText(kTable, row, "repeated id " + p.id) +
                                 ", the first row is kept");
            return;
        }
        if (p.animtion_res_id > 0) {
            std::string why;
            p.mAniClipParm = LoadClip(p.animtion_res_id, why);
            // The row is still stored without its clip, so its key stays known and its other
            // values can be read.
            if (!p.mAniClipParm)
                GameLogger::LogError("ShakeCamera InitCfg clip " + std::to_string(p.animtion_res_id) +
                                     " of " + p.id + ": " + why + ", the shake plays nothing");
        }
        // Both arguments pass by reference, and the map's pair copies the key before it moves p,
        // so p.id is still intact when read.
        parmsById_.emplace(p.id, std::move(p));
    });
}

const ShakeParms* ShakeCamera::GetParms(const std::string& key) const {
    auto it = parmsById_.find(key);
    return it == parmsById_.end() ? nullptr : &it->second;
}

void ShakeCamera::ShakeWithKey(const std::string& key, OnShakeEnd onEnd) {
    const ShakeParms* row = GetParms(key);
    // An unknown key changes nothing: a running shake goes on with its own callback, and the new
    // one is dropped.
    if (!row) {
        GameLogger::LogFormatError("ShakeCamera Shake id not exist in shake_camera.bytes id = {0}",
                                   {engine::Value(key)});
        return;
    }
    lastShakeKey_ = key;
    // Counted before the clip check, so a known key without a clip counts too.
    ++shakeCount_;
    curParms_ = *row;
    if (!row->mAniClipParm) return;
    engine::Animation* anim = animation_.Get();
    if (!anim) return;
    // Awake left the component disabled, and without this Update would not run to notice the end.
    SetEnabled(true);
    // The callback of a shake that is replaced here is overwritten without being called.
    endCallback_ = std::move(onEnd);
    isShaking_ = true;
    curClipName_ = row->mAniClipParm->name;
    engine::AnimationState* state = anim->GetState(curClipName_);
    // A clip is added the first time it is played; later shakes find its state by name.
    if (!state) state = &anim->AddClip(*row->mAniClipParm, curClipName_);
    // Playing once lets IsPlaying turn false, which is the only sign of the end that Update looks
    // for.
    state->wrapMode = engine::WrapMode::Once;
    // This undoes an earlier SetShakeAniSpeed, so a script must set the speed after starting the
    // shake.
    state->speed = 1;
    anim->Stop();
    anim->Play(curClipName_);
}

void ShakeCamera::Update() {
    if (!isShaking_) return;
    engine::Animation* anim = animation_.Get();
    // A lost Animation component also counts as the end, so the shake cannot hang.
    if (anim && anim->IsPlaying(curClipName_)) return;
    SetEnabled(false);
    // The state is cleared before the callback, which therefore sees isShaking() as false and no
    // current row.
    isShaking_ = false;
    curParms_.reset();
    if (endCallback_) endCallback_();
}

void ShakeCamera::SetShakeAniSpeed(const std::string& key, float speed) {
    const ShakeParms* row = GetParms(key);
    engine::Animation* anim = animation_.Get();
    if (!row || !row->mAniClipParm || !anim) return;
    // The state exists only after the clip's first shake; until then the call does nothing.
    if (engine::AnimationState* state = anim->GetState(row->mAniClipParm->name)) state->speed = speed;
}

void ShakeCamera::Stop() {
    // isShaking_ stays set on purpose of the flow in Update, which then finds the clip stopped and
    // reports the end.
    if (engine::Animation* anim = animation_.Get()) anim->Stop();
    if (engine::SceneObject* root = shakeRoot_.Get()) {
        // A clip cut off midway leaves the root displaced, so its position and scale are reset by
        // hand.
        root->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
        root->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    }
}

}  // namespace client
