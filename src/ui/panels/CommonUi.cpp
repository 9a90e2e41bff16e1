/*
 * Builds shared UI pieces and visual effects: panels and widgets cloned from hidden templates,
 * tips and blocking panels from the resource table, head and board images, a reversible dark look
 * for fish, and camera viewports. Tips, heads and the waiting panel follow one path: instantiate,
 * look up the named slots, destroy the half-built object and return null if one is missing, then
 * fill it in. The blocker, the waiting panel and the clone templates are shared through references
 * tested before reuse, so one that is gone is built again.
 */
#include "ui/panels/CommonUi.h"

#include <exception>
#include <map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIViewport.h"
#include "foundation/config/SceneObjectExt.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/http/HeadTextureCache.h"
#include "net/http/LoadBoardImage.h"
#include "net/http/PlayerHeadCreater.h"
#include "startup/res/ResourceManager.h"
#include "startup/res/WidgetSlot.h"
#include "ui/panels/UIDepthMgr.h"

namespace client {

engine::Ref<engine::SceneObject> CommonUi::s_fullScreenCollider;
engine::Ref<engine::SceneObject> CommonUi::s_waitLoadingPanel;
// Negative means that no waiting panel has faded in yet, so the first one does.
float CommonUi::s_lastFadeInTime = -1.0f;

namespace {

constexpr int kTipsLayer = 19;

// The hidden originals that CreatePanel and CreateWidget copy; Template builds each on first use.
engine::Ref<engine::SceneObject> g_panelTemplate;
engine::Ref<engine::SceneObject> g_widgetTemplate;

engine::SceneObject* GamePanel() {
    return GlobalObjs::s_gamePanel.Get();
}

// A copy of an object template of the resource table under the parent,
// keeping its local placement; none (logged by the resource manager).
engine::SceneObject* FromTemplate(std::int32_t id, engine::SceneObject* parent) {
    engine::SceneObject* go = ResourceManager::instance().InstantiateSceneObject(id);
    if (go && parent) go->SetParent(parent, false);
    return go;
}

WidgetSlot* SlotOf(engine::SceneObject* go, std::int32_t id) {
    auto* slot = go ? go->GetComponent<WidgetSlot>() : nullptr;
    // A null object passes silently, because its failed creation was logged already; only an
    // existing object without the component is reported here.
    if (go && !slot) GameLogger::LogError("CommonUi: template " + std::to_string(id) + " has no WidgetSlot");
    return slot;
}

// The slot's object as T, or none with the slot's error logged.
template <class T>
T* Required(WidgetSlot* slot, const char* name, std::int32_t id) {
    T* t = slot ? slot->GetObj<T>(name) : nullptr;
    if (slot && !t)
        GameLogger::LogError(std::string("CommonUi: template ") + std::to_string(id) + " lacks the slot \"" +
                             name + "\"");
    return t;
}

// What the dark look changed on one fish, to put it back.
struct BlackLook {
    engine::Ref<engine::SceneObject> fish;
    // Each renderer with the material list it had before darkening; the shared pointers keep the
    // originals alive until they are put back.
    std::vector<std::pair<engine::Ref<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>>>
        materials;
    // Holds only objects the dark look switched off itself, so that restoring does not turn on
    // effects that were off before.
    std::vector<engine::Ref<engine::SceneObject>> particles;
};
// Keyed by the fish's instance id; entries stay between calls until the look is undone or the fish
// is found to be gone.
std::map<std::uint64_t, BlackLook>& BlackLooks() {
    static std::map<std::uint64_t, BlackLook> looks;
    return looks;
}

// The renderer's own copies of its materials, made once per dark look.
const std::vector<std::shared_ptr<engine::Material>>& OwnMaterials(BlackLook& look, engine::Renderer* r) {
    // A renderer already listed carries its copies, so a repeated dark call reuses them. Recording
    // it again would save the blackened copies as the originals.
    for (auto& [ref, originals] : look.materials)
        if (ref.Get() == r) return r->sharedMaterials();
    look.materials.emplace_back(r, r->sharedMaterials());
    std::vector<std::shared_ptr<engine::Material>> copies;
    // Empty material slots stay null to keep the indexes matching, which is why callers test each
    // entry.
    for (const auto& m : r->sharedMaterials())
        copies.push_back(m ? std::make_shared<engine::Material>(*m) : nullptr);
    r->SetSharedMaterials(std::move(copies));
    return r->sharedMaterials();
}

void CallScript(const char* function, const engine::ValueList& args) {
    // A script failure that arrives as std::exception is logged under the function's name and
    // stops here, so the calling UI code goes on.
    try {
        LuaCallHelper::CallLuaFunction(function, args);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("CommonUi: ") + function + " failed: " + e.what());
    }
}

}  // namespace

