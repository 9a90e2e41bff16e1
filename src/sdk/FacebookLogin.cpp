#include "sdk/FacebookLogin.h"

#include "engine/core/Prefs.h"
#include "foundation/log/GameLogger.h"

namespace client {

FacebookLogin& FacebookLogin::instance() {
    static FacebookLogin s;
    return s;
}

void FacebookLogin::OnDeferredAppLink(const std::optional<std::string>& targetUrl) {
    GameLogger::Log("AppLinkResult: " + targetUrl.value_or(""));
    if (!targetUrl || targetUrl->empty() || scheme_.empty()) return;
    const std::string prefix = scheme_ + "://";
    if (targetUrl->compare(0, prefix.size(), prefix) != 0) return;
    deferredLink_ = targetUrl->substr(prefix.size());
    if (engine::Prefs::HasKey(kInstallRefKey) || deferredLink_->empty()) return;
    engine::Prefs::SetString(kInstallRefKey, *deferredLink_);
    engine::Prefs::Save();
}

}  // namespace client
