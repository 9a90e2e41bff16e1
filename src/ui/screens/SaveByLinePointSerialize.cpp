/*
 * Runs a drag gesture over marked points and reports when all of them were reached. Start wires
 * press and drag-over callbacks to the points; these lead to Visit, which records the point and
 * starts a new line from it. Update moves the loose line's end with the finger and, on release,
 * calls FinishGesture, which either resets everything or marks the puzzle solved. After that
 * Update only counts down the closing animation and then announces its end once.
 */
#include "ui/screens/SaveByLinePointSerialize.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/MonoFunCallBack.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/FindUtil.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

namespace {
// The animation player of a marked point, on its lock object's parent.
engine::Animation* PointAnimation(const LockMsg& msg) {
    engine::SceneObject* lock = msg.lockObject.Get();
    engine::SceneObject* holder = lock ? lock->parent() : nullptr;
    return holder ? holder->GetComponent<engine::Animation>() : nullptr;
}
}  // namespace

void LockMsg::DescribeFields(engine::FieldList<LockMsg>& f) {
    f.Field("lockObject", &LockMsg::lockObject).Field("unlockObject", &LockMsg::unlockObject);
}

SaveByLinePointSerialize* SaveByLinePointSerialize::Get(engine::SceneObject* object) {
    if (!object) return nullptr;
    auto* c = object->GetComponent<SaveByLinePointSerialize>();
    return c ? c : object->AddComponent<SaveByLinePointSerialize>();
}

// Collects the points that count for the solution and hooks their input. An entry without a lock
// object is logged and skipped, so it can neither be visited nor block the solution.
void SaveByLinePointSerialize::Start() {
    m_isSaveSuccess = false;
    m_isSelectObject = false;
    // The line object serves only as a template: it stays hidden and Visit shows copies of it.
    if (auto* line = m_unlockLine.Get()) line->SetActive(false);
    m_secretPoints.clear();
    for (const LockMsg& msg : m_lockMsg) {
        engine::SceneObject* point = msg.lockObject.Get();
        if (!point) {
            GameLogger::LogError("SaveByLinePointSerialize: a marked point of " + sceneObject()->name() +
                                 " has no lock object");
            continue;
        }
        m_secretPoints.push_back(msg.lockObject);
        // The callbacks live on the point's object, not on this component, so they hold a Ref and
        // check it at each call instead of capturing a bare pointer.
        engine::Ref<SaveByLinePointSerialize> self(this);
        auto* cb = MonoFunCallBack::Get(point);
        cb->onPress = [self](engine::SceneObject* o, bool pressed) {
            if (auto* s = self.Get()) s->OnPointPress(o, pressed);
        };
        cb->onDragOver = [self](engine::SceneObject* o) {
            if (auto* s = self.Get()) s->OnPointDragOver(o);
        };
    }
    if (!m_unlockLine)
        GameLogger::LogError("SaveByLinePointSerialize: " + sceneObject()->name() + " has no line");
}

bool SaveByLinePointSerialize::IsVisited(const engine::SceneObject* point) const {
    return std::any_of(m_inputPoints.begin(), m_inputPoints.end(),
                       [point](const auto& p) { return p.Get() == point; });
}

const LockMsg* SaveByLinePointSerialize::MsgOf(const engine::SceneObject* point) const {
    for (const LockMsg& msg : m_lockMsg)
        if (msg.lockObject.Get() == point) return &msg;
    return nullptr;
}

// Starts a gesture. The hints are switched off at the first accepted press, and a failed gesture
// does not bring them back.
void SaveByLinePointSerialize::OnPointPress(engine::SceneObject* point, bool pressed) {
    if (!pressed || m_isSaveSuccess || IsVisited(point)) return;
    for (engine::SceneObject* hint : {hand.Get(), tip_txt.Get()})
        if (hint && hint->activeSelf()) hint->SetActive(false);
    Visit(point);
}

