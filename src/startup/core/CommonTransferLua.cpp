#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "startup/core/CommonTransfer.h"

namespace client {

void RegisterCommonTransferLua(engine::LuaState& state) {
    engine::LuaClass<CommonTransfer>(state, "CommonTransfer")
        .Static("CheckBitSiteValue", &CommonTransfer::CheckBitSiteValue)
        .Static("UpdateBitSiteValue", &CommonTransfer::UpdateBitSiteValue)
        .Static("GetArcadeMonsterTemplateId", &CommonTransfer::GetArcadeMonsterTemplateId)
        .Static("ShowAddScore", &CommonTransfer::ShowAddScore)
        .Static("IsEnableTestIPhoneX", &CommonTransfer::IsEnableTestIPhoneX)
        .Static("OpenFansGroupWeb", &CommonTransfer::OpenFansGroupWeb);
}

}  // namespace client
