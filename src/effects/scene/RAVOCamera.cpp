/*
 * Turns keys, mouse and touches into a wanted camera place and eases the rig towards it.
 * ISTouchHandler measures the fingers each frame and the rig reads the results through its static
 * getters. The input routines change only desiredPos, yaw, pitch and scrollValue, by way of Move
 * and Scroll or directly; Place then moves the transform, so it has to come last in Update. A
 * fixed point takes precedence over following, and following over the panned position.
 */
#include "effects/scene/RAVOCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Physics.h"

namespace client {

using engine::Vector2;
using engine::Vector3;

namespace {
// The current instances: the latest to awake takes the place, and the getters above the rig's code
// give zero when no handler is there.
engine::Ref<ISTouchHandler> s_touch;
engine::Ref<RAVOCamera> s_rig;
}  // namespace

ISTouchHandler* ISTouchHandler::instance() {
    return s_touch.Get();
}
Vector2 ISTouchHandler::GetDrag() {
    return s_touch ? s_touch->dragValue : Vector2();
}
float ISTouchHandler::GetScale() {
    return s_touch ? s_touch->scaleValue : 0.0f;
}
float ISTouchHandler::GetRotate() {
    return s_touch ? s_touch->rotateValue : 0.0f;
}

void ISTouchHandler::Awake() {
    s_touch = this;
}

void ISTouchHandler::OnDestroy() {
    // Cleared only by its holder, so an old handler destroyed late does not remove its successor.
    if (s_touch.Get() == this) s_touch = nullptr;
}

void ISTouchHandler::Update() {
    const auto& touches = engine::Input::touches();
    const auto moved = [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Moved; };
    dragValue = Vector2();
    // Pixels become inches with the sign turned, so the view moves against the finger: 320 pixels
    // to the right at 160 dpi gives -2. The max guards against a dpi reported as 0.
    if (touches.size() == 1 && moved(touches[0]))
        dragValue = touches[0].deltaPosition * (-1.0f / std::max(engine::Screen::dpi(), 1.0f));
    // Any count but two forgets the earlier measures, so the next pinch starts from its own first
    // reading instead of jumping.
    if (touches.size() != 2) {
        scaleValue = 0;
        lastPinchDist = 0;
        hasPinch_ = false;
        rotateValue = 0;
        lastAngle = 0;
        hasAngle_ = false;
        return;
    }
    if (moved(touches[0]) || moved(touches[1])) {
        const Vector2 d = touches[1].position - touches[0].position;
        const float dist = d.magnitude();
        // The first reading serves as its own predecessor and gives a change of 0. After that,
        // fingers spreading from 200 to 300 pixels give -1.
        if (!hasPinch_) lastPinchDist = dist, hasPinch_ = true;
        scaleValue = (dist - lastPinchDist) * -0.01f;
        lastPinchDist = dist;
    } else {
        scaleValue = 0;
    }
    const Vector2 d = touches[1].position - touches[0].position;
    const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    // A flag rather than a test for 0, because two fingers lying level really have angle 0.
    if (!hasAngle_) lastAngle = angle, hasAngle_ = true;
    // Across the ±180° line the raw difference is nearly a full turn.
    rotateValue = RAVOCamera::NormalizeAngle(angle - lastAngle);
    lastAngle = angle;
}

RAVOCamera* RAVOCamera::Instance() {
    return s_rig.Get();
}

void RAVOCamera::Awake() {
    s_rig = this;
    // Wraps any layer number into 0 to 31, negatives included, so the shift stays in range: 33
    // becomes layer 1 and mask 2, -30 becomes layer 2 and mask 4.
    groundMask = 1 << (((groundLayer % 32) + 32) % 32);
    // The search includes inactive children. Without a camera, the screen conversions fall back to
    // the rig's position or the last ground hit.
    if (auto* c = sceneObject()->GetComponentInChildren<engine::Camera>(true)) selfC_ = c;
}

void RAVOCamera::OnDestroy() {
    if (s_rig.Get() == this) s_rig = nullptr;
}

float RAVOCamera::NormalizeAngle(float angle) {
    // Infinity would never leave the loops below, as subtracting 360 does not change it. A turn
    // from 179 to -179 degrees arrives as -358 and leaves as 2.
    if (!std::isfinite(angle)) return 0;
    while (angle > 180) angle -= 360;
    while (angle < -180) angle += 360;
    return angle;
}

void RAVOCamera::SetFixedPoint(engine::Transform* t) {
    if (!allowFollow) return;
    // Each setter clears the other's target, so a fixed point and a followed one do not compete.
    // With allowFollow off, both setters change nothing, even for null.
    followingTarget = nullptr;
    fixedPoint = t;
    if (t) {
        // Height is left alone here because it comes from the scroll curve.
        desiredPos.x = t->position().x;
        desiredPos.z = t->position().z;
    }
}

void RAVOCamera::SetFollowTarget(engine::Transform* t) {
    if (!allowFollow) return;
    fixedPoint = nullptr;
    followingTarget = t;
}

void RAVOCamera::Move(const Vector3& direction, float amount) {
    // Dropping y keeps a pitched camera's forward on the ground plane. Normalising afterwards
    // makes the step exactly amount long, whatever the pitch or the length of direction; a
    // direction straight up or down has no heading and is ignored.
    Vector3 flat(direction.x, 0, direction.z);
    if (flat.sqrMagnitude() == 0) return;
    const Vector3 step = flat.normalized() * amount;
    // With unlockWhenMove, a pan ends following. Otherwise the target stays, and Place overwrites
    // the panned position with the target's.
    if (unlockWhenMove && step.sqrMagnitude() > 0) {
        followingTarget = nullptr;
        fixedPoint = nullptr;
    }
    desiredPos = desiredPos + step;
    desiredPos.x = std::clamp(desiredPos.x, bound.xMin(), bound.xMax());
    // The rectangle lies on the ground, so its y range limits world z.
    desiredPos.z = std::clamp(desiredPos.z, bound.yMin(), bound.yMax());
}

void RAVOCamera::Scroll(float amount) {
    // One value from 0 to 1 drives both curves, so height and pitch stay matched: with the default
    // curves 0.5 gives height 20 and pitch 45. An amount of 0 simply evaluates them again.
    scrollValue = std::clamp(scrollValue + amount, 0.0f, 1.0f);
    desiredPos.y = scrollHigh.Evaluate(scrollValue);
    pitch = scrollXAngle.Evaluate(scrollValue);
}

Vector3 RAVOCamera::ScreenToWorldAtHeight(float x, float y, float height) const {
    engine::Camera* c = selfC_.Get();
    if (!c) return transform().position();
    // The third component is a depth from the camera, here the rig's height above the given
    // height: a rig at 20 over height 0 asks for a point at depth 20.
    return c->ScreenToWorldPoint(Vector3(x, y, transform().position().y - height));
}

Vector3 RAVOCamera::ScreenRaycastGround(float x, float y) {
    engine::Camera* c = selfC_.Get();
    if (!c) return lastGroundHit;
    Vector3 origin, direction;
    c->ScreenPointToRay(Vector3(x, y, 0), origin, direction);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, direction, hit, std::numeric_limits<float>::infinity(), groundMask))
        lastGroundHit = hit.point;
    return lastGroundHit;
}

