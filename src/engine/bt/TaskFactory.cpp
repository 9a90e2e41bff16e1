#include "engine/bt/TaskFactory.h"

#include <cmath>
#include <limits>

#include "engine/bt/Composites.h"
#include "engine/runtime/JsonReader.h"

namespace engine {

namespace {
struct TypeName {
    const char* name;
    std::type_index type;
};
const TypeName kTypes[] = {
    {"String", typeid(std::string)},   {"Bool", typeid(bool)},
    {"Int", typeid(std::int32_t)},     {"Float", typeid(float)},
    {"Vector3", typeid(Vector3)},      {"Object", typeid(Ref<Object>)},
    {"Action", typeid(std::function<void(Object*)>)}, {"Any", typeid(Value)},
};

std::string Shown(const nlohmann::json& j) {
    std::string text = j.dump();
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return text;
}
}  // namespace

std::map<std::string, TaskFactory::Kind, std::less<>>& TaskFactory::Table() {
    static std::map<std::string, Kind, std::less<>> table;
    return table;
}

const TaskFactory::Kind* TaskFactory::Find(std::string_view name) {
    static const bool stock = [] {
        RegisterStockTasks();
        return true;
    }();
    (void)stock;
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

void TaskFactory::RegisterStockTasks() {
    Register<Sequence>("Sequence");
    Register<Selector>("Selector");
    Register<Parallel>("Parallel");
    Register<Repeater>("Repeater")
        .Field("count", &Repeater::count)
        .Field("repeatForever", &Repeater::repeatForever)
        .Field("endOnFailure", &Repeater::endOnFailure);
    Register<Inverter>("Inverter");
    Register<Wait>("Wait").Field("waitTime", &Wait::waitTime);
}

const std::type_index* TaskFactory::VariableType(std::string_view typeName) {
    for (const auto& t : kTypes)
        if (typeName == t.name) return &t.type;
    return nullptr;
}

std::unique_ptr<SharedVariable> TaskFactory::MakeVariable(const std::string& name, std::type_index type) {
    if (type == typeid(std::string)) return std::make_unique<SharedString>(name);
    if (type == typeid(bool)) return std::make_unique<SharedBool>(name);
    if (type == typeid(std::int32_t)) return std::make_unique<SharedInt>(name);
    if (type == typeid(float)) return std::make_unique<SharedFloat>(name);
    if (type == typeid(Vector3)) return std::make_unique<SharedVector3>(name);
    if (type == typeid(Ref<Object>)) return std::make_unique<SharedObject>(name);
    if (type == typeid(std::function<void(Object*)>)) return std::make_unique<SharedSystemAction>(name);
    return std::make_unique<SharedAny>(name);
}

std::string TaskFactory::VariableOf(const std::string& field, const nlohmann::json& j, const TreeFieldContext& c,
                                    const std::type_index* type) {
    if (!j.is_object() || j.size() != 1 || !j.contains("var") || !j["var"].is_string())
        throw TreeAssetError("field \"" + field + "\" wants { \"var\": NAME }, not " + Shown(j));
    std::string name = j["var"].get<std::string>();
    if (!c.variables) throw TreeAssetError("field \"" + field + "\" names the undeclared variable \"" + name + "\"");
    auto it = c.variables->find(name);
    if (it == c.variables->end())
        throw TreeAssetError("field \"" + field + "\" names the undeclared variable \"" + name + "\"");
    if (type && it->second != *type) {
        std::string declared = "?", wanted = "?";
        for (const auto& t : kTypes) {
            if (t.type == it->second) declared = t.name;
            if (t.type == *type) wanted = t.name;
        }
        throw TreeAssetError("field \"" + field + "\" takes a " + wanted + ", the variable \"" + name +
                             "\" is declared " + declared);
    }
    return name;
}

void TaskFactory::WrongType(const std::string& field, const char* wanted, const nlohmann::json& j) {
    throw TreeAssetError("field \"" + field + "\" takes " + wanted + ", not " + Shown(j));
}

Value TaskFactory::ScalarValue(const std::string& field, const nlohmann::json& j) {
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_boolean()) return Value(j.get<bool>());
    if (auto i = JsonReader::ToInteger<std::int32_t>(j)) return Value(*i);
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_null()) return Value();
    WrongType(field, "a text, number or truth value", j);
}

template <>
std::string TaskFactory::Literal<std::string>(const std::string& field, const nlohmann::json& j) {
    if (!j.is_string()) WrongType(field, "a text", j);
    return j.get<std::string>();
}

template <>
bool TaskFactory::Literal<bool>(const std::string& field, const nlohmann::json& j) {
    if (!j.is_boolean()) WrongType(field, "true or false", j);
    return j.get<bool>();
}

template <>
std::int32_t TaskFactory::Literal<std::int32_t>(const std::string& field, const nlohmann::json& j) {
    auto v = JsonReader::ToInteger<std::int32_t>(j);
    if (!v) WrongType(field, "a whole number", j);
    return *v;
}

template <>
float TaskFactory::Literal<float>(const std::string& field, const nlohmann::json& j) {
    if (!j.is_number()) WrongType(field, "a number", j);
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) WrongType(field, "a number", j);
    return static_cast<float>(d);
}

template <>
Vector3 TaskFactory::Literal<Vector3>(const std::string& field, const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 3) WrongType(field, "three numbers", j);
    float xyz[3];
    for (int i = 0; i < 3; ++i) xyz[i] = Literal<float>(field, j[i]);
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace engine
