#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/bt/Task.h"
#include "engine/bt/TaskVar.h"
#include "engine/math/Vector3.h"

namespace engine {

// A tree asset that cannot be read; the text says what and where.
class TreeAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a field reader knows of the asset: the declared variables and their types.
struct TreeFieldContext {
    const std::map<std::string, std::type_index, std::less<>>* variables = nullptr;
};

// The tasks a tree asset may name, by type name, with the fields each
// takes. Registration happens at start (the engine's stock tasks, then the
// game's); reading happens on the main thread.
class TaskFactory {
public:
    using Make = std::function<std::unique_ptr<Task>()>;
    // Sets one field of the task from its JSON; throws TreeAssetError.
    using FieldReader = std::function<void(Task&, const nlohmann::json&, const TreeFieldContext&)>;
    struct Kind {
        std::string name;
        Make make;
        std::map<std::string, FieldReader, std::less<>> fields;
    };

    // A field list for task type T under `name` (registered again: replaced).
    template <class T>
    class Fields {
    public:
        explicit Fields(Kind& kind) : kind_(kind) {}
        // The member may be declared by a base of T.
        template <class V, class B>
        Fields& Field(const std::string& name, TaskVar<V> B::*member) {
            kind_.fields[name] = [member, name](Task& t, const nlohmann::json& j, const TreeFieldContext& c) {
                ReadVar<V>(static_cast<T&>(t).*member, name, j, c);
            };
            return *this;
        }
        template <class B>
        Fields& Any(const std::string& name, TaskAny B::*member) {
            kind_.fields[name] = [member, name](Task& t, const nlohmann::json& j, const TreeFieldContext& c) {
                TaskAny& any = static_cast<T&>(t).*member;
                if (j.is_object()) {
                    any.BindTo(VariableOf(name, j, c, nullptr));
                } else {
                    any.SetLiteral(ScalarValue(name, j));
                }
            };
            return *this;
        }
        template <class B>
        Fields& Out(const std::string& name, TaskOut B::*member) {
            kind_.fields[name] = [member, name](Task& t, const nlohmann::json& j, const TreeFieldContext& c) {
                (static_cast<T&>(t).*member).BindTo(VariableOf(name, j, c, nullptr));
            };
            return *this;
        }

    private:
        Kind& kind_;
    };

    template <class T>
    static Fields<T> Register(const std::string& name) {
        Kind& k = Table()[name];
        k.name = name;
        k.make = [] { return std::make_unique<T>(); };
        k.fields.clear();
        return Fields<T>(k);
    }
    static const Kind* Find(std::string_view name);
    // Sequence, Selector, Parallel, Repeater, Inverter and Wait (done by the
    // first Find).
    static void RegisterStockTasks();

    // The type a declared variable of that type name holds ("String",
    // "Bool", "Int", "Float", "Vector3", "Object", "Action", "Any"); null
    // for another name.
    static const std::type_index* VariableType(std::string_view typeName);
    // A variable of the type, unset.
    static std::unique_ptr<SharedVariable> MakeVariable(const std::string& name, std::type_index type);

    // The variable named by { "var": NAME }, which must be declared, and of
    // `type` when given; throws TreeAssetError otherwise. Text of no such
    // object: empty.
    static std::string VariableOf(const std::string& field, const nlohmann::json& j, const TreeFieldContext& c,
                                  const std::type_index* type);

    // A text, number or truth value as a Value; throws TreeAssetError otherwise.
    static Value ScalarValue(const std::string& field, const nlohmann::json& j);

    template <class V>
    static void ReadVar(TaskVar<V>& var, const std::string& field, const nlohmann::json& j,
                        const TreeFieldContext& c) {
        static const std::type_index type(typeid(V));
        if (j.is_object()) {
            var.BindTo(VariableOf(field, j, c, &type));
            return;
        }
        if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, bool> ||
                      std::is_same_v<V, std::int32_t> || std::is_same_v<V, float> ||
                      std::is_same_v<V, Vector3>) {
            var.SetLiteral(Literal<V>(field, j));
        } else {
            throw TreeAssetError("field \"" + field + "\" takes a variable ({ \"var\": NAME })");
        }
    }

private:
    static std::map<std::string, Kind, std::less<>>& Table();
    template <class V>
    static V Literal(const std::string& field, const nlohmann::json& j);
    [[noreturn]] static void WrongType(const std::string& field, const char* wanted, const nlohmann::json& j);
};

template <>
std::string TaskFactory::Literal<std::string>(const std::string& field, const nlohmann::json& j);
template <>
bool TaskFactory::Literal<bool>(const std::string& field, const nlohmann::json& j);
template <>
std::int32_t TaskFactory::Literal<std::int32_t>(const std::string& field, const nlohmann::json& j);
template <>
float TaskFactory::Literal<float>(const std::string& field, const nlohmann::json& j);
template <>
Vector3 TaskFactory::Literal<Vector3>(const std::string& field, const nlohmann::json& j);

}  // namespace engine