engine::SceneObject* CommonUi::Template(engine::Ref<engine::SceneObject>& slot, const char* name,
                                        bool widget) {
    if (engine::SceneObject* t = slot.Get()) return t;
    engine::SceneObject* t = engine::SceneObject::Create(name, GamePanel());
    // Zero scale keeps the original out of sight. Copies start with it too, so both creators set
    // the scale back to one.
    t->transform().SetLocalScale(engine::Vector3::zero);
    if (widget)
        t->AddComponent<engine::UIWidget>();
    else
        t->AddComponent<engine::UIPanel>()->SetEnabled(false);
    slot = t;
    return t;
}

engine::SceneObject* CommonUi::CreatePanel(engine::SceneObject* parent, const std::string& name,
                                           bool depthFromParent) {
    if (!parent) return nullptr;
    // The depth is settled before the copy exists. It comes from the BaseUI level, or with
    // depthFromParent it is one above the nearest enclosing panel (12 gives 13), or the next
    // unused panel depth when there is none.
    int depth = UIDepthMgr::GetNextDepth(static_cast<int>(DepthLevel::BaseUI));
    if (depthFromParent) {
        auto* above = parent->GetComponentInParent<engine::UIPanel>();
        depth = above ? above->depth + 1 : engine::UIPanel::nextUnusedDepth();
    }
    engine::SceneObject* go =
        engine::Instantiate(Template(g_panelTemplate, "PanelForClone", false), parent, false);
    go->SetName(name);
    go->transform().SetLocalScale(engine::Vector3::one);
    if (auto* panel = go->GetComponent<engine::UIPanel>()) {
        // The template's panel is disabled and the copy starts out the same way.
        panel->SetEnabled(true);
        panel->depth = depth;
    }
    go->transform().SetLocalPosition(engine::Vector3::zero);
    go->SetLayer(parent->layer());
    return go;
}

engine::SceneObject* CommonUi::CreateWidget(engine::SceneObject* parent, const std::string& name,
                                            const engine::Vector3& position) {
    if (!parent) {
        GameLogger::LogError("CommonUi CreateWidget: no parent for " + name);
        return nullptr;
    }
    // Calculated before the copy joins the parent, so the copy's own starting depth has no part in
    // the result.
    const int depth = engine::UIWidget::CalculateNextDepth(parent);
    engine::SceneObject* go =
        engine::Instantiate(Template(g_widgetTemplate, "WidgetForClone", true), parent, false);
    go->transform().SetLocalScale(engine::Vector3::one);
    auto* w = go->GetComponent<engine::UIWidget>();
    w->depth = depth;
    go->SetLayer(parent->layer());
    go->SetName(name);
    w->pivot = engine::UIWidget::Pivot::Center;
    go->transform().SetLocalPosition(position);
    w->SetDimensions(1, 1);
    return go;
}

engine::SceneObject* CommonUi::CreateFlyTips(const std::string& text) {
    return CreateFlyTipsWithTime(text, kTipsMinSeconds);
}

