/*
 * Registers the three number tweens as template components, all through one shared field list, so
 * a field added there reaches each of them.
 */
#include "ui/panels/TweenValue.h"

#include "engine/assets/ComponentFields.h"

namespace client {

namespace {
template <class T>
void Fields(engine::FieldList<T>& f) {
    using V = decltype(T::from);
    // The members are inherited, so &T::duration has a base class's pointer type; the casts turn
    // it into a pointer to a member of T, matching the list's type.
    f.Field("duration", static_cast<float T::*>(&T::duration))
        .Field("delay", static_cast<float T::*>(&T::delay))
        .Field("ignoreTimeScale", static_cast<bool T::*>(&T::ignoreTimeScale))
        .Field("from", static_cast<V T::*>(&T::from))
        .Field("to", static_cast<V T::*>(&T::to));
}
}  // namespace

void TweenFloatValue::RegisterType() {
    engine::ComponentRegistry::Register<TweenFloatValue>("TweenFloatValue", Fields<TweenFloatValue>);
}
void TweenIntValue::RegisterType() {
    engine::ComponentRegistry::Register<TweenIntValue>("TweenIntValue", Fields<TweenIntValue>);
}
void TweenLongValue::RegisterType() {
    engine::ComponentRegistry::Register<TweenLongValue>("TweenLongValue", Fields<TweenLongValue>);
}

}  // namespace client
