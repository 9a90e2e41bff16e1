#include "engine/assets/Template.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/detail/SceneImpl.h"

namespace engine {

using detail::SceneImpl;

namespace {

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

class Reader {
public:
    explicit Reader(const std::string& templateName) : name_(templateName) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw TemplateError("template " + Quote(name_) + ": object " + Quote(path) + ": " + what);
    }

    Vector3 Vec(const nlohmann::json& v, const std::string& path, const char* key) const {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            Fail(path, std::string("\"") + key + "\" must be [x, y, z], got " + fields::Describe(v));
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    void ReadNode(const nlohmann::json& j, const std::string& parentPath, Template::Node& node) const {
        std::string where = parentPath.empty() ? "(root)" : parentPath + "/?";
        if (!j.is_object()) Fail(where, "an object must be a JSON object, got " + fields::Describe(j));
        auto name = j.find("name");
        if (name == j.end() || !name->is_string()) Fail(where, "\"name\" (a string) is missing");
        node.name = name->get<std::string>();
        node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        const std::string& path = node.path;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const auto& v = it.value();
            if (key == "name") continue;
            if (key == "active") {
                if (!v.is_boolean()) Fail(path, "\"active\" must be a boolean");
                node.active = v.get<bool>();
            } else if (key == "layer") {
                if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 31)
                    Fail(path, "\"layer\" must be an integer from 0 to 31");
                node.layer = v.get<int>();
            } else if (key == "tag") {
                if (!v.is_string()) Fail(path, "\"tag\" must be a string");
                node.tag = v.get<std::string>();
            } else if (key == "position") {
                node.position = Vec(v, path, "position");
            } else if (key == "rotation") {
                node.rotation = Vec(v, path, "rotation");
            } else if (key == "scale") {
                node.scale = Vec(v, path, "scale");
            } else if (key == "components") {
                if (!v.is_array()) Fail(path, "\"components\" must be an array");
                for (const auto& c : v) node.components.push_back(ReadComponent(c, path));
            } else if (key == "children") {
                if (!v.is_array()) Fail(path, "\"children\" must be an array");
                for (const auto& c : v) {
                    node.children.emplace_back();
                    ReadNode(c, path, node.children.back());
                }
            } else {
                Fail(path, "unknown key " + Quote(key));
            }
        }
    }

    Template::ComponentNode ReadComponent(const nlohmann::json& c, const std::string& path) const {
        if (!c.is_object()) Fail(path, "a component must be a JSON object, got " + fields::Describe(c));
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) Fail(path, "a component has no \"type\"");
        Template::ComponentNode node;
        node.type = ComponentRegistry::Find(type->get<std::string>());
        if (!node.type) Fail(path, "unknown component type " + Quote(type->get<std::string>()));
        if (!node.type->Create())
            Fail(path, "component type " + Quote(node.type->name()) + " cannot be created");
        node.fields = nlohmann::json::object();
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type") continue;
            if (it.key() == "enabled") {
                if (!it.value().is_boolean())
                    Fail(path, "component " + Quote(node.type->name()) + ": \"enabled\" must be a boolean");
                node.enabled = it.value().get<bool>();
                continue;
            }
            if (!node.type->FindField(it.key()))
                Fail(path, "component " + Quote(node.type->name()) + ": unknown field " + Quote(it.key()));
            node.fields[it.key()] = it.value();
        }
        return node;
    }

private:
    const std::string& name_;
};

// Builds a node tree into a scene without running any callback.
class Builder : public FieldReadContext {
public:
    Builder(const std::string& templateName, Scene& scene) : name_(templateName), scene_(scene) {}

    SceneObject* Resolve(std::string_view path) override { return root_ ? root_->Find(path) : nullptr; }
    void Defer(std::function<void(FieldReadContext&)> fn) override {
        deferred_.push_back({where_, std::move(fn)});
    }

