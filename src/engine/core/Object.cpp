/*
 * Gives each object a fresh id and life token, marked dead on destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextId{1};
}

Object::Object() : life_(std::make_shared<detail::Life>()), id_(g_nextId.fetch_add(1)) {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace engine