void RAVOCamera::Start() {
    if (engine::Application::isMobilePlatform()) keyBoardControl = false;
    movekey = false;
    scrollValue = std::clamp(scrollValue, 0.0f, 1.0f);
    const Vector3 p = transform().position();
    // The rig keeps its placed x and z, but takes its height from the curve.
    desiredPos = Vector3(p.x, scrollHigh.Evaluate(scrollValue), p.z);
    const Vector3 e = transform().eulerAngles();
    yaw = NormalizeAngle(e.y);
    pitch = scrollXAngle.Evaluate(scrollValue);
    // Set at once, so the view does not swing into its starting pitch. The scene's yaw is kept for
    // later turns to build on.
    transform().SetEulerAngles(Vector3(pitch, yaw, e.z));
}

void RAVOCamera::Keyboard() {
    using engine::Input;
    using engine::KeyCode;
    const Vector3 fwd = transform().forward(), right = transform().right();
    // Keys are tested independently, so two of them pan diagonally and opposite ones cancel out
    // unless the bound cuts a step short.
    if (Input::GetKey(KeyCode::W)) Move(fwd, moveOffset);
    if (Input::GetKey(KeyCode::S)) Move(-fwd, moveOffset);
    if (Input::GetKey(KeyCode::A)) Move(-right, moveOffset);
    if (Input::GetKey(KeyCode::D)) Move(right, moveOffset);
    if (Input::GetKey(KeyCode::Q)) yaw += moveOffset;
    if (Input::GetKey(KeyCode::E)) yaw -= moveOffset;
}

