#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

// The sky a camera clears to when its clear flags say Skybox.
class Skybox : public Behaviour {
public:
    std::shared_ptr<Material> material;
};

}  // namespace engine
