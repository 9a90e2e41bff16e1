/*
 * Lists the sphere's centre and radius with the component registry, so that data can fill them by
 * name.
 */
#include "engine/render/SphereCollider.h"

#include "engine/assets/ComponentFields.h"

namespace engine {

void SphereCollider::RegisterType() {
    ComponentRegistry::Register<SphereCollider>("SphereCollider", [](FieldList<SphereCollider>& f) {
        f.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
    });
}

}  // namespace engine
