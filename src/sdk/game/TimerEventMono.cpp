#include "sdk/game/TimerEventMono.h"

#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"

namespace client {

void TimerEventMono::RegisterType() {
    engine::ComponentRegistry::Register<TimerEventMono>("TimerEventMono", [](engine::FieldList<TimerEventMono>& f) {
        f.Field("mTimeCal", &TimerEventMono::mTimeCal);
        f.Field("mLabel", &TimerEventMono::mLabel);
    });
}

void TimerEventMono::Update() {
    mTimeCal -= engine::Time::unscaledDeltaTime();
    if (auto* label = mLabel.Get())
        label->text = I18NS::FormatStr(10337, {static_cast<std::int32_t>(std::ceil(mTimeCal))});
    if (mTimeCal > 0) return;
    EventDispatcher::instance().DispatchEvent("OverSeaShareCallBack");
    if (mGuiMouseClick) mGuiMouseClick(sceneObject());
    engine::Destroy(this);
}

void TimerEventMono::Cancel() {
    mLabel = nullptr;
    mTimeCal = 0;
    engine::Destroy(this);
}

}  // namespace client