void RAVOCamera::Mouse() {
    using engine::Input;
    // While the right or middle button turns the view, edge panning and the wheel are skipped, so
    // a pointer reaching the border does not also pan.
    if (Input::GetMouseButton(1) || Input::GetMouseButton(2)) {
        yaw += Input::GetAxis("Mouse X") * rotOffset;
        return;
    }
    const Vector3 m = Input::mousePosition();
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    const Vector3 fwd = transform().forward(), right = transform().right();
    // The pointer pans at the screen borders; in a corner two of these tests hold and the steps
    // add up.
    if (m.y > h - 0.01f) Move(fwd, moveOffset);
    if (m.y < 0.1f) Move(-fwd, moveOffset);
    if (m.x < 0.1f) Move(-right, moveOffset);
    if (m.x > w - 0.01f) Move(right, moveOffset);
    Scroll(Input::GetAxis("Mouse ScrollWheel") * scrollOffset);
}

void RAVOCamera::Touch() {
    const Vector2 drag = ISTouchHandler::GetDrag();
    if (drag.x != 0 || drag.y != 0) {
        const Vector3 e = transform().eulerAngles();
        // Rebuilt without pitch, so forward keeps a usable heading even when the camera looks
        // steeply down.
        const Vector3 f = engine::Quaternion::Euler(0, e.y, e.z) * Vector3::forward;
        Move(f * drag.y, touchMoveOffset);
        Move(transform().right() * drag.x, touchMoveOffset);
    }
    // Spreading fingers gives a negative value, which lowers scrollValue and, on the default
    // curves, brings the camera down.
    Scroll(ISTouchHandler::GetScale() * touchScrollOffset);
    if (float r = ISTouchHandler::GetRotate(); r != 0) yaw += r * touchRotateOffset;
}

