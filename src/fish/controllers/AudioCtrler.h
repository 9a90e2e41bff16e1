#pragma once

#include <string>

#include "engine/bt/TreeEventHandler.h"
#include "engine/core/Value.h"
#include "fish/controllers/ZQMonsterAudioCtrler.h"

namespace client {

// The audio controller of every fish on the table: the sounds that path
// events ("PlayAudio" on the controller bus) and the behaviour tree
// ("PlayAudio" with a path event, "ON_PLAY_AUDIO" with a name) ask for.
class AudioCtrler : public ZQSystem::ZQMonsterAudioCtrler {
public:
    using ZQMonsterAudioCtrler::ZQMonsterAudioCtrler;

    void RegistEvent() override;
    void UnregistEvent() override;
    // Plays the sound once; names holding "upA_" are silent on purpose.
    void PlayAudio(const std::string& name) override;

private:
    engine::TreeEventHandler TreePlayAudio();
    engine::TreeEventHandler TreeOnPlayAudio();
    // Plays the sound of a path event, else logs the error text.
    void PlayEvent(const engine::Value& data, const char* notAnAudioEvent);
    void OnTreePlayAudio(const engine::Value& data);
    void OnTreeNamedAudio(const engine::Value& name);
    void OnPathPlayAudio(const engine::ValueList& args);
};

}  // namespace client
