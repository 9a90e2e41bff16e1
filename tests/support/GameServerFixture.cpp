/*
 * Runs a game server whose key the client's settings already match. One key pair serves the whole
 * process, and the constructor writes its wrapped public half to the settings before building the
 * server from the private half.
 */
#include "support/GameServerFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/SecureRandom.h"
#include "net/socket/ProtoEncrypt.h"

namespace testsupport {

const engine::RsaKeyPair& GameServerFixture::Key() {
    static engine::RsaKeyPair key = engine::RsaKeyPair::Generate(2048);
    return key;
}

void GameServerFixture::ApplyClientSettings() {
    // Drawn once per process. The wrapped key can be opened with these same bytes alone, so both
    // settings are written together.
    static const engine::Bytes unwrap = engine::SecureRandomBytes(8);
    engine::Bytes wrapped =
        client::ProtoEncrypt::WrapServerKey(Key().PublicKey().ToSubjectPublicKeyInfoDer(), unwrap);
    engine::Settings::SetValue(client::ProtoEncrypt::kServerKeySetting, engine::Base64Encode(wrapped));
    engine::Settings::SetValue(client::ProtoEncrypt::kUnwrapKeySetting, engine::Base64Encode(unwrap));
}

GameServerFixture::GameServerFixture(bool encrypt) {
    ApplyClientSettings();
    server_ = std::make_unique<gameserver::GameServer>(
        engine::RsaKeyPair::FromPrivateKeyDer(Key().PrivateKeyDer()), encrypt);
}

GameServerFixture::~GameServerFixture() {
    server_->Stop();
}

}  // namespace testsupport
