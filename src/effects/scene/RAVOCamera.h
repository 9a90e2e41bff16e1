#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace client {

// One-finger drag, two-finger pinch and turn, per frame, from the touches.
class ISTouchHandler : public engine::Behaviour {
public:
    static ISTouchHandler* instance();
    static engine::Vector2 GetDrag();
    static float GetScale();
    static float GetRotate();

    engine::Vector2 dragValue;
    float scaleValue = 0;
    float rotateValue = 0;
    float lastPinchDist = 0;
    float lastAngle = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Whether lastPinchDist and lastAngle hold a measured value: 0 is an angle too.
    bool hasPinch_ = false;
    bool hasAngle_ = false;
};

// A free camera rig over a ground: pans inside a rectangle, turns about
// the vertical, zooms along curves of height and pitch, follows a target or
// flies to a fixed point, always easing towards where it should be.
class RAVOCamera : public engine::Behaviour {
public:
    static void RegisterType();
    static RAVOCamera* Instance();

    engine::AnimationCurve scrollXAngle = engine::AnimationCurve::Linear(0, 30, 1, 60);
    engine::AnimationCurve scrollHigh = engine::AnimationCurve::Linear(0, 10, 1, 30);
    float groundHigh = 0;
    float distOffset = 1;
    float distMin = 1;
    bool unlockWhenMove = false;
    float scrollOffset = 0.1f;
    float moveOffset = 1;
    float rotOffset = 2;
    float scrollValue = 0.5f;
    float moveSpeed = 5;
    float rotSpeed = 5;
    float minHigh = 0;
    bool groundHighTest = false;
    int groundLayer = 0;
    engine::Rect bound{-100, -100, 200, 200};
    engine::Ref<engine::Transform> followingTarget;
    engine::Ref<engine::Transform> fixedPoint;
    float touchMoveOffset = 1;
    float touchScrollOffset = 1;
    float touchRotateOffset = 1;
    bool keyBoardControl = true;
    bool mouseControl = false;
    bool touchControl = true;
    bool allowFollow = false;
    bool movekey = true;

    engine::Vector3 desiredPos;
    float yaw = 0;
    float pitch = 0;
    // The ground layer as a mask, from groundLayer when the rig is made.
    int groundMask = 1;
    engine::Vector3 lastGroundHit;

    // Each routine runs every frame while its flag is on; turning a running
    // one on again does not run it twice.
    void SetKeyboardControl(bool on) { keyBoardControl = on; }
    void SetMouseControl(bool on) { mouseControl = on; }
    void SetTouchControl(bool on) { touchControl = on; }
    void SetFixedPoint(engine::Transform* t);
    void ClearFixedPoint() { fixedPoint = nullptr; }
    engine::Transform* GetFixedPoint() const { return fixedPoint.Get(); }
    void SetFollowTarget(engine::Transform* t);
    void ClearFollowTarget() { followingTarget = nullptr; }
    engine::Transform* GetFollowTarget() const { return followingTarget.Get(); }

    void Move(const engine::Vector3& direction, float amount);
    void Rotate(float angle) { yaw += angle; }
    void Scroll(float amount);
    static float NormalizeAngle(float angle);
    engine::Vector3 ScreenToWorldAtHeight(float x, float y, float height) const;
    // The ground point under a screen point, kept as lastGroundHit; the last
    // one found when the ray meets no ground.
    engine::Vector3 ScreenRaycastGround(float x, float y);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Keyboard();
    void Mouse();
    void Touch();
    void Place(float dt);
    engine::Ref<engine::Camera> selfC_;
};

}  // namespace client
