#include "sdk/bridge/SdkCallbackManager.h"

#include <map>

#include "foundation/log/GameLogger.h"

namespace client::OrbSdk {

namespace {

std::map<std::int32_t, CallbackList>& Lists() {
    static std::map<std::int32_t, CallbackList> lists;
    return lists;
}

CallbackList* Find(std::int32_t funcId) {
    auto it = Lists().find(funcId);
    return it == Lists().end() ? nullptr : &it->second;
}

std::string Shown(const std::string* text) {
    return text ? MaskSecrets(*text) : std::string("<null>");
}

// The 32-bit id under the key: nothing when absent (`present` false), none
// with an error line when it is no 32-bit integer.
std::optional<std::int32_t> ReadId(const SdkJsonTable& table, const char* key, bool& present,
                                   const std::string& shown) {
    auto it = table.find(key);
    present = it != table.end();
    if (!present) return 0;
    if (!it->second.IsInt32()) {
        GameLogger::LogError(std::string("OrbSdk.CallbackManager ") + key + " is not a 32-bit integer msg:" + shown);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(it->second.AsLong());
}

}  // namespace

void CallbackList::Call(std::int32_t c, const SdkJsonTable& table) {
    const std::vector<Item> now = items;
    for (const Item& item : now) {
        const std::int32_t k = item.cbid;
        if (!(k == 0 || c == -1 || k == c)) continue;
        try {
            item.callback.fn(table);
        } catch (const std::exception& e) {
            GameLogger::LogException(e);
        }
    }
    if (c == 0) return;
    for (size_t i = items.size(); i-- > 0;) {
        const std::int32_t k = items[i].cbid;
        if (k != 0 && (k == c || c == -1 || k == -1)) items.erase(items.begin() + static_cast<long>(i));
    }
}

std::int32_t SdkCallbackManager::RegisterOnce(SdkFuncId funcId, SdkCallback callback) {
    if (!callback) return kNoCallback;
    CallbackList& list = Lists()[static_cast<std::int32_t>(funcId)];
    ++list.counter;
    list.items.push_back({list.counter, std::move(callback)});
    return list.counter;
}

void SdkCallbackManager::RegisterPermanent(SdkFuncId funcId, SdkCallback callback) {
    if (!callback) return;
    Lists()[static_cast<std::int32_t>(funcId)].items.push_back({0, std::move(callback)});
}

std::int32_t SdkCallbackManager::RegisterAny(SdkFuncId funcId, SdkCallback callback) {
    if (!callback) return kNoCallback;
    Lists()[static_cast<std::int32_t>(funcId)].items.push_back({-1, std::move(callback)});
    return kAnyRegistered;
}

void SdkCallbackManager::RemoveByCbid(SdkFuncId funcId, std::int32_t cbid) {
    CallbackList* list = Find(static_cast<std::int32_t>(funcId));
    if (!list || cbid == 0) return;
    std::erase_if(list->items, [cbid](const CallbackList::Item& i) { return i.cbid == cbid; });
}

void SdkCallbackManager::Remove(SdkFuncId funcId, const SdkCallback& callback) {
    CallbackList* list = Find(static_cast<std::int32_t>(funcId));
    if (!list || !callback) return;
    std::erase_if(list->items, [&](const CallbackList::Item& i) { return i.callback.SameAs(callback); });
}

void SdkCallbackManager::HandleOnMsg(const std::string* text) {
    const std::string shown = Shown(text);
    GameLogger::Log("HandleOnMsg:msg=" + shown);
    std::optional<SdkJsonValue> decoded = text ? DecodeSdkJson(*text) : std::nullopt;
    const SdkJsonTable* table = decoded ? decoded->AsTable() : nullptr;
    if (!table) {
        GameLogger::LogError("OrbSdk.CallbackManager Decode Json Fail msg:" + shown);
        return;
    }
    bool present = false;
    const auto funcId = ReadId(*table, "orbsdkfuncid", present, shown);
    if (!present) {
        GameLogger::LogError("OrbSdk.CallbackManager Json Had NOT orbsdkfuncid msg:" + shown);
        return;
    }
    if (!funcId) return;
    const auto cbid = ReadId(*table, "orbsdkcbid", present, shown);
    if (!cbid) return;
    GameLogger::Log("bef CallFunc:msg=" + std::to_string(*funcId) + " cbid:" + std::to_string(*cbid));
    CallbackList* list = Find(*funcId);
    if (!list) {
        GameLogger::Log("OrbSdk call c# func FAIL: not found funcid" + std::to_string(*funcId));
        return;
    }
    list->Call(*cbid, *table);
}

std::vector<std::int32_t> SdkCallbackManager::Cbids(SdkFuncId funcId) {
    std::vector<std::int32_t> out;
    if (CallbackList* list = Find(static_cast<std::int32_t>(funcId)))
        for (const auto& i : list->items) out.push_back(i.cbid);
    return out;
}

void SdkCallbackManager::ResetForTest() {
    Lists().clear();
}

}  // namespace client::OrbSdk
