#include "engine/bt/TaskVar.h"

#include <functional>

#include "engine/bt/BehaviorTree.h"

namespace engine {

bool TaskOut::Store(const Task& task, const Value& value) const {
    BehaviorTree* tree = task.Owner();
    if (var_.empty() || !tree) return false;
    SharedVariables& vars = tree->variables();
    SharedVariable* v = vars.Find(var_);
    if (!v || dynamic_cast<SharedAny*>(v)) {
        vars.SetValue<Value>(var_, value);
        return true;
    }
    if (auto* s = dynamic_cast<SharedString*>(v)) {
        s->Set(value.IsString() ? value.AsString() : value.ToString());
    } else if (auto* b = dynamic_cast<SharedBool*>(v)) {
        b->Set(value.AsBool());
    } else if (auto* i = dynamic_cast<SharedInt*>(v)) {
        if (!value.IsNumber()) return false;
        i->Set(value.AsInt());
    } else if (auto* f = dynamic_cast<SharedFloat*>(v)) {
        if (!value.IsNumber()) return false;
        f->Set(static_cast<float>(value.AsNumber()));
    } else if (auto* o = dynamic_cast<SharedObject*>(v)) {
        o->Set(Ref<Object>(value.AsObject()));
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
