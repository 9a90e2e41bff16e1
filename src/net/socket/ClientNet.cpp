#include "net/socket/ClientNet.h"

#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"
#include "net/sproto/SpObject.h"

namespace client {

namespace {
engine::Ref<ClientNet> s_instance;
}

ClientNet::ClientNet() {
    if (s_instance) {
        GameLogger::LogError("clientNet ctor error.");
        return;
    }
    isInstance_ = true;
    s_instance = engine::Ref<ClientNet>(this);
}

ClientNet::~ClientNet() {
    if (isInstance_ && s_instance.Get() == this) s_instance.Reset();
}

void ClientNet::Initialize() {
    auto* go = engine::SceneObject::Create(kObjectName);
    go->AddComponent<ClientNet>();
}

ClientNet* ClientNet::instance() {
    return s_instance.Get();
}

void ClientNet::Send(const std::string& protoName, std::shared_ptr<SpObject> value) {
    pending_.push_back(protoName);
}

void ClientNet::OnDestroy() {
    if (isInstance_ && s_instance.Get() == this) s_instance.Reset();
}

}  // namespace client
