// Feeds arbitrary text to the Java side's message handling: the decoder,
// the masking of secrets for the log, and the callback registry's dispatch
// (a registration of every kind on the function id the text may name).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sdk/bridge/SdkCallbackManager.h"
#include "sdk/bridge/SdkJson.h"

using namespace client::OrbSdk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto decoded = DecodeSdkJson(text);
    if (decoded) (void)decoded->AsText();
    const std::string masked = MaskSecrets(text);
    // Masking never lengthens a text without a secret-named key.
    if (masked.find("***") == std::string::npos && masked != text) std::abort();
    SdkCallbackManager::ResetForTest();
    auto cb = SdkCallback([](const SdkJsonTable& t) {
        if (!t.count("orbsdkfuncid")) std::abort();
    });
    SdkCallbackManager::RegisterPermanent(SdkFuncId::CheckPermission, cb);
    SdkCallbackManager::RegisterOnce(SdkFuncId::CheckPermission, cb);
    SdkCallbackManager::RegisterAny(SdkFuncId::CheckPermission, cb);
    SdkCallbackManager::HandleOnMsg(text);
    return 0;
}
