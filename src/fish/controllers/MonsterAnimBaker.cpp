#include "fish/controllers/MonsterAnimBaker.h"

#include "foundation/log/GameLogger.h"

namespace client {

float MonsterAnimBaker::CrossFade(const std::string& clip, engine::WrapMode) {
    GameLogger::Log("MonsterAnimBaker CrossFade " + clip + ": baked mesh animation is not built, nothing plays");
    return 0;
}

}  // namespace client
