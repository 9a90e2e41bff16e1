#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"

namespace client {

// Spins its object about its own axes, degrees per second.
class SelfRotate : public engine::Behaviour {
public:
    static void RegisterType();
    float x = 0, y = 0, z = 0;

protected:
    void Update() override;
};

// Orbits a centre about the centre's forward axis, degrees per frame.
class AroundObj : public engine::Behaviour {
public:
    static void RegisterType();
    engine::Ref<engine::Transform> center;
    float speed = 0;

protected:
    void Update() override;
};

// A line through a list of points, in order.
class ArrowLine : public engine::Behaviour {
public:
    static void RegisterType();
    engine::Ref<engine::LineRenderer> LR;
    std::vector<engine::Ref<engine::Transform>> townarray;

protected:
    void Start() override;
    void Update() override;
};

// Clips particle materials to a UI panel's area ("_Area"), half a second after start.
class EffectClip : public engine::Behaviour {
public:
    static void RegisterType();
    engine::Ref<engine::UIPanel> base_panel;
    std::vector<engine::Material*> m_materialList;
    float waited = 0;
    bool clipped = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Clip();
};

// Drags a 3D object with one finger and scales it with a two-finger pinch,
// kept between 1 and 1.5 on every axis.
class ScaleAndRotate : public engine::Behaviour {
public:
    static void RegisterType();
    // In front of the main camera and inside its view.
    static bool IsVisibleToMainCamera(const engine::Vector3& world);
    engine::Touch oldTouch1, oldTouch2;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace client
