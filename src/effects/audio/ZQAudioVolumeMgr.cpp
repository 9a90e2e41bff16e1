/*
 * Loads the sound and music volumes from GData, holds them in memory and has ZQAudioMgr update its
 * channels on each change. Loaded and newly set values pass through the same clamp. Setting a
 * volume does not save it: that takes a Record call, which Init makes for both once the loaded
 * values are applied.
 */
#include "effects/audio/ZQAudioVolumeMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "effects/audio/ZQAudioMgr.h"
#include "foundation/config/GData.h"
#include "foundation/log/GameLogger.h"

namespace client::ZQSystem {

namespace {

float Clamp01(float v) {
    // NaN is caught first, because std::clamp compares false against it and would hand it back
    // unchanged.
    return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
}

float Read(GDataType key, const char* what) {
    const std::string text = GData::Get(key, "1");
    float v = 1.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to parse: "0.5" gives 0.5, while "0.5x" stops at the x and counts as full
    // volume.
    if (ec != std::errc() || end != text.data() + text.size()) {
        GameLogger::LogError(std::string("ZQAudioVolumeMgr: the stored ") + what + " \"" + text +
                             "\" is no number; full volume");
        return 1.0f;
    }
    return Clamp01(v);
}

// The shortest text that reads back as the same float.
std::string Text(float v) {
    return fmt::format("{}", v);
}

}  // namespace

ZQAudioVolumeMgr& ZQAudioVolumeMgr::instance() {
    static ZQAudioVolumeMgr s;
    return s;
}

void ZQAudioVolumeMgr::Init() {
    SetSoundVol(Read(GDataType::AudioSoundVol, "sound volume"));
    SetMusicVol(Read(GDataType::AudioMusicVol, "music volume"));
    RecordSoudVol();
    RecordMusicVol();
}

void ZQAudioVolumeMgr::SetSoundVol(float value) {
    soundVol_ = Clamp01(value);
    ZQAudioMgr::instance().UpdateSoundVol();
}

void ZQAudioVolumeMgr::SetMusicVol(float value) {
    musicVol_ = Clamp01(value);
    ZQAudioMgr::instance().UpdateMusicVol();
}

void ZQAudioVolumeMgr::RecordSoudVol() {
    GData::Set(GDataType::AudioSoundVol, Text(soundVol_));
}

void ZQAudioVolumeMgr::RecordMusicVol() {
    GData::Set(GDataType::AudioMusicVol, Text(musicVol_));
}

}  // namespace client::ZQSystem