void SaveByLinePointSerialize::OnPointDragOver(engine::SceneObject* point) {
    // The empty check makes a drag count only after a press has visited a first point; merely
    // passing over points does nothing.
    if (m_isSaveSuccess || m_inputPoints.empty() || IsVisited(point)) return;
    Visit(point);
}

void SaveByLinePointSerialize::SetPointLook(const LockMsg& msg, bool visited) {
    if (auto* lock = msg.lockObject.Get()) lock->SetActive(!visited);
    if (auto* unlock = msg.unlockObject.Get()) unlock->SetActive(visited);
    engine::Animation* anim = PointAnimation(msg);
    if (!anim) return;
    const std::string& clip = visited ? m_pointAni_2 : m_pointAni_1;
    if (auto* state = anim->GetState(clip)) state->wrapMode = engine::WrapMode::Loop;
    anim->CrossFade(clip);
}

// Line positions are expressed in the UI camera's local space with z flattened to 0, so points and
// finger lie in one plane. Without a camera the input coordinates are used as they are.
engine::Vector3 SaveByLinePointSerialize::LocalOfCamera(const engine::Vector3& world) const {
    engine::Camera* cam = GlobalObjs::s_nguiCam.Get();
    engine::Vector3 p = cam ? cam->transform().InverseTransformPoint(world) : world;
    p.z = 0;
    return p;
}

engine::Vector3 SaveByLinePointSerialize::FingerPos() const {
    engine::Camera* cam = GlobalObjs::s_nguiCam.Get();
    // The first touch wins over the mouse position, which is used when nothing touches the screen.
    engine::Vector3 screen =
        engine::Input::touchCount() > 0
            ? engine::Vector3(engine::Input::GetTouch(0).position.x, engine::Input::GetTouch(0).position.y, 0)
            : engine::Input::mousePosition();
    screen.z = 0;
    return LocalOfCamera(cam ? cam->ScreenToWorldPoint(screen) : screen);
}

// Adds a point to the path: the loose line is pinned to it and a new loose line starts there.
// Visiting A, B and C leaves the lines A-B, B-C and C-finger, so there are as many lines as
// visited points.
void SaveByLinePointSerialize::Visit(engine::SceneObject* point) {
    m_isSelectObject = true;
    if (const LockMsg* msg = MsgOf(point)) SetPointLook(*msg, true);
    m_inputPoints.push_back(engine::Ref<engine::SceneObject>(point));
    const engine::Vector3 at = LocalOfCamera(point->transform().position());
    // Must come before m_curLineRenderer is replaced below, or the previous line would keep its
    // end at the last finger position.
    if (auto* cur = m_curLineRenderer.Get()) cur->SetPosition(1, at);
    engine::SceneObject* line = m_unlockLine.Get();
    if (!line) return;
    // The copy shares the template's parent, which lets PlaySuccessAnimation hide the whole set of
    // lines by switching off that parent.
    engine::SceneObject* copy = engine::Instantiate(line, line->parent());
    copy->transform().SetLocalPosition(line->transform().localPosition());
    copy->transform().SetLocalScale(line->transform().localScale());
    auto* renderer = copy->GetComponent<engine::LineRenderer>();
    if (!renderer) {
        GameLogger::LogError("SaveByLinePointSerialize: the line of " + sceneObject()->name() +
                             " has no LineRenderer");
        engine::DestroyImmediate(copy);
        return;
    }
    // A line needs a start and an end, so a template with fewer than two positions is extended
    // before both are set.
    if (renderer->positionCount() < 2) renderer->positions.resize(2);
    renderer->SetPosition(0, at);
    renderer->SetPosition(1, FingerPos());
    copy->SetActive(true);
    m_curLineRenderer = engine::Ref<engine::LineRenderer>(renderer);
    m_cloneLineRenderers.push_back(m_curLineRenderer);
}

