/*
 * Records outgoing fish-net requests by standing in as FireNetCache's sender. Each request is
 * packed by one SpRpc and decoded by a second one, and the decoded result is what gets stored and
 * later filtered by Named. The free functions then pull plain integers out of the decoded objects
 * for comparison.
 */
#include "support/CapturedSends.h"

#include <gtest/gtest.h>

#include "combat/hit/FireNetCache.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpRpc.h"
#include "net/sproto/SpStream.h"

namespace testsupport {

using client::SpObject;

CapturedSends::CapturedSends()
    : client_(
          client::SpRpc::Create(client::GameSchemas::ServerToClient(), client::GameSchemas::kPackageType)),
      rpc_(client::SpRpc::Create(client::GameSchemas::ClientToServer(), client::GameSchemas::kPackageType)) {
    // Packed as the client packs its requests, read as the server reads them.
    client_->Attach(client::GameSchemas::ClientToServer());
    // The sender is shared by the whole process and holds this object's address, so the destructor
    // has to clear it.
    client::FireNetCache::SetSender([this](const std::string& name, const client::SpObjectPtr& value) {
        auto packed = client_->PackRequest(name, value.get(), 0);
        // The packed data begins at Offset within its buffer, not at the buffer's start.
        std::vector<uint8_t> bytes(packed->Buffer() + packed->Offset(),
                                   packed->Buffer() + packed->Offset() + packed->Length());
        auto result = rpc_->DispatchNative(client::SpStream::FromBytes(bytes));
        // A failed ASSERT returns from the lambda, so a request that does not decode fails the
        // test and is not stored.
        ASSERT_TRUE(result && result->Protocol) << name << " does not decode";
        sent_.push_back({result->Protocol->Name, result->Data});
    });
}

CapturedSends::~CapturedSends() {
    client::FireNetCache::SetSender(nullptr);
}

std::vector<CapturedSends::Request> CapturedSends::Named(const std::string& name) const {
    std::vector<Request> out;
    for (const Request& r : sent_)
        if (r.name == name) out.push_back(r);
    return out;
}

std::vector<long long> Ints(const SpObject* value, const char* field) {
    std::vector<long long> out;
    // A null value, a missing field and a field that is not an array all give an empty result.
    const SpObject* list = value ? value->Find(field) : nullptr;
    if (!list || !list->IsArray()) return out;
    for (const auto& e : *list->AsList()) out.push_back(e->AsLong());
    return out;
}

std::vector<long long> VictimTags(const SpObject* fishNet) {
    std::vector<long long> out;
    for (const auto& v : SpObject::GetObjectList(fishNet, "victims"))
        out.push_back(SpObject::GetLong(v, "tag_id"));
    return out;
}

}  // namespace testsupport
