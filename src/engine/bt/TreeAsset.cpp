#include "engine/bt/TreeAsset.h"

#include <map>
#include <typeindex>

#include "engine/bt/ParentTask.h"
#include "engine/bt/TaskFactory.h"
#include "engine/runtime/JsonReader.h"

namespace engine {

namespace {

using VariableTypes = std::map<std::string, std::type_index, std::less<>>;

struct Reader {
    const VariableTypes& variables;
    std::string path;  // of the task being read, for the error

    std::unique_ptr<Task> ReadTask(const nlohmann::json& j, const std::string& at, int depth) {
        path = at;
        if (depth > TreeAsset::kMaxDepth)
            throw TreeAssetError("tasks nest deeper than " + std::to_string(TreeAsset::kMaxDepth));
        if (!j.is_object()) throw TreeAssetError("a task is an object with \"task\"");
        for (const auto& [key, value] : j.items())
            if (key != "task" && key != "fields" && key != "children")
                throw TreeAssetError("unknown member \"" + key + "\"");
        auto type = j.find("task");
        if (type == j.end() || !type->is_string()) throw TreeAssetError("a task names its type in \"task\"");
        const std::string& typeName = type->get_ref<const std::string&>();
        const TaskFactory::Kind* kind = TaskFactory::Find(typeName);
        if (!kind) throw TreeAssetError("unknown task \"" + typeName + "\"");
        std::unique_ptr<Task> task = kind->make();
        if (auto fields = j.find("fields"); fields != j.end()) {
            if (!fields->is_object()) throw TreeAssetError("\"fields\" of " + typeName + " is no object");
            TreeFieldContext ctx{&variables};
            for (const auto& [key, value] : fields->items()) {
                auto f = kind->fields.find(key);
                if (f == kind->fields.end())
                    throw TreeAssetError("unknown field \"" + key + "\" of " + typeName);
                f->second(*task, value, ctx);
            }
        }
        auto* parent = dynamic_cast<ParentTask*>(task.get());
        auto children = j.find("children");
        size_t count = 0;
        if (children != j.end()) {
            if (!children->is_array()) throw TreeAssetError("\"children\" of " + typeName + " is no array");
            count = children->size();
        }
        const int min = parent ? parent->MinChildren() : 0;
        const int max = parent ? parent->MaxChildren() : 0;
        if (static_cast<long>(count) < min)
            throw TreeAssetError(typeName + " needs " + std::to_string(min) + " child" + (min == 1 ? "" : "ren"));
        if (max >= 0 && static_cast<long>(count) > max)
            throw TreeAssetError(max == 0 ? typeName + " takes no children"
                                          : typeName + " takes at most " + std::to_string(max) + " child" +
                                                (max == 1 ? "" : "ren"));
        for (size_t i = 0; i < count; ++i)
            parent->children.push_back(ReadTask((*children)[i], at + "/" + std::to_string(i), depth + 1));
        return task;
    }
};

}  // namespace

std::shared_ptr<ExternalTree> TreeAsset::Read(const std::string& name, std::string_view text, std::string* error) {
    std::string path = "(asset)";
    auto fail = [&](const std::string& why) -> std::shared_ptr<ExternalTree> {
        if (error) *error = "Tree asset \"" + name + "\": " + path + ": " + why;
        return nullptr;
    };
    std::string parseError;
    // Each task level is two JSON levels (the task, its children's array).
    nlohmann::json j = JsonReader::Parse(text, name, &parseError, 2 * kMaxDepth + 8);
    if (j.is_discarded()) return fail("bad JSON: " + parseError);
    if (!j.is_object()) return fail("the asset is no JSON object");
    try {
        VariableTypes variables;
        auto tree = std::make_shared<ExternalTree>(name);
        for (const auto& [key, value] : j.items())
            if (key != "variables" && key != "root" && key != "name")
                throw TreeAssetError("unknown member \"" + key + "\"");
        if (auto vars = j.find("variables"); vars != j.end()) {
            path = "variables";
            if (!vars->is_object()) throw TreeAssetError("\"variables\" is no object");
            for (const auto& [key, value] : vars->items()) {
                const std::type_index* type = value.is_string() ? TaskFactory::VariableType(value.get<std::string>())
                                                                : nullptr;
                if (!type) throw TreeAssetError("variable \"" + key + "\" has the unknown type " + value.dump());
                variables.emplace(key, *type);
                tree->variables().Put(*TaskFactory::MakeVariable(key, *type));
            }
        }
        auto root = j.find("root");
        path = "root";
        if (root == j.end()) throw TreeAssetError("no \"root\" task");
        Reader reader{variables, "root"};
        try {
            tree->SetRoot(reader.ReadTask(*root, "root", 1));
        } catch (const TreeAssetError&) {
            path = reader.path;
            throw;
        }
        return tree;
    } catch (const TreeAssetError& e) {
        return fail(e.what());
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
}

}  // namespace engine
