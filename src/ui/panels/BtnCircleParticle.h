#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace client {

// Two particles that run around the edge of a button (a rectangle of
// m_size with its corners cut by 8 units), on opposite sides, a lap every
// 3 s without end.
class BtnCircleParticle : public engine::Behaviour {
public:
    static constexpr float kCorner = 8;
    static constexpr float kLapSeconds = 3;
    static constexpr int kRenderQueue = 2000;

    // Registers "BtnCircleParticle" with "m_size" and "m_particleId".
    static void RegisterType();
    // Adds the component to the host and plays the particle twice on it;
    // the first two arguments are not used.
    static BtnCircleParticle* Create(engine::SceneObject* object, const engine::Vector3& position,
                                     const engine::Vector3& size, std::int32_t particleId,
                                     engine::SceneObject* host);
    void Init(const engine::Vector2& size, engine::SceneObject* first, engine::SceneObject* second);
    void RunAlongEdge(engine::SceneObject* particle);

    engine::Vector2 m_size{100, 50};
    std::int32_t m_particleId = 0;
    std::int32_t seq = 0;
    engine::Ref<engine::SceneObject> m_particleGo1;
    engine::Ref<engine::SceneObject> m_particleGo2;

protected:
    void Start() override;
};

}  // namespace client
