/*
 * Binds one fish object to its configuration row and fans life and frame calls out to the
 * controllers, the behaviour tree and the on-screen label. SetMonsterGo has to come before
 * InitCtrler, which reads the stored object to set up the tree, the movement controller and the
 * runner; Enable, the frame updates and Disable then work on what was set up. Tree events pass
 * through bhvTree_ and controller events through bus_, and the two do not mix. Scene objects are
 * held as handles and checked when used, so a destroyed one makes the step that needs it do
 * nothing.
 */
#include "fish/world/ZQMonsterUnit.h"

#include "engine/render/Camera.h"
#include "fish/controllers/MonsterAiCache.h"
#include "fish/controllers/ZQMonsterAniCtrler.h"
#include "fish/controllers/ZQMonsterAudioCtrler.h"
#include "fish/controllers/ZQMonsterColliderCtrler.h"
#include "fish/controllers/ZQMonsterMaterialCtrler.h"
#include "fish/paths/MovementCtrler.h"
#include "fish/world/MonsterRunner.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/GlobalObjs.h"
#include "ui/panels/CommonUi.h"

namespace client::ZQSystem {

namespace {
// GetMonsterColliderTrans returns a reference, so a unit without a collider controller needs an
// empty list that outlives the call.
const std::vector<engine::Ref<engine::Transform>> kNoColliders;
}

// Constructor and destructor are defined here because the header only forward-declares the
// controllers, and the unique_ptr members need the complete types to delete them.
ZQMonsterUnit::ZQMonsterUnit() = default;
ZQMonsterUnit::~ZQMonsterUnit() = default;

std::string ZQMonsterUnit::ToString() const {
    return "ZQMonsterUnit " + std::to_string(guid);
}

// ---- Events

void ZQMonsterUnit::SendEvent(const std::string& name) {
    // The event is dropped, not queued, when there is no tree yet or its component has been
    // destroyed.
    if (auto* t = bhvTree_.Get()) t->SendEvent(name);
}
void ZQMonsterUnit::SendEvent(const std::string& name, const engine::Value& a) {
    if (auto* t = bhvTree_.Get()) t->SendEvent(name, a);
}
void ZQMonsterUnit::SendEvent(const std::string& name, const engine::Value& a, const engine::Value& b) {
    if (auto* t = bhvTree_.Get()) t->SendEvent(name, a, b);
}
void ZQMonsterUnit::SendEvent(const std::string& name, const engine::Value& a, const engine::Value& b,
                              const engine::Value& c) {
    if (auto* t = bhvTree_.Get()) t->SendEvent(name, a, b, c);
}
void ZQMonsterUnit::RegisterEvent(const std::string& name, engine::TreeEventHandler handler) {
    if (auto* t = bhvTree_.Get()) t->RegisterEvent(name, std::move(handler));
}
void ZQMonsterUnit::UnregisterEvent(const std::string& name, const engine::TreeEventHandler& handler) {
    if (auto* t = bhvTree_.Get()) t->UnregisterEvent(name, handler);
}
void ZQMonsterUnit::RegistCtrlerEvent(const std::string& name, const MyEventHandler& handler) {
    // The bus is a plain member, so controller handlers can be registered before InitCtrler and
    // without any tree.
    bus_.Regist(name, handler);
}
void ZQMonsterUnit::UnRegistCtrlerEvent(const std::string& name, const MyEventHandler& handler) {
    bus_.UnRegist(name, handler);
}
void ZQMonsterUnit::DispatchCtrlerEvent(const std::string& name, const engine::ValueList& values) {
    bus_.DispatchEvent(name, values);
}

// ---- Life

void ZQMonsterUnit::SetMonsterGo(engine::SceneObject* go, IMonsterCfg* cfg) {
    go_ = go;
    // Cleared first so that a new object without hips does not keep the node of the previous one.
    // "Hips" is tried before "hips"; with neither, hips() is null and OnUpdate leaves the label
    // where it is.
    hips_.Reset();
    if (go) {
        engine::Transform* h = EngineUtils::FindChild(&go->transform(), "Hips");
        if (!h) h = EngineUtils::FindChild(&go->transform(), "hips");
        hips_ = h;
    }
    curIceEffectCount = 0;
    // Kept as a plain pointer and not deleted here, so the row has to outlive the unit's use of
    // it.
    cfg_ = cfg;
}

void ZQMonsterUnit::InitCtrler() {
    engine::SceneObject* go = go_.Get();
    if (go) {
        // A tree component already on the object is reused, so the object does not end up with
        // two.
        auto* tree = go->GetComponent<engine::BehaviorTree>();
        if (!tree) tree = go->AddComponent<engine::BehaviorTree>();
        // Starting is left to SetAI, which first puts the wanted tree into the component and then
        // enables it.
        tree->startWhenEnabled = false;
        tree->restartWhenComplete = true;
        bhvTree_ = tree;
    }
    // The movement controller is created here; the other four are tested for null because this
    // class does not create them, and they have to exist by now to get their Init.
    moveCtrler_ = std::make_unique<MovementCtrler>(selfTrans(), this);
    // Capturing this is sound because the unit owns the controller that keeps the callback.
    // OnMoveDone is virtual and by default leads to OnDispear.
    moveCtrler_->SetMoveDoneCallback([this] { OnMoveDone(); });
    // Handed over before the animation controller's Init below, so that Init can already rely on
    // it.
    if (aniCtrler_) aniCtrler_->SetMoveSwitch(moveCtrler_.get());
    engine::Transform* root = selfTrans();
    if (colliderCtrler_) colliderCtrler_->Init(root, this);
    if (aniCtrler_) aniCtrler_->Init(root, this);
    if (materialCtrler_) materialCtrler_->Init(root, this);
    if (go) {
        auto* runner = go->GetComponent<MonsterRunner>();
        if (!runner) runner = go->AddComponent<MonsterRunner>();
        // Ties the unit's life to the fish object: the runner owns the unit and reports the
        // object's end through OnFishObjectDestroyed.
        runner->monster = this;
    }
}

void ZQMonsterUnit::RegistEvent() {
    // Enable may come twice without a Disable between: the handlers are
    // registered once.
    if (eventsRegistered_) return;
    eventsRegistered_ = true;
    if (moveCtrler_) moveCtrler_->RegistEvent();
    if (aniCtrler_) aniCtrler_->RegistEvent();
    if (audioCtrler_) audioCtrler_->RegistEvent();
    if (materialCtrler_) materialCtrler_->RegistEvent();
    if (colliderCtrler_) colliderCtrler_->RegistEvent();
}

void ZQMonsterUnit::UnregistEvent() {
    // The flag pairs this with RegistEvent, so a Disable without an Enable before it, or a second
    // Disable, unregisters nothing.
    if (!eventsRegistered_) return;
    eventsRegistered_ = false;
    if (moveCtrler_) moveCtrler_->UnregistEvent();
    if (aniCtrler_) aniCtrler_->UnregistEvent();
    if (audioCtrler_) audioCtrler_->UnregistEvent();
    if (materialCtrler_) materialCtrler_->UnregistEvent();
    if (colliderCtrler_) colliderCtrler_->UnregistEvent();
}

// The tree is not switched back on here. Since Disable turns it off, a unit that is used again
// needs SetAI as well as Enable, and CreateUiRoot for its label.
void ZQMonsterUnit::Enable() {
    if (colliderCtrler_) colliderCtrler_->Enable();
    if (aniCtrler_) aniCtrler_->Enable();
    if (moveCtrler_) moveCtrler_->Enable();
    if (audioCtrler_) audioCtrler_->Enable();
    if (materialCtrler_) materialCtrler_->Enable();
    RegistEvent();
}

// Handlers are taken off last, so an event dispatched while the controllers shut down still
// reaches them.
void ZQMonsterUnit::Disable() {
    if (colliderCtrler_) colliderCtrler_->Disable();
    if (aniCtrler_) aniCtrler_->Disable();
    if (moveCtrler_) moveCtrler_->Disable();
    if (audioCtrler_) audioCtrler_->Disable();
    if (materialCtrler_) materialCtrler_->Disable();
    if (auto* tree = bhvTree_.Get()) {
        tree->DisableBehavior();
        tree->SetEnabled(false);
    }
    DestroyUiRoot();
    UnregistEvent();
}

bool ZQMonsterUnit::MakeUiRoot(engine::Transform* parent) {
    if (uiRoot_ || !parent) return false;
    engine::SceneObject* go = CommonUi::CreateWidget(parent->sceneObject(), "uiRoot", engine::Vector3::zero);
    if (!go) return false;
    uiRoot_ = &go->transform();
    return true;
}

void ZQMonsterUnit::CreateUiRoot(engine::Transform* parent) {
    if (!MakeUiRoot(parent)) return;
    // Runs only when a new anchor was made, so the tree variable is not rewritten for a refused
    // call. SetAI sets "HIPS" and "FISH_GUID" but not this one.
    if (auto* tree = bhvTree_.Get())
        tree->SetVariableValue<engine::Ref<engine::Object>>("UI_ROOT",
                                                            engine::Ref<engine::Object>(uiRoot_.Get()));
}

void ZQMonsterUnit::DestroyUiRoot() {
    if (engine::Transform* t = uiRoot_.Get()) engine::Destroy(t->sceneObject());
    // The reset lets MakeUiRoot build a new anchor at once, whenever the engine completes the
    // destruction.
    uiRoot_.Reset();
}

bool ZQMonsterUnit::SetAI(const std::string& treeName, std::int64_t guidValue) {
    engine::BehaviorTree* tree = bhvTree_.Get();
    if (treeName.empty()) {
        if (tree) {
            tree->DisableBehavior();
            tree->SetEnabled(false);
        }
        return true;
    }
    // Looked up before the component is touched, so an unknown name leaves a running tree
    // undisturbed. A known name returns true even when the unit has no tree component.
    std::shared_ptr<const engine::ExternalTree> external =
        MonsterAiCache::instance().GetExternalTree(treeName);
    if (!external) return false;
    if (tree) {
        tree->SetEnabled(true);
        tree->SetExternalTree(std::move(external));
        tree->EnableBehavior();
        tree->SetVariableValue<engine::Ref<engine::Object>>("HIPS", engine::Ref<engine::Object>(hips_.Get()));
        // The guid comes from the argument, not from the guid member, and is stored as decimal
        // text: 1042 becomes "1042".
        tree->SetVariableValue<std::string>("FISH_GUID", std::to_string(guidValue));
    }
    return true;
}

void ZQMonsterUnit::Destroy() {
    if (engine::SceneObject* go = go_.Get()) engine::Destroy(go);
    // From here gameObject() and selfTrans() give null, and a second Destroy does nothing.
    go_.Reset();
}

void ZQMonsterUnit::OnUpdate() {
    // Movement runs before the label is placed below, so the label uses the hips position after
    // this frame's move. Audio and collider controllers have no step here.
    if (aniCtrler_) aniCtrler_->Update();
    if (moveCtrler_) moveCtrler_->Update();
    if (materialCtrler_) materialCtrler_->Update();
    // The label follows the hips on screen.
    engine::Transform* label = uiRoot_.Get();
    engine::Transform* h = hips_.Get();
    if (!label || !h) return;
    engine::Camera* main = GlobalObjs::s_mainCam.Get();
    engine::Camera* ui = GlobalObjs::s_nguiCam.Get();
    if (!main || !ui) return;
    engine::Vector3 screen = main->WorldToScreenPoint(h->position());
    // The point goes from the world to main camera pixels and back to a world point of the UI
    // camera. Depth is replaced by 0, so hips at pixel (640, 360) place the label the same whether
    // they are 5 or 50 units away.
    label->SetPosition(ui->ScreenToWorldPoint({screen.x, screen.y, 0}));
}

// ---- Queries

engine::Transform* ZQMonsterUnit::selfTrans() const {
    engine::SceneObject* go = go_.Get();
    return go ? &go->transform() : nullptr;
}

ArcadeMonsterCfgItem* ZQMonsterUnit::arcadeCfg() const {
    // Null both when no row is set and when the row is of another type, so callers have to check.
    return dynamic_cast<ArcadeMonsterCfgItem*>(cfg_);
}

bool ZQMonsterUnit::isInScreen() const {
    engine::Transform* root = selfTrans();
    engine::Camera* cam = GlobalObjs::s_AuxCam0.Get();
    if (!root || !cam) return false;
    engine::Vector3 vp = cam->WorldToViewportPoint(root->position());
    // The borders count as inside: (0, 1) is on screen, (1.01, 0.5) is not.
    return vp.x >= 0 && vp.x <= 1 && vp.y >= 0 && vp.y <= 1;
}

const std::vector<engine::Ref<engine::Transform>>& ZQMonsterUnit::GetMonsterColliderTrans() const {
    return colliderCtrler_ ? colliderCtrler_->GetMonsterColliderTrans() : kNoColliders;
}

engine::Transform* ZQMonsterUnit::GetFollowTargetCol() const {
    return colliderCtrler_ ? colliderCtrler_->GetFollowTargetCol() : nullptr;
}

void ZQMonsterUnit::SetFollowTargetCol(engine::Transform* node) {
    if (colliderCtrler_) colliderCtrler_->SetFollowTargetCol(node);
}

void ZQMonsterUnit::OnFishObjectDestroyed() {
    MarkDead();
}

}  // namespace client::ZQSystem
