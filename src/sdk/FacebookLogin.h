#pragma once

#include <optional>
#include <string>

namespace client {

// The Facebook login wrapper. Here: the deferred app link that the install
// came from, kept once per installation under the preference "install_ref".
class FacebookLogin {
public:
    static constexpr const char* kInstallRefKey = "install_ref";

    static FacebookLogin& instance();

    // The app's own link scheme (without "://").
    void SetAppUrlScheme(std::string scheme) { scheme_ = std::move(scheme); }
    const std::string& appUrlScheme() const { return scheme_; }

    // The SDK's answer to the deferred app link query: the target link, or
    // none. Keeps the text after "<scheme>://" and stores it under
    // "install_ref" when that key is absent and the text is not empty.
    void OnDeferredAppLink(const std::optional<std::string>& targetUrl);
    // The text after the scheme of the last link received, or none.
    const std::optional<std::string>& deferredLink() const { return deferredLink_; }

private:
    std::string scheme_;
    std::optional<std::string> deferredLink_;
};

}  // namespace client
