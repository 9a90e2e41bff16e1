/*
 * Drives a text countdown from the server clock. SetData fixes an end time and paints at once;
 * Update then spends frame time in one-second steps, and each step has UpdateText work out the
 * remainder afresh from the clock. Frame time therefore decides when the text is refreshed, not
 * what it says.
 */
#include "ui/panels/TimeCountDownLabel.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "foundation/events/ServerClock.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
// These are compared with m_format as keys and never handed to fmt, which has its own patterns
// below.
constexpr const char* kHms = "{0:D2}:{1:D2}:{2:D2}";
constexpr const char* kTwo = "{0:D2}:{1:D2}";
constexpr float kInterval = 1.0f;
}  // namespace

void TimeCountDownLabel::SetData(engine::UILabel* label, float seconds, std::string format,
                                 std::string notificationName, Callback func, engine::Value args) {
    m_label = engine::Ref<engine::UILabel>(label);
    // The fraction is dropped: 90.9 seconds ends 90 after the current server time.
    m_endTime = ServerClock::GetServerTime() + static_cast<std::int32_t>(std::trunc(seconds));
    m_format = std::move(format);
    m_notificationName = std::move(notificationName);
    m_func = std::move(func);
    m_args = std::move(args);
    running_ = true;
    sinceUpdate_ = 0;
    // A duration that truncates to 0 or less finishes here, so the callback can run before SetData
    // returns.
    UpdateText();
}

void TimeCountDownLabel::Update() {
    if (!running_) return;
    sinceUpdate_ += engine::Time::deltaTime();
    // A frame of 2.5 seconds gives two updates and carries 0.5 over; running_ is tested again
    // because UpdateText may stop the clock.
    while (running_ && sinceUpdate_ >= kInterval) {
        sinceUpdate_ -= kInterval;
        UpdateText();
    }
}

void TimeCountDownLabel::UpdateText() {
    try {
        std::int32_t remaining = m_endTime - ServerClock::GetServerTime();
        if (remaining <= 0) {
            running_ = false;
            remaining = 0;
            if (m_func) {
                // Forgotten first: the callback may set a new clock.
                Callback func = std::move(m_func);
                // A moved-from std::function has an unspecified state, so it is emptied
                // explicitly.
                m_func = nullptr;
                func(engine::ValueList{engine::Value(m_notificationName), m_args});
            }
        }
        engine::UILabel* label = m_label.Get();
        std::string text;
        if (m_format == kHms) {
            text = fmt::format("{:02}:{:02}:{:02}", remaining / 3600, remaining % 3600 / 60, remaining % 60);
        } else if (m_format == kTwo) {
            // 3725 seconds shows "01:02" (hours and minutes), 125 shows "02:05" (minutes and
            // seconds).
            text = remaining >= 3600 ? fmt::format("{:02}:{:02}", remaining / 3600, remaining % 3600 / 60)
                                     : fmt::format("{:02}:{:02}", remaining / 60, remaining % 60);
        } else {
            return;
        }
        if (label) label->text = text;
    } catch (const std::exception& e) {
        // An exception from the callback ends here too; running_ is already false, so it is not
        // tried again.
        GameLogger::LogError(std::string("TimeCountDownLabel.UpdateText: ") + e.what());
    }
}

void TimeCountDownLabel::RegisterType() {
    engine::ComponentRegistry::Register<TimeCountDownLabel>(
        "TimeCountDownLabel", [](engine::FieldList<TimeCountDownLabel>& f) {
            f.Field("m_label", &TimeCountDownLabel::m_label).Field("m_format", &TimeCountDownLabel::m_format);
        });
}

}  // namespace client
