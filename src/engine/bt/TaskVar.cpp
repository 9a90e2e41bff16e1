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

Value TaskAny::Get(const Task& task) const {
    if (var_.empty()) return literal_;
    BehaviorTree* tree = task.Owner();
    SharedVariable* v = tree ? tree->variables().Find(var_) : nullptr;
    if (!v) return Value();
    if (auto* a = dynamic_cast<SharedAny*>(v)) return a->GetOr(Value());
    if (auto* s = dynamic_cast<SharedString*>(v)) return s->Get() ? Value(*s->Get()) : Value();
    if (auto* b = dynamic_cast<SharedBool*>(v)) return b->Get() ? Value(*b->Get()) : Value();
    if (auto* i = dynamic_cast<SharedInt*>(v)) return i->Get() ? Value(*i->Get()) : Value();
    if (auto* f = dynamic_cast<SharedFloat*>(v)) return f->Get() ? Value(*f->Get()) : Value();
    if (auto* o = dynamic_cast<SharedObject*>(v)) return o->Get() ? Value(o->Get()->Get()) : Value();
    if (auto* p = dynamic_cast<SharedVector3*>(v))
        return p->Get() ? Value::Native(std::make_shared<Vector3>(*p->Get())) : Value();
    return Value();
}

}  // namespace engine