void RAVOCamera::Place(float dt) {
    engine::Transform& t = transform();
    if (engine::Transform* fixed = fixedPoint.Get()) {
        // Each frame covers a share of what remains: a speed of 5 at 0.02 seconds closes a tenth
        // of the gap.
        t.SetRotation(engine::Quaternion::Slerp(t.rotation(), fixed->rotation(), rotSpeed * dt));
        t.SetPosition(Vector3::Lerp(t.position(), fixed->position(), moveSpeed * dt));
        // Kept in step with the flight, so that clearing the fixed point lets the rig go on from
        // where it is.
        desiredPos = t.position();
        return;
    }
    float groundY = groundHigh;
    if (groundHighTest) {
        engine::RaycastHit hit;
        // Measured straight down against the ground layer; a miss keeps groundHigh.
        if (engine::Physics::Raycast(t.position(), Vector3(0, -1, 0), hit,
                                     std::numeric_limits<float>::infinity(), groundMask))
            groundY = t.position().y - hit.distance;
    }
    const engine::Quaternion target = engine::Quaternion::Euler(pitch, yaw, 0);
    t.SetRotation(engine::Quaternion::Slerp(t.rotation(), target, rotSpeed * dt));
    engine::Transform* follow = followingTarget.Get();
    const float refY = follow ? follow->position().y : groundY;
    const Vector3 p = ScreenToWorldAtHeight(static_cast<float>(engine::Screen::width() / 2),
                                            static_cast<float>(engine::Screen::height() / 2), refY);
    // The distance to the view centre sets how far to stand back, and distMin keeps it from
    // shrinking to nothing.
    const float dist = std::max(Vector3::Distance(t.position(), p), distMin);
    const Vector3 back = Vector3(0, 0, 1) * (distOffset * dist);
    if (follow) desiredPos = follow->position();
    // Steps back along the wanted view direction, not the eased one. At pitch 45, yaw 0 and a
    // distance of 20 with distOffset 1, the goal lies about 14.1 behind desiredPos in z. Height is
    // replaced on the next line, so the step back counts only horizontally.
    Vector3 goal = desiredPos - target * back;
    goal.y = groundY + desiredPos.y;
    t.SetPosition(Vector3::Lerp(t.position(), goal, moveSpeed * dt));
}

void RAVOCamera::Update() {
    if (keyBoardControl) Keyboard();
    if (mouseControl) Mouse();
    if (touchControl) Touch();
    Place(engine::Time::deltaTime());
}

void RAVOCamera::RegisterType() {
    engine::ComponentRegistry::Register<RAVOCamera>("RAVOCamera", [](engine::FieldList<RAVOCamera>& f) {
        // The tunable values come from scene data; desiredPos, yaw, pitch and groundMask are
        // absent because Awake and Start derive them.
        f.Field("scrollXAngle", &RAVOCamera::scrollXAngle)
            .Field("scrollHigh", &RAVOCamera::scrollHigh)
            .Field("groundHigh", &RAVOCamera::groundHigh)
            .Field("distOffset", &RAVOCamera::distOffset)
            .Field("distMin", &RAVOCamera::distMin)
            .Field("unlockWhenMove", &RAVOCamera::unlockWhenMove)
            .Field("scrollOffset", &RAVOCamera::scrollOffset)
            .Field("moveOffset", &RAVOCamera::moveOffset)
            .Field("rotOffset", &RAVOCamera::rotOffset)
            .Field("scrollValue", &RAVOCamera::scrollValue)
            .Field("moveSpeed", &RAVOCamera::moveSpeed)
            .Field("rotSpeed", &RAVOCamera::rotSpeed)
            .Field("minHigh", &RAVOCamera::minHigh)
            .Field("groundHighTest", &RAVOCamera::groundHighTest)
            .Field("groundLayer", &RAVOCamera::groundLayer)
            .Field("bound", &RAVOCamera::bound)
            .Field("followingTarget", &RAVOCamera::followingTarget)
            .Field("fixedPoint", &RAVOCamera::fixedPoint)
            .Field("touchMoveOffset", &RAVOCamera::touchMoveOffset)
            .Field("touchScrollOffset", &RAVOCamera::touchScrollOffset)
            .Field("touchRotateOffset", &RAVOCamera::touchRotateOffset)
            .Field("keyBoardControl", &RAVOCamera::keyBoardControl)
            .Field("mouseControl", &RAVOCamera::mouseControl)
            .Field("touchControl", &RAVOCamera::touchControl)
            .Field("allowFollow", &RAVOCamera::allowFollow);
    });
    // Registered without fields, as its values are measured from touches at run time.
    engine::ComponentRegistry::Register<ISTouchHandler>("ISTouchHandler",
                                                        [](engine::FieldList<ISTouchHandler>&) {});
}

}  // namespace client
