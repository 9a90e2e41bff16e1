/*
 * Each frame a value that runs from 0 to 1 and back blends the two end colours, and a second blend
 * built on the first gives the other body colour. Both go to the material that Start took from the
 * renderer.
 */
#include "fish/controllers/BianSeFishBehaior.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "foundation/log/GameLogger.h"

namespace client {

void BianSeFishBehaior::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (renderer && !renderer->sharedMaterials().empty()) material_ = renderer->sharedMaterials()[0];
    if (!material_) GameLogger::LogError("Error！获取变色鲨鱼的材质失败！--KD");
}

void BianSeFishBehaior::OnEnable() {
    // A fish that is enabled again starts its swing anew at m_a1.
    m_t1 = 0;
    m_t2 = 0;
}

void BianSeFishBehaior::Update() {
    m_t1 += engine::Time::deltaTime();
    const float t = engine::Mathf::PingPong(m_t1, 1);
    m_t2 = t;
    m_fina1 = engine::Color::Lerp(m_a1, m_a2, t);
    // This works out as m_a1 plus t(1 - t) of the way to m_a2: 0 at both ends and a quarter at t =
    // 0.5.
    m_fina2 = engine::Color::Lerp(m_fina1, m_a1, t);
    if (!material_) return;
    material_->SetColor("_bodycolor", m_fina1);
    material_->SetColor("_bodycolor2", m_fina2);
}

void BianSeFishBehaior::RegisterType() {
    engine::ComponentRegistry::Register<BianSeFishBehaior>(
        "BianSeFishBehaior", [](engine::FieldList<BianSeFishBehaior>& f) {
            f.Field("m_a1", &BianSeFishBehaior::m_a1)
                .Field("m_a2", &BianSeFishBehaior::m_a2)
                .Field("m_a3", &BianSeFishBehaior::m_a3)
                .Field("m_fina1", &BianSeFishBehaior::m_fina1)
                .Field("m_fina2", &BianSeFishBehaior::m_fina2);
        });
}

}  // namespace client