    // The tree below `parent` (built there directly: the caller keeps the parent inactive).
    SceneObject* Build(const Template::Node& node, SceneObject* parent) {
        SceneObject* o = Objects(node, parent);
        root_ = o;
        Components(node, o);
        for (auto& entry : deferred_) {
            where_ = entry.first;
            auto& fn = entry.second;
            Guard([&] { fn(*this); });
        }
        return o;
    }

private:
    SceneObject* Objects(const Template::Node& node, SceneObject* parent) {
        SceneObject* o = SceneImpl::NewObject(scene_, node.name, parent, node.active);
        o->SetLayer(node.layer);
        o->SetTag(node.tag);
        o->transform().SetLocalPosition(node.position);
        o->transform().SetLocalEulerAngles(node.rotation);
        o->transform().SetLocalScale(node.scale);
        for (auto& ch : node.children) Objects(ch, o);
        return o;
    }

    void Components(const Template::Node& node, SceneObject* o) {
        for (auto& cn : node.components) {
            std::unique_ptr<Component> c = cn.type->Create();
            if (!cn.enabled)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->SetEnabled(false);
            Component* comp = SceneImpl::AttachSilently(o, std::move(c));
            for (auto it = cn.fields.begin(); it != cn.fields.end(); ++it) {
                where_ = "template " + Quote(name_) + ": object " + Quote(node.path) + ", component " +
                         Quote(cn.type->name()) + ", field " + Quote(it.key()) + ": ";
                Guard([&] { cn.type->SetField(*comp, it.key(), it.value(), *this); });
            }
        }
        size_t i = 0;
        for (auto& ch : node.children) Components(ch, o->GetChild(static_cast<int>(i++)));
    }

    template <class F>
    void Guard(F&& f) {
        try {
            f();
        } catch (const FieldError& e) {
            throw TemplateError(where_ + e.what());
        }
    }

    const std::string& name_;
    Scene& scene_;
    SceneObject* root_ = nullptr;
    std::string where_;
    std::vector<std::pair<std::string, std::function<void(FieldReadContext&)>>> deferred_;
};

// Builds under an inactive holder, so nothing runs before the references
// are set and a failure leaves nothing behind. The caller moves the tree
// out of the holder and destroys the holder.
SceneObject* BuildUnderHolder(const std::string& name, const Template::Node& node, Scene& scene,
                              SceneObject*& holder) {
    holder = SceneImpl::NewObject(scene, "", nullptr, false);
    try {
        Builder b(name, scene);
        return b.Build(node, holder);
    } catch (...) {
        SceneImpl::DestroyObjectNow(holder);
        holder = nullptr;
        throw;
    }
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string_view jsonText, std::string name) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& e) {
        throw TemplateError("template " + Quote(name) + ": not valid JSON: " + e.what());
    }
    std::shared_ptr<Template> t(new Template());
    t->name_ = std::move(name);
    Reader(t->name_).ReadNode(j, "", t->root_);
    // Values and paths are checked by building once, on the side.
    Scene scratch("template check");
    SceneObject* holder = nullptr;
    BuildUnderHolder(t->name_, t->root_, scratch, holder);
    return t;
}

std::shared_ptr<const Template> Template::Load(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw TemplateError("template file not found: " + filePath);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), std::filesystem::path(filePath).stem().string());
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
    if (parent && !parent->IsAlive()) parent = nullptr;
    Scene& scene = parent ? *parent->scene() : Scene::Active();
    SceneObject* holder = nullptr;
    SceneObject* o = BuildUnderHolder(name_, root_, scene, holder);
    o->SetName(root_.name + "(Clone)");
    o->SetParent(parent, false);
    SceneImpl::DestroyObjectNow(holder);
    SceneImpl::AwakenTree(o);
    return o;
}

void Template::LoadAsScene() const {
    if (!root_.components.empty())
        throw TemplateError("template " + Quote(name_) + ": object " + Quote(root_.path) +
                            ": a scene's root holds no components");
    Scene& scene = Scene::Active();
    scene.UnloadObjects();
    scene.SetName(name_);
    SceneObject* holder = nullptr;
    SceneObject* root = BuildUnderHolder(name_, root_, scene, holder);
    std::vector<SceneObject*> roots = root->children();
    for (SceneObject* o : roots) o->SetParent(nullptr, false);
    SceneImpl::DestroyObjectNow(holder);
    for (SceneObject* o : roots)
        if (o->IsAlive()) SceneImpl::AwakenTree(o);
}

void Template::LoadScene(const std::string& filePath) {
    Load(filePath)->LoadAsScene();
}

}  // namespace engine
