/*
 * Registers the box component under its type name, with the three fields that a template can set.
 */
#include "engine/render/BoxCollider.h"

#include "engine/assets/ComponentFields.h"

namespace engine {

void BoxCollider::RegisterType() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider", [](FieldList<BoxCollider>& f) {
        f.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size).Field("isTrigger", &BoxCollider::isTrigger);
    });
}

}  // namespace engine
