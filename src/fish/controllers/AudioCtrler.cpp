/*
 * Routes sound requests from the behaviour tree and the controller bus to the audio manager.
 * Requests carrying a path event are unpacked by PlayEvent, the tree's named requests are turned
 * into text, and both meet in PlayAudio, which filters the name before playing it. Registration
 * and removal name the same three events and need an owner.
 */
#include "fish/controllers/AudioCtrler.h"

#include "effects/audio/ZQAudioMgr.h"
#include "fish/paths/PathEventData.h"
#include "fish/world/IMonsterEventOwner.h"
#include "foundation/events/MyEventHandler.h"
#include "foundation/log/GameLogger.h"

namespace client {

// Built anew on each call with the same object and name, so the handler passed for removal carries
// the same identity as the registered one.
engine::TreeEventHandler AudioCtrler::TreePlayAudio() {
    return {this, "OnTreePlayAudio", [this](const engine::Value& v) { OnTreePlayAudio(v); }};
}

engine::TreeEventHandler AudioCtrler::TreeOnPlayAudio() {
    return {this, "OnTreeNamedAudio", [this](const engine::Value& v) { OnTreeNamedAudio(v); }};
}

void AudioCtrler::RegistEvent() {
    if (!owner_) return;
    owner_->RegisterEvent("PlayAudio", TreePlayAudio());
    owner_->RegisterEvent("ON_PLAY_AUDIO", TreeOnPlayAudio());
    owner_->RegistCtrlerEvent("PlayAudio", MyEventHandler::Bind(this, &AudioCtrler::OnPathPlayAudio));
}

void AudioCtrler::UnregistEvent() {
    if (!owner_) return;
    owner_->UnregisterEvent("PlayAudio", TreePlayAudio());
    owner_->UnregisterEvent("ON_PLAY_AUDIO", TreeOnPlayAudio());
    owner_->UnRegistCtrlerEvent("PlayAudio", MyEventHandler::Bind(this, &AudioCtrler::OnPathPlayAudio));
}

void AudioCtrler::PlayEvent(const engine::Value& data, const char* notAnAudioEvent) {
    auto event = data.AsNative<PathEventData>();
    // A value without a path event and a path event of another kind end alike: the caller's text
    // is logged and nothing plays.
    if (const PlayAudioEvent* e = event ? event->As<PlayAudioEvent>() : nullptr)
        PlayAudio(e->audioName);
    else
        GameLogger::LogError(notAnAudioEvent);
}

void AudioCtrler::OnTreePlayAudio(const engine::Value& data) {
    PlayEvent(data, "AudioCtrler OnPlayAudio 1 playAudioData is null");
}

void AudioCtrler::OnTreeNamedAudio(const engine::Value& name) {
    // Nil is turned away before the conversion; any other value is played under its text form.
    if (name.IsNil()) {
        GameLogger::LogError("AudioCtrler OnPlayAudio audioName is null");
        return;
    }
    PlayAudio(name.ToString());
}

void AudioCtrler::OnPathPlayAudio(const engine::ValueList& args) {
    if (args.empty()) {
        GameLogger::LogError("AudioCtrler OnPlayAudio objs is null obj len <= 0");
        return;
    }
    PlayEvent(args[0], "AudioCtrler OnPlayAudio playAudioData is null");
}

void AudioCtrler::PlayAudio(const std::string& name) {
    if (name.empty()) {
        GameLogger::LogYellow("AudioCtrler PlayAudio audioName is null or empty.");
        return;
    }
    // Matches anywhere in the name and is case-sensitive: "fish_upA_1" is silent just like
    // "upA_1", while "upa_1" plays.
    if (name.find("upA_") != std::string::npos) return;
    ZQSystem::ZQAudioMgr::instance().PlaySound(name);
}

}  // namespace client
