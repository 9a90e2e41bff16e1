#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class UIInput;
class UILabel;
class UIToggle;
}  // namespace engine

namespace client {

// Small native services offered to the scripts as the global class
// "CommonTransfer".
class CommonTransfer {
public:
    // Appends a change callback to the input's list (the others stay).
    static void AddInputOnChangeEvent(engine::UIInput* input, std::function<void()> callback);
    // Makes the callback the toggle's only change callback.
    static void SetToggleOnChangeEvent(engine::UIToggle* toggle, std::function<void()> callback);
    // Whether bit (bit mod 64) of the value is set.
    static bool CheckBitSiteValue(std::int64_t value, std::int32_t bit);
    // The value with bit (bit mod 32) set (on) or cleared (off); the other
    // bits stay.
    static std::int32_t UpdateBitSiteValue(std::int32_t value, std::int32_t bit, bool on);
    // The object-template id of the monster's row; 0 (logged) without a row.
    static std::int32_t GetArcadeMonsterTemplateId(std::int32_t monsterId);
    static void ShowAddScore(const engine::Vector3& worldPos, std::int32_t score, bool isSelf,
                             std::int32_t number);
    // Whether the UI root ("UI Root (2D)", else "UI Root") has the child
    // "Test IPhoneXCamera(Clone)".
    static bool IsEnableTestIPhoneX();
    // The printed size of the text with the label's font, as the toolkit's
    // text measurer gives it with its current settings.
    static engine::Vector2 GetLabelSize(const std::string& text, const engine::UILabel* label);
    // Opens the game's social page (setting "script.fansGroupUrl"): first in
    // the social app, through its link for opening a web page; when the app
    // does not open it, the page itself through the platform SDK's link opener.
    static void OpenFansGroupWeb();
    // The social app's link that opens the page inside the app.
    static std::string FansGroupAppLink(const std::string& pageUrl);
    // Scrolls the object's scroll view to its far end (bottom right).
    static void SetUIScrollViewLast(engine::SceneObject* obj);
};

}  // namespace client
