#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"

namespace engine {
class UILabel;
}

namespace client {

// A label that counts down to a server time, rewritten every second in
// "{0:D2}:{1:D2}:{2:D2}" (hours, minutes, seconds) or "{0:D2}:{1:D2}" (hours
// and minutes from an hour up, else minutes and seconds); other formats
// leave the label alone. At 0 the callback runs once with
// [notification name, argument] and the clock stops. Template type name
// "TimeCountDownLabel".
class TimeCountDownLabel : public engine::Behaviour {
public:
    static void RegisterType();

    using Callback = std::function<void(const engine::ValueList&)>;

    engine::Ref<engine::UILabel> m_label;
    std::int32_t m_endTime = 0;
    std::string m_format;
    std::string m_notificationName;
    Callback m_func;
    engine::Value m_args;

    void SetData(engine::UILabel* label, float seconds, std::string format, std::string notificationName,
                 Callback func, engine::Value args);
    void UpdateText();

    bool running() const { return running_; }

protected:
    void Update() override;

private:
    bool running_ = false;
    float sinceUpdate_ = 0;
};

}  // namespace client
