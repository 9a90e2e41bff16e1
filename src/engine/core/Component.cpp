/*
 * Connects a component to its owner, its scene's routine scheduler and its registered type.
 * Naming, cloning and reference remapping look up the object's runtime type in the registry, so
 * derived classes need no override once registered. Routine calls go through the owner to the
 * scene, and a change of the enabled flag is passed to the lifecycle code.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Console.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/SceneImpl.h"

namespace engine {

namespace {
// name() and tag() return references, so the detached case needs a string that outlives the call.
const std::string kEmpty;

std::string Demangle(const char* name) {
    int status = 0;
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // A nonzero status means the name could not be demangled, and the raw one is used. The buffer
    // comes from malloc, hence free, which accepts null.
    std::string out = status == 0 && d ? d : name;
    std::free(d);
    return out;
}
}  // namespace

Component::~Component() = default;

// Needs an owner: unlike name() and tag(), it has no fallback for a detached component.
Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_ ? owner_->name() : kEmpty;
}
const std::string& Component::tag() const {
    return owner_ ? owner_->tag() : kEmpty;
}
std::string Component::ToString() const {
    return owner_ ? owner_->name() : TypeName();
}

bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && owner_ && owner_->activeInHierarchy();
}

std::string Component::TypeName() const {
    if (const ComponentType* t = ComponentRegistry::Find(std::type_index(typeid(*this)))) return t->name();
    return Demangle(typeid(*this).name());
}

std::unique_ptr<Component> Component::Clone() const {
    const ComponentType* t = ComponentRegistry::Find(std::type_index(typeid(*this)));
    // Throwing here keeps a type without a copier from being dropped silently from a copied tree.
    if (!t || !t->CanClone())
        throw std::logic_error("component type " + TypeName() +
                               " cannot be copied: register it with a copy constructor or override Clone");
    return t->CloneComponent(*this);
}

void Component::RemapReferences(const ObjectRemap& remap) {
    if (const ComponentType* t = ComponentRegistry::Find(std::type_index(typeid(*this))))
        t->RemapReferences(*this, remap);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The destroying flags also refuse a routine started while the component or its object is
    // being torn down.
    if (!IsAlive() || !owner_ || !owner_->activeInHierarchy() || destroying_ || owner_->destroying_) {
        Console::LogError(
            "StartRoutine: \"" + ToString() + "\" is inactive or destroyed; the routine is not started",
            this);
        return RoutineHandle();
    }
    auto& scene = detail::SceneImpl::SceneOf(owner_);
    auto s = scene.routines_->Start(this, routine.Release());
    return RoutineHandle(s);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // The handle holds its state weakly, so a vanished routine is ignored, as is one that belongs
    // to another component.
    if (auto s = handle.state_.lock(); s && s->owner == this && s->scheduler) s->scheduler->Stop(s.get());
}

void Component::StopAllRoutines() {
    if (owner_) detail::SceneImpl::SceneOf(owner_).routines_->StopAll(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag is recorded. The flag is set first so that the refresh sees the
    // new value.
    if (awoken_ && IsAlive() && !destroying_) detail::Lifecycle::RefreshEnabled(this);
}

}  // namespace engine
