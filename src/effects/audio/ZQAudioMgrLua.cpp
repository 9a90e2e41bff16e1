/*
 * Gives scripts access to the audio manager and the volume manager under the "ZQSystem." prefix.
 * Each class has an "instance" property that returns a pointer to the C++ singleton, so scripts
 * and C++ code work on the same channels, clips and settings. The bound names,
 * "PlaySoundRandomVolue" and "RecordSoudVol" among them, are the exact spellings scripts must use.
 */
#include "effects/audio/ZQAudioMgr.h"
#include "effects/audio/ZQAudioVolumeMgr.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

using ZQSystem::ZQAudioMgr;
using ZQSystem::ZQAudioVolumeMgr;

// The scripts play their sounds and music, and set the volumes and the
// vibration switch, through the same managers.
void RegisterZQAudioMgrLua(engine::LuaState& state) {
    // EnableVibrate is bound through lambdas because it is overloaded as getter and setter, so its
    // bare address would be ambiguous. Assigning this property changes the switch for the running
    // game only; SetEnableVibrate also stores it.
    engine::LuaClass<ZQAudioMgr>(state, "ZQSystem.ZQAudioMgr")
        .StaticProperty("instance", [] { return &ZQAudioMgr::instance(); })
        .Constant("ENABLE_MOBILE_VIBRATE", std::string(ZQAudioMgr::ENABLE_MOBILE_VIBRATE))
        .Method("Init", &ZQAudioMgr::Init)
        .Method("PlaySound", &ZQAudioMgr::PlaySound)
        .Method("PlaySoundRandomVolue", &ZQAudioMgr::PlaySoundRandomVolue)
        .Method("PlaySoundOnlyOne", &ZQAudioMgr::PlaySoundOnlyOne)
        .Method("PlaySoundWithParam", &ZQAudioMgr::PlaySoundWithParam)
        .Method("PlaySoundEx", &ZQAudioMgr::PlaySoundEx)
        .Method("PlayMusic", &ZQAudioMgr::PlayMusic)
        .Method("StopSound", &ZQAudioMgr::StopSound)
        .Method("PauseSound", &ZQAudioMgr::PauseSound)
        .Method("StopAll", &ZQAudioMgr::StopAll)
        .Method("UpdateSoundVol", &ZQAudioMgr::UpdateSoundVol)
        .Method("UpdateMusicVol", &ZQAudioMgr::UpdateMusicVol)
        .Method("GetEnableVibrate", &ZQAudioMgr::GetEnableVibrate)
        .Method("SetEnableVibrate", &ZQAudioMgr::SetEnableVibrate)
        .Property(
            "EnableVibrate", [](const ZQAudioMgr& m) { return m.EnableVibrate(); },
            [](ZQAudioMgr& m, bool on) { m.EnableVibrate(on); });
    // Reading and assigning soundVol or musicVol goes through the manager's own getter and setter.
    // The two Record methods are bound as separate calls for scripts to make.
    engine::LuaClass<ZQAudioVolumeMgr>(state, "ZQSystem.ZQAudioVolumeMgr")
        .StaticProperty("instance", [] { return &ZQAudioVolumeMgr::instance(); })
        .Method("Init", &ZQAudioVolumeMgr::Init)
        .Property("soundVol", &ZQAudioVolumeMgr::soundVol, &ZQAudioVolumeMgr::SetSoundVol)
        .Property("musicVol", &ZQAudioVolumeMgr::musicVol, &ZQAudioVolumeMgr::SetMusicVol)
        .Method("RecordSoudVol", &ZQAudioVolumeMgr::RecordSoudVol)
        .Method("RecordMusicVol", &ZQAudioVolumeMgr::RecordMusicVol);
}

}  // namespace client