// Shows a tip under the game panel and schedules its removal. Returns null for an empty text,
// without a game panel, or when the template yields no label.
engine::SceneObject* CommonUi::CreateFlyTipsWithTime(const std::string& text, float seconds) {
    if (text.empty()) return nullptr;
    if (!GamePanel()) {
        GameLogger::LogError("CommonUi CreateFlyTips: no game panel for the tip \"" + text + "\"");
        return nullptr;
    }
    engine::SceneObject* tip = FromTemplate(kFlyTipsId, GamePanel());
    WidgetSlot* slot = SlotOf(tip, kFlyTipsId);
    engine::UILabel* label = slot ? slot->SetLabel("txtLbl", text) : nullptr;
    if (!label) {
        if (tip) engine::DestroyImmediate(tip);
        return nullptr;
    }
    label->overflowMethod = engine::UILabel::Overflow::ResizeFreely;
    // A short text sets the label's width itself; one above the character limit is wrapped at a
    // fixed width and grows in height instead.
    if (engine::UILabel::CharacterCount(text) > kTipsMaxFreeCharacters) {
        label->overflowMethod = engine::UILabel::Overflow::ResizeHeight;
        label->width = kTipsWrapWidth;
    }
    label->ProcessText();
    // Shorter times are raised to the minimum. Only a strictly longer one switches off the
    // Animator on the tip, so CreateFlyTips, which passes exactly the minimum, leaves it as the
    // template has it.
    if (seconds < kTipsMinSeconds) seconds = kTipsMinSeconds;
    if (seconds > kTipsMinSeconds)
        if (auto* animator = tip->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // The delayed call keeps a reference instead of the raw pointer, because the tip may be
    // destroyed before the time is up.
    engine::Ref<engine::SceneObject> ref(tip);
    DelayCallMgr::Call(
        [ref] {
            if (engine::SceneObject* o = ref.Get()) engine::Destroy(o);
        },
        seconds);
    tip->transform().SetLocalPosition(engine::Vector3(0, 0, -500));
    UIDepthMgr::AdjustPanelDepth(tip, DepthLevel::TopUI);
    EngineUtils::changeAllDescendant(&tip->transform(), kTipsLayer);
    return tip;
}

engine::SceneObject* CommonUi::CreatePlayerHead(engine::SceneObject* parent, const std::string& url,
                                                std::function<void(engine::SceneObject*)> onClick) {
    if (!parent) {
        GameLogger::LogError("CommonUi CreatePlayerHead: no parent");
        return nullptr;
    }
    engine::SceneObject* head = FromTemplate(kPlayerHeadId, parent);
    WidgetSlot* slot = SlotOf(head, kPlayerHeadId);
    auto* defaultObj = Required<engine::SceneObject>(slot, "defaultIconObj", kPlayerHeadId);
    auto* texture = Required<engine::UITexture>(slot, "iconTex", kPlayerHeadId);
    auto* sprite = defaultObj ? defaultObj->GetComponent<engine::UISprite>() : nullptr;
    if (defaultObj && !sprite)
        GameLogger::LogError("CommonUi: the slot \"defaultIconObj\" of template 22 holds no sprite");
    // The order matters: a texture can only come from an existing slot, so slot may be
    // dereferenced in the last test, and onClick is moved away only when texture and sprite were
    // both found.
    if (!texture || !sprite || !slot->SetBtnClicked("btnBhv", std::move(onClick))) {
        if (head) engine::DestroyImmediate(head);
        return nullptr;
    }
    // The loader is requested for the parent, not the head, and only once the head is complete, so
    // a failed head starts no download.
    PlayerHeadCreater* loader = HeadTextureCache::instance().CreateHeadLoader(parent, nullptr);
    PlayerHeadCreater::RaiseDepth(head);
    loader->SetUp(texture, sprite, false);
    loader->Load(url);
    return head;
}

void CommonUi::LoadPlayerHead(engine::SceneObject* target, engine::UITexture* texture,
                              engine::UISprite* defaultSprite, const std::string& url) {
    // The loader gets its target widgets through SetUp before Load starts, an order the other head
    // functions keep as well.
    PlayerHeadCreater* loader = HeadTextureCache::instance().CreateHeadLoader(target, nullptr);
    loader->SetUp(texture, defaultSprite, false);
    loader->Load(url);
}

void CommonUi::LoadPlayerHeadRound(engine::SceneObject* target, engine::UITexture* texture,
                                   engine::UISprite* defaultSprite, const std::string& url) {
    PlayerHeadCreater* loader = HeadTextureCache::instance().CreateHeadLoader(target, nullptr);
    // The last argument, true here and false in the other head functions, is the only difference
    // from the matching LoadPlayerHead.
    loader->SetUp(texture, defaultSprite, true);
    loader->Load(url);
}

void CommonUi::LoadPlayerHead(engine::UITexture* texture, const std::string& url,
                              std::function<void(bool)> completion) {
    // The loader belongs to the texture's own object, or to none when the texture is null. There
    // is no default sprite in this form; the caller learns the outcome through completion.
    PlayerHeadCreater* loader = HeadTextureCache::instance().CreateHeadLoader(
        texture ? texture->sceneObject() : nullptr, std::move(completion));
    loader->SetUp(texture, nullptr, false);
    loader->Load(url);
}

engine::SceneObject* CommonUi::CreateFullScreenCollider() {
    // While the blocker lives, further calls return it as it is, without adjusting its depth
    // again.
    if (engine::SceneObject* existing = s_fullScreenCollider.Get()) return existing;
    engine::SceneObject* blocker = FromTemplate(kFullScreenColliderId, GamePanel());
    if (!blocker) return nullptr;
    UIDepthMgr::AdjustPanelDepth(blocker, DepthLevel::TopUI);
    s_fullScreenCollider = blocker;
    return blocker;
}

void CommonUi::DestroyFullScreenCollider() {
    if (auto* o = s_fullScreenCollider.Get()) engine::Destroy(o);
    // Cleared at once, so that a create call straight after this builds a new blocker instead of
    // returning the one being destroyed.
    s_fullScreenCollider = nullptr;
}

engine::SceneObject* CommonUi::CreateWaitLoadingPanel() {
    return CreateWaitLoadingPanel(GamePanel(), "");
}

engine::SceneObject* CommonUi::CreateWaitLoadingPanel(const std::string& text) {
    return CreateWaitLoadingPanel(GamePanel(), text);
}

// The parent matters only when a panel has to be built. A living panel stays where it is and just
// gets the new text and an adjusted depth.
engine::SceneObject* CommonUi::CreateWaitLoadingPanel(engine::SceneObject* parent, const std::string& text) {
    engine::SceneObject* panel = s_waitLoadingPanel.Get();
    if (!panel) {
        panel = FromTemplate(kWaitLoadingPanelId, parent);
        WidgetSlot* slot = SlotOf(panel, kWaitLoadingPanelId);
        auto* uiPanel = Required<engine::UIPanel>(slot, "uiPanel", kWaitLoadingPanelId);
        auto* label = Required<engine::UILabel>(slot, "txtlbl", kWaitLoadingPanelId);
        if (!uiPanel || !label) {
            if (panel) engine::DestroyImmediate(panel);
            return nullptr;
        }
        panel->transform().SetLocalPosition(engine::Vector3(0, 0, -500));
        s_waitLoadingPanel = panel;
        const float now = engine::Time::realtimeSinceStartup();
        // Fades when no panel has done so yet or the last fade-in began more than kFadeInGap
        // seconds of real time ago. The panel starts almost invisible and jumps to full alpha
        // after kFadeInDelay; panels recreated in quick succession skip this and show at once.
        if (s_lastFadeInTime < 0 || now - s_lastFadeInTime > kFadeInGap) {
            uiPanel->alpha = 0.01f;
            engine::Ref<engine::UIPanel> fading(uiPanel);
            DelayCallMgr::Call(
                [fading] {
                    if (engine::UIPanel* p = fading.Get()) p->alpha = 1.0f;
                },
                kFadeInDelay);
            s_lastFadeInTime = now;
        }
    }
    // An empty text leaves the label alone, so a reused panel keeps its earlier message.
    if (!text.empty())
        if (WidgetSlot* slot = panel->GetComponent<WidgetSlot>()) slot->SetLabel("txtlbl", text);
    UIDepthMgr::AdjustPanelDepth(panel, DepthLevel::TopUI);
    return panel;
}

void CommonUi::DestroyWaitLoadingPanel() {
    if (auto* o = s_waitLoadingPanel.Get()) engine::Destroy(o);
    s_waitLoadingPanel = nullptr;
}

// Switches the dark look on or off, and either call may be repeated: a second dark call works on
// the same material copies, and a restore without a record does nothing.
void CommonUi::SetFishModeBlack(engine::SceneObject* fish, bool black) {
    if (!fish) return;
    auto& looks = BlackLooks();
    // Drops the records of fish that are gone. erase returns the next iterator, which keeps the
    // loop valid while entries are removed.
    for (auto it = looks.begin(); it != looks.end();) it = it->second.fish ? std::next(it) : looks.erase(it);
    const std::uint64_t key = fish->GetInstanceID();
    if (!black) {
        auto it = looks.find(key);
        if (it == looks.end()) return;
        // Renderers and particle objects that disappeared in the meantime are skipped.
        for (auto& [renderer, originals] : it->second.materials)
            if (engine::Renderer* r = renderer.Get()) r->SetSharedMaterials(originals);
        for (auto& p : it->second.particles)
            if (engine::SceneObject* o = p.Get()) o->SetActive(true);
        looks.erase(it);
        return;
    }
    BlackLook& look = looks[key];
    look.fish = fish;
    const engine::Color opaqueBlack(0, 0, 0, 1);
    // The colours go into this fish's own copies; writing to the shared materials would darken
    // everything else that uses them.
    for (auto* r : fish->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        for (const auto& m : OwnMaterials(look, r)) {
            if (!m) continue;
            m->SetFloat("_bright", 0.07f);
            m->SetColor("_envcolor", opaqueBlack);
            m->SetColor("_Color", opaqueBlack);
        }
    for (auto* r : fish->GetComponentsInChildren<engine::MeshRenderer>())
        for (const auto& m : OwnMaterials(look, r))
            if (m) m->SetColor("_envcolor", opaqueBlack);
    // Particles are looked for only below the first child of the first child; a fish without that
    // nesting keeps its effects running.
    engine::SceneObject* child = fish->childCount() > 0 ? fish->GetChild(0) : nullptr;
    engine::SceneObject* grandchild = child && child->childCount() > 0 ? child->GetChild(0) : nullptr;
    if (grandchild)
        for (auto* ps : grandchild->GetComponentsInChildren<engine::ParticleSystem>(true))
            if (engine::SceneObject* o = ps->sceneObject(); o && o->activeSelf()) {
                o->SetActive(false);
                // On a repeated dark call these objects are already inactive and fail the
                // activeSelf test, so none is listed twice.
                look.particles.emplace_back(o);
            }
}

void CommonUi::CreateNoticeTipsDlg(const engine::Value& obj, const std::string& text,
                                   const engine::Value& callback1, const std::string& text1,
                                   const engine::Value& callback2, const std::string& text2) {
    CallScript("NoticeTipsDlg.Create", {obj, text, callback1, text1, callback2, text2});
}

void CommonUi::ShowPlayerInfoPanel(const engine::Value& obj, const std::string& text) {
    CallScript("PlayerInfoPanel.ReqShow", {obj, text});
}

void CommonUi::LoadBoardBigImage(engine::SceneObject* obj, const std::string& url,
                                 engine::UITexture* texture) {
    if (!obj) {
        GameLogger::LogError("CommonUi LoadBoardBigImage: no object for " + url);
        return;
    }
    // One loader component per object: a later call for the same object hands its url to the
    // existing one.
    SceneObjectExt::GetOrAddComponent<LoadBoardImage>(obj)->Show(url, texture);
}

void CommonUi::PreLoadBoardBigImage(std::int32_t id, const std::string& url,
                                    std::function<void(std::shared_ptr<engine::Texture2D>)> callback) {
    // One name for the lookup and the new object, so that a second request
    // for the id meets the loader of the first.
    const std::string name = "NoticeLoader" + std::to_string(id);
    engine::SceneObject* loader = engine::Scene::Find(name);
    if (!loader) loader = engine::SceneObject::Create(name);
    SceneObjectExt::GetOrAddComponent<LoadBoardImage>(loader)->Preload(url, std::move(callback));
}

// Caps a freely growing label: with a width of 200, a label 260 wide is set to 200 and grows in
// height, while one of 200 or less is untouched. A capped label is no longer ResizeFreely, so
// later calls leave it alone. The last argument is not used.
void CommonUi::ResetLabelHorizontalField(engine::UILabel* label, int width, int) {
    if (!label || label->overflowMethod != engine::UILabel::Overflow::ResizeFreely || label->width <= width)
        return;
    label->overflowMethod = engine::UILabel::Overflow::ResizeHeight;
    label->width = width;
}

void CommonUi::SetCullCameraViewPort(engine::Camera* camera, engine::Transform* topLeft,
                                     engine::Transform* bottomRight, engine::SceneObject* bounds) {
    if (!camera || !topLeft || !bottomRight) return;
    // Puts the camera midway between the corners: (-100, 50) and (100, -150) give (0, -50). Local
    // positions are averaged as they stand, so the corners and the camera need the same parent
    // space.
    camera->transform().SetLocalPosition((topLeft->localPosition() + bottomRight->localPosition()) * 0.5f);
    SetViewport(GlobalObjs::s_nguiCam.Get(), camera, topLeft, bottomRight,
                bounds ? &bounds->transform() : nullptr);
}

// Finds or adds the three camera components, so it can be called again on the same camera to move
// the viewport to other corners.
void CommonUi::SetViewport(engine::Camera* source, engine::Camera* camera, engine::Transform* topLeft,
                           engine::Transform* bottomRight, engine::Transform* bounds) {
    if (!camera || !topLeft || !bottomRight) return;
    engine::SceneObject* go = camera->sceneObject();
    auto* viewport = SceneObjectExt::GetOrAddComponent<engine::UIViewport>(go);
    viewport->topLeft = topLeft;
    viewport->bottomRight = bottomRight;
    viewport->sourceCamera = source;
    SceneObjectExt::GetOrAddComponent<engine::UICamera>(go);
    // A null bounds is written too and clears a root set by an earlier call.
    SceneObjectExt::GetOrAddComponent<engine::UIDraggableCamera>(go)->rootForBounds = bounds;
}

}  // namespace client