void SaveByLinePointSerialize::Update() {
    if (m_isSaveSuccess) {
        if (m_doneSent) return;
        // The delay was set by PlaySuccessAnimation. With no clip found it is still 0, and the end
        // is announced on the next update.
        m_delayTime -= engine::Time::deltaTime();
        if (m_delayTime > 0) return;
        m_doneSent = true;
        // The callback is moved out and the member cleared before the call, so it runs once and
        // may itself assign a new callback without losing it.
        if (auto cb = std::move(onSaveSuccessAniEnd)) {
            onSaveSuccessAniEnd = nullptr;
            cb();
        }
        EventDispatcher::instance().DispatchEvent(kSuccessAnimDoneEvent, {});
        return;
    }
    if (!m_inputPoints.empty())
        if (auto* cur = m_curLineRenderer.Get()) cur->SetPosition(1, FingerPos());
    if (m_isSelectObject && engine::Input::PointerReleased()) FinishGesture();
}

// Judges the gesture on release. Only membership is tested, not order: with points A, B, C the
// path C, A, B solves it, while A, B resets lines, visited points and looks for another try.
void SaveByLinePointSerialize::FinishGesture() {
    m_isSelectObject = false;
    const bool all = std::all_of(m_secretPoints.begin(), m_secretPoints.end(),
                                 [this](const auto& p) { return IsVisited(p.Get()); });
    if (!all) {
        for (auto& line : m_cloneLineRenderers)
            if (auto* l = line.Get()) engine::Destroy(l->sceneObject());
        m_cloneLineRenderers.clear();
        m_curLineRenderer.Reset();
        m_inputPoints.clear();
        for (const LockMsg& msg : m_lockMsg) SetPointLook(msg, false);
        return;
    }
    // Set before the callbacks run, so solved() already answers true inside them and further input
    // is ignored.
    m_isSaveSuccess = true;
    // The last line leads from the final point to the finger and joins nothing, so it alone is
    // removed; the others stay.
    if (auto* cur = m_curLineRenderer.Get()) engine::Destroy(cur->sceneObject());
    m_curLineRenderer.Reset();
    PlaySuccessAnimation();
    if (onSaveSuccess) onSaveSuccess();
    EventDispatcher::instance().DispatchEvent(kSuccessEvent, {});
}

// Starts the closing clips and sets the wait for Update. Each length replaces the one before: with
// point clips of 0.5 s and a closing clip of 1.2 s the wait is 1.2 s, not a sum. The closing clip
// plays only if a "bg_sp_node" object is found.
void SaveByLinePointSerialize::PlaySuccessAnimation() {
    if (auto* line = m_unlockLine.Get())
        if (auto* holder = line->parent()) holder->SetActive(false);
    for (const LockMsg& msg : m_lockMsg) {
        engine::Animation* anim = PointAnimation(msg);
        auto* state = anim ? anim->GetState(m_pointAni_3) : nullptr;
        if (!state) continue;
        state->wrapMode = engine::WrapMode::Once;
        anim->CrossFade(m_pointAni_3);
        m_delayTime = state->length;
    }
    engine::Animation* closing = m_sucessAnimation.Get();
    if (closing && FindUtil::FindNamedObject(sceneObject(), "bg_sp_node")) {
        if (auto* state = closing->GetState("linepoint_save_node_out")) {
            closing->CrossFade("linepoint_save_node_out");
            m_delayTime = state->length;
        }
    }
}

// Registers the fields under their string names. The three point clip names are not listed, so
// they keep their defaults unless code changes them.
void SaveByLinePointSerialize::RegisterType() {
    engine::ComponentRegistry::Register<SaveByLinePointSerialize>(
        "SaveByLinePointSerialize", [](engine::FieldList<SaveByLinePointSerialize>& f) {
            f.Field("hand", &SaveByLinePointSerialize::hand)
                .Field("tip_txt", &SaveByLinePointSerialize::tip_txt)
                .Field("m_unlockLine", &SaveByLinePointSerialize::m_unlockLine)
                .Field("m_lockMsg", &SaveByLinePointSerialize::m_lockMsg)
                .Field("m_sucessAnimation", &SaveByLinePointSerialize::m_sucessAnimation);
        });
}

}  // namespace client
