// Enciphered script bundles as the hot update will install them, through
// the script loader: the bytes are opened as a bundle (as they are and
// after deciphering with the bundle password), the bundle is the loader's
// one source, and every script it holds is found, deciphered with the
// script key and compiled (as text only; nothing is run).
#include <nlohmann/json.hpp>
#include <cstdint>
#include <lua.hpp>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Settings.h"
#include "engine/script/ScriptLoader.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EncodingUtil.h"

namespace {

// The seeds were made with these values.
const char kBundlePassword[] = "testBundlePassword0123";

void LoadAll(engine::Bytes bytes, lua_State* L) {
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes));
    if (!bundle) return;
    engine::ScriptLoader loader;
    loader.AddSource([&](const std::string& path) -> std::optional<std::string> {
        auto entry = bundle->ReadEntry(path);
        if (!entry) return std::nullopt;
        return std::string(entry->begin(), entry->end());
    });
    const std::string root(engine::ScriptLoader::kRoot);
    for (const std::string& path : bundle->GetAllAssetNames()) {
        if (path.rfind(root, 0) != 0 || path.size() < root.size() + 6) continue;
        std::string name = path.substr(root.size(), path.size() - root.size() - 6);  // without ".bytes"
        auto code = loader.LoadScript(name);
        loader.LoadText(name);
        if (!code) continue;
        // A chunk or an error message: either way one value to drop.
        luaL_loadbufferx(L, code->data(), code->size(), name.c_str(), "t");
        lua_pop(L, 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    client::GameLogger::s_logToggleArr.fill(false);
    engine::Settings::SetValue("resources.LuaSecretKey", "testScriptKey0123456789");
    engine::Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
    engine::Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static lua_State* L = luaL_newstate();
    engine::Bytes bytes(data, data + size);
    LoadAll(bytes, L);
    try {
        LoadAll(client::EncodingUtil::Decrypt(bytes, kBundlePassword), L);
    } catch (const std::exception&) {
    }
    lua_settop(L, 0);
    lua_gc(L, LUA_GCCOLLECT, 0);
    return 0;
}
