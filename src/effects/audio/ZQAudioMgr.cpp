/*
 * Turns requests by clip name into playback on pooled channels. A play request gets its clip from
 * the cache, asks the channel pool for a unit and lets that unit do the playing, fading and
 * volume; if the clip or the unit is missing, nothing is played. Stop and pause requests go the
 * other way, comparing each sound channel's current clip with the cached one. Init must come
 * first, since without the table no clip is found and without the channels no unit is.
 */
#include "effects/audio/ZQAudioMgr.h"

#include "effects/audio/ZQAudioCfg.h"
#include "effects/audio/ZQAudioVolumeMgr.h"
#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"

namespace client::ZQSystem {

ZQAudioMgr& ZQAudioMgr::instance() {
    static ZQAudioMgr s;
    return s;
}

void ZQAudioMgr::Init() {
    // The table comes first because clips are found through its rows.
    ZQAudioCfg::instance().Load();
    channels_.Build();
    ZQAudioVolumeMgr::instance().Init();
    EventDispatcher::instance().Regist(std::string(GameEventNames::RELOGIN),
                                       MyEventHandler::Bind(this, &ZQAudioMgr::OnRelogin));
    enableVibrate_ = GetEnableVibrate();
}

void ZQAudioMgr::OnRelogin(const engine::ValueList&) {
    StopAll();
}

bool ZQAudioMgr::PlayOnFreeSound(const std::string& name, bool loop, bool fadeIn, bool randomVolume) {
    // The clip is fetched before a channel is sought, so a request dropped for want of a channel
    // still leaves its clip cached for the next one.
    auto clip = clips_.GetAudioClip(name);
    if (!clip) return false;
    ZQAudioUnit* unit = channels_.GetFreeSoundUnit();
    if (!unit) return false;
    unit->Play(clip, loop, fadeIn, randomVolume);
    return true;
}

void ZQAudioMgr::PlaySound(const std::string& name) {
    PlayOnFreeSound(name, false, false, false);
}

void ZQAudioMgr::PlaySoundRandomVolue(const std::string& name) {
    PlayOnFreeSound(name, false, false, true);
}

void ZQAudioMgr::PlaySoundOnlyOne(const std::string& name) {
    auto clip = clips_.GetAudioClip(name);
    if (!clip) return;
    // No unit means either that the clip is already playing or that no channel is idle; both end
    // without a sound.
    if (ZQAudioUnit* unit = channels_.GetOnlyOneSoundUnit(name)) unit->Play(clip, false, false, false);
}

void ZQAudioMgr::PlaySoundWithParam(const std::string& name, bool loop, bool fadeIn) {
    PlayOnFreeSound(name, loop, fadeIn, false);
}

float ZQAudioMgr::PlaySoundEx(const std::string& name) {
    auto clip = clips_.GetAudioClip(name);
    if (!clip) return 0.0f;
    // The length is returned even when no channel was idle, so a result above 0 does not prove
    // that the sound plays.
    if (ZQAudioUnit* unit = channels_.GetFreeSoundUnit()) unit->Play(clip, false, false, false);
    return clip->length();
}

void ZQAudioMgr::PlayMusic(const std::string& name, bool loop, bool fadeIn, bool pauseOthers) {
    // The row is needed here for its channel number. Returning at once for an unknown name also
    // keeps the cache from logging the same line again.
    const ZQAudioCfgItem* row = ZQAudioCfg::instance().GetItem(name);
    if (!row) {
        GameLogger::LogYellow("null == audioCfg, name: " + name);
        return;
    }
    auto clip = clips_.GetAudioClip(name);
    if (!clip) return;
    // The channel first, so that pausing the others spares it even when the
    // row names no channel of its own.
    ZQAudioUnit* unit = channels_.GetMusicUnit(row->channel);
    if (!unit) return;
    // The others fade out while the new track is already starting, so the two overlap for the
    // length of the fade.
    if (pauseOthers)
        for (int i = 0; i < ZQAudioChannelMgr::MUSIC_CHANNEL_COUNT; ++i)
            if (ZQAudioUnit* other = channels_.music(i); other && other != unit) other->Pause(true);
    unit->Play(clip, loop, fadeIn, false);
    GameLogger::Log("ZQAudioMgr PlayMusic: " + clip->name() + " on " + unit->sceneObject()->name());
}

void ZQAudioMgr::StopSound(const std::string& name) {
    // Clips are compared by pointer, which works because the cache gives out one shared clip per
    // name.
    auto clip = clips_.Find(name);
    if (!clip) return;
    for (int i = 0; i < ZQAudioChannelMgr::SOUND_CHANNEL_COUNT; ++i)
        if (ZQAudioUnit* u = channels_.sound(i); u && u->GetCurrentClip() == clip && u->IsPlaying())
            u->Stop(false);
}

void ZQAudioMgr::PauseSound(const std::string& name) {
    auto clip = clips_.Find(name);
    if (!clip) return;
    // A paused channel counts as idle, so a later sound may take it over and replace the paused
    // clip.
    for (int i = 0; i < ZQAudioChannelMgr::SOUND_CHANNEL_COUNT; ++i)
        if (ZQAudioUnit* u = channels_.sound(i); u && u->GetCurrentClip() == clip && u->IsPlaying())
            u->Pause(false);
}

void ZQAudioMgr::StopAll() {
    // Stop without a fade also ends a fade that is still running, so no fade goes on after this.
    for (int i = 0; i < ZQAudioChannelMgr::SOUND_CHANNEL_COUNT; ++i)
        if (ZQAudioUnit* u = channels_.sound(i)) u->Stop(false);
    for (int i = 0; i < ZQAudioChannelMgr::MUSIC_CHANNEL_COUNT; ++i)
        if (ZQAudioUnit* u = channels_.music(i)) u->Stop(false);
}

void ZQAudioMgr::UpdateSoundVol() {
    // Each unit works its volume out again from its own base volume, which also undoes a random
    // nudge on a sound that is playing.
    for (int i = 0; i < ZQAudioChannelMgr::SOUND_CHANNEL_COUNT; ++i)
        if (ZQAudioUnit* u = channels_.sound(i)) u->ApplyVolume();
}

void ZQAudioMgr::UpdateMusicVol() {
    for (int i = 0; i < ZQAudioChannelMgr::MUSIC_CHANNEL_COUNT; ++i)
        if (ZQAudioUnit* u = channels_.music(i)) u->ApplyVolume();
}

bool ZQAudioMgr::GetEnableVibrate() const {
    // Any stored text that is not empty counts as on, not just the "TRUE" written by
    // SetEnableVibrate.
    return !GData::GetStr(ENABLE_MOBILE_VIBRATE, "").empty();
}

void ZQAudioMgr::SetEnableVibrate(bool on) {
    enableVibrate_ = on;
    GData::SetStr(ENABLE_MOBILE_VIBRATE, on ? "TRUE" : "");
}

}  // namespace client::ZQSystem
