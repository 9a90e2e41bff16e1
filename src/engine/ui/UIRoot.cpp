#include "engine/ui/UIRoot.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

void UIRoot::RegisterType() {
    ComponentRegistry::RegisterEnum<Scaling>({{"Flexible", Scaling::Flexible},
                                              {"Constrained", Scaling::Constrained},
                                              {"ConstrainedOnMobiles", Scaling::ConstrainedOnMobiles}});
    ComponentRegistry::Register<UIRoot>("UIRoot", [](FieldList<UIRoot>& f) {
        f.Field("manualWidth", &UIRoot::manualWidth)
            .Field("manualHeight", &UIRoot::manualHeight)
            .Field("scalingStyle", &UIRoot::scalingStyle);
    });
}

}  // namespace engine
