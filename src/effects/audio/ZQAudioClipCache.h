#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace client::ZQSystem {

// Every clip loaded, by the name callers ask for; a name whose load gave no
// clip is kept as missing, so it is tried (and its error logged) once.
class ZQAudioClipCache {
public:
    // The cached clip; else the table's row for the name (none: a yellow
    // "null == audioCfg, name: " line, nothing cached) loaded through the
    // resource manager by its id and cached, missing or not.
    std::shared_ptr<engine::AudioClip> GetAudioClip(const std::string& name);
    // Only what is cached; never loads.
    std::shared_ptr<engine::AudioClip> Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return clips_.contains(name); }

private:
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
};

}  // namespace client::ZQSystem
