/*
 * Reads the built-in publishing notice once into a static JSON object and shows it on a label.
 * Start triggers the read if nothing is held yet, then joins the rule text and the publishing
 * text. The object is shared by all instances, so later ones reuse it, while a failed read is
 * tried again by the next Start.
 */
#include "ui/screens/PublishInfoHelper.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/PackedRes.h"

namespace client {

std::optional<nlohmann::json> PublishInfoHelper::s_infoJd;

void PublishInfoHelper::ReadInfoJson() {
    std::optional<std::string> text = PackedRes::LoadText(kResourceName);
    if (!text) {
        GameLogger::LogError(std::string("PublishInfoHelper: no built-in ") + kResourceName);
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        GameLogger::LogError(std::string("PublishInfoHelper: ") + kResourceName + " is not a JSON object");
        return;
    }
    // Assigned only after both checks, so a failed reread keeps the earlier object.
    s_infoJd = std::move(j);
}

namespace {
// Follows the keys down nested objects. With {"info", "velquostar"}, a string found directly under
// "info" gives empty text, since it cannot be descended into.
std::string TextAt(const nlohmann::json* j, std::initializer_list<const char*> path) {
    for (const char* key : path) {
        if (!j || !j->is_object() || !j->contains(key)) return {};
        j = &(*j)[key];
    }
    return j && j->is_string() ? j->get<std::string>() : std::string();
}
}  // namespace

std::string PublishInfoHelper::GetPublishText() {
    return TextAt(s_infoJd ? &*s_infoJd : nullptr, {"info", "velquostar"});
}

std::string PublishInfoHelper::GetRuleText() {
    return TextAt(s_infoJd ? &*s_infoJd : nullptr, {"rule"});
}

void PublishInfoHelper::Start() {
    if (!s_infoJd) ReadInfoJson();
    auto* label = sceneObject()->GetComponent<engine::UILabel>();
    if (!label) {
        GameLogger::LogError("PublishInfoHelper: " + sceneObject()->name() + " has no label");
        return;
    }
    label->text = GetRuleText() + GetPublishText();
}

void PublishInfoHelper::RegisterType() {
    engine::ComponentRegistry::Register<PublishInfoHelper>("PublishInfoHelper");
}

}  // namespace client
