#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace client {

// The colour cycle of the colour-changing fish: its body colours swing
// between m_a1 and m_a2 and back every 2 s, on the shared material of the
// object's renderer, so every fish drawn with that material changes with it.
// Template type name "BianSeFishBehaior" with the colour fields below.
class BianSeFishBehaior : public engine::Behaviour {
public:
    engine::Color m_a1{1, 56.0f / 255, 56.0f / 255, 0};
    engine::Color m_a2{38.0f / 255, 1, 9.0f / 255, 0};
    engine::Color m_a3{247.0f / 255, 118.0f / 255, 1, 0};  // not used
    engine::Color m_fina1{0, 171.0f / 255, 1, 0};
    engine::Color m_fina2{1, 227.0f / 255, 0, 0};
    float m_t1 = 0;
    float m_t2 = 0;

    engine::Material* material() const { return material_.get(); }
    static void RegisterType();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> material_;
};

}  // namespace client
