#include "engine/script/LuaState.h"
#include "startup/lua/LuaBindings.h"
#include "startup/lua/Util.h"

namespace client {

void RegisterUtilLua(engine::LuaState& state) {
    engine::LuaClass<Util>(state, "LuaFramework.Util")
        .Static("Int", &Util::Int)
        .Static("Long", &Util::Long)
        .Static("ULong", &Util::ULong)
        .Static("Float", &Util::Float)
        .Static("GetIntByEnum", [](double v) { return Util::Int(v); })
        .Static("EnumToInt", [](double v) { return Util::Int(v); })
        .Static("Random", [](double a, double b) { return Util::Random(a, b); })
        .Static("GetTime", &Util::GetTime)
        .Static("Uid", &Util::Uid)
        .Static("SperateIntToNumbers", &Util::SperateIntToNumbers)
        .Static("FormatNumberStringWithComma",
                [](std::int64_t v) { return Util::FormatNumberStringWithComma(v); })
        .Static("FormatNumberStringWithComma",
                [](std::int64_t v, std::string sep) { return Util::FormatNumberStringWithComma(v, sep); })
        .Static("CheckEnvironment", &Util::CheckEnvironment)
        .Static("WriteLuaCfgFile", &Util::WriteLuaCfgFile);
}

}  // namespace client
