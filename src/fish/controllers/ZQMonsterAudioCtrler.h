#pragma once

#include <string>

namespace client::ZQSystem {

class IMonsterEventOwner;

// The base of a fish's audio controller: the sounds that path events and
// the behaviour tree ask for. This base plays nothing.
class ZQMonsterAudioCtrler {
public:
    explicit ZQMonsterAudioCtrler(IMonsterEventOwner* owner) : owner_(owner) {}
    virtual ~ZQMonsterAudioCtrler() = default;

    virtual void Enable() {}
    virtual void Disable() {}
    virtual void RegistEvent() {}
    virtual void UnregistEvent() {}
    virtual void PlayAudio(const std::string& name) {}

protected:
    IMonsterEventOwner* owner_;
};

}  // namespace client::ZQSystem
