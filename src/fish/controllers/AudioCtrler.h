#pragma once

#include "fish/controllers/ZQMonsterAudioCtrler.h"

namespace client {

// The audio controller of every fish on the table; it plays no sounds yet.
class AudioCtrler : public ZQSystem::ZQMonsterAudioCtrler {
public:
    using ZQMonsterAudioCtrler::ZQMonsterAudioCtrler;
};

}  // namespace client
