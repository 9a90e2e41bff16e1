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
#include "engine/runtime/JsonReader.h"

namespace engine {

using detail::SceneImpl;

namespace {

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// The slash path of the objects on a stack of nodes being read or built,
// joined only when a message needs it.
std::string JoinPath(const std::vector<const std::string*>& names) {
    std::string path;
    for (const std::string* n : names) {
        if (!path.empty()) path += '/';
        path += *n;
    }
    return path;
}

class Reader {
public:
    explicit Reader(const std::string& templateName) : name_(templateName) {}

    [[noreturn]] void FailAt(const std::string& path, const std::string& what) const {
        throw TemplateError("template " + Quote(name_) + ": object " + Quote(path) + ": " + what);
    }
    // At the object being read.
    [[noreturn]] void Fail(const std::string& what) const { FailAt(JoinPath(names_), what); }

    Vector3 Vec(const nlohmann::json& v, const char* key) const {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            Fail(std::string("\"") + key + "\" must be [x, y, z], got " + fields::Describe(v));
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    void ReadNode(const nlohmann::json& j, Template::Node& node) {
        auto where = [&] { return names_.empty() ? std::string("(root)") : JoinPath(names_) + "/?"; };
        if (!j.is_object()) FailAt(where(), "an object must be a JSON object, got " + fields::Describe(j));
        auto name = j.find("name");
        if (name == j.end() || !name->is_string()) FailAt(where(), "\"name\" (a string) is missing");
        if (names_.size() >= Template::kMaxDepth)
            FailAt(where(), "objects nest deeper than " + std::to_string(Template::kMaxDepth) + " levels");
        node.name = name->get<std::string>();
        names_.push_back(&node.name);
        ReadMembers(j, node);
        names_.pop_back();
    }

    void ReadMembers(const nlohmann::json& j, Template::Node& node) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const auto& v = it.value();
            if (key == "name") continue;
            if (key == "active") {
                if (!v.is_boolean()) Fail("\"active\" must be a boolean");
                node.active = v.get<bool>();
            } else if (key == "layer") {
                if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 31)
                    Fail("\"layer\" must be an integer from 0 to 31");
                node.layer = v.get<int>();
            } else if (key == "tag") {
                if (!v.is_string()) Fail("\"tag\" must be a string");
                node.tag = v.get<std::string>();
            } else if (key == "position") {
                node.position = Vec(v, "position");
            } else if (key == "rotation") {
                node.rotation = Vec(v, "rotation");
            } else if (key == "scale") {
                node.scale = Vec(v, "scale");
            } else if (key == "components") {
                if (!v.is_array()) Fail("\"components\" must be an array");
                for (const auto& c : v) node.components.push_back(ReadComponent(c));
            } else if (key == "children") {
                if (!v.is_array()) Fail("\"children\" must be an array");
                // Sized first: the name stack points into the children.
                node.children.resize(v.size());
                for (size_t i = 0; i < v.size(); ++i) ReadNode(v[i], node.children[i]);
            } else {
                Fail("unknown key " + Quote(key));
            }
        }
    }

    Template::ComponentNode ReadComponent(const nlohmann::json& c) const {
        if (!c.is_object()) Fail("a component must be a JSON object, got " + fields::Describe(c));
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) Fail("a component has no \"type\"");
        Template::ComponentNode node;
        node.type = ComponentRegistry::Find(type->get<std::string>());
        if (!node.type) Fail("unknown component type " + Quote(type->get<std::string>()));
        if (!node.type->Create()) Fail("component type " + Quote(node.type->name()) + " cannot be created");
        node.fields = nlohmann::json::object();
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type") continue;
            if (it.key() == "enabled") {
                if (!it.value().is_boolean())
                    Fail("component " + Quote(node.type->name()) + ": \"enabled\" must be a boolean");
                node.enabled = it.value().get<bool>();
                continue;
            }
            if (!node.type->FindField(it.key()))
                Fail("component " + Quote(node.type->name()) + ": unknown field " + Quote(it.key()));
            node.fields[it.key()] = it.value();
        }
        return node;
    }

private:
    const std::string& name_;
    std::vector<const std::string*> names_;
};

// Builds a node tree into a scene without running any callback.
class Builder : public FieldReadContext {
public:
    Builder(const std::string& templateName, Scene& scene) : name_(templateName), scene_(scene) {}

    SceneObject* Resolve(std::string_view path) override { return root_ ? root_->Find(path) : nullptr; }
    void Defer(std::function<void(FieldReadContext&)> fn) override {
        deferred_.push_back({Where(), std::move(fn)});
    }

    // The tree below `parent` (built there directly: the caller keeps the parent inactive).
    SceneObject* Build(const Template::Node& node, SceneObject* parent) {
        SceneObject* o = Objects(node, parent);
        root_ = o;
        Components(node, o);
        for (auto& entry : deferred_) {
            deferredWhere_ = &entry.first;
            auto& fn = entry.second;
            Guard([&] { fn(*this); });
        }
        deferredWhere_ = nullptr;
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
        names_.push_back(&node.name);
        for (auto& cn : node.components) {
            std::unique_ptr<Component> c = cn.type->Create();
            if (!cn.enabled)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->SetEnabled(false);
            Component* comp = SceneImpl::AttachSilently(o, std::move(c));
            component_ = &cn.type->name();
            for (auto it = cn.fields.begin(); it != cn.fields.end(); ++it) {
                field_ = &it.key();
                Guard([&] { cn.type->SetField(*comp, it.key(), it.value(), *this); });
            }
        }
        size_t i = 0;
        for (auto& ch : node.children) Components(ch, o->GetChild(static_cast<int>(i++)));
        names_.pop_back();
    }

    // The field being set, for messages; made only when one is needed.
    std::string Where() const {
        return "template " + Quote(name_) + ": object " + Quote(JoinPath(names_)) + ", component " +
               Quote(component_ ? *component_ : "") + ", field " + Quote(field_ ? *field_ : "") + ": ";
    }

    template <class F>
    void Guard(F&& f) {
        try {
            f();
        } catch (const FieldError& e) {
            throw TemplateError((deferredWhere_ ? *deferredWhere_ : Where()) + e.what());
        }
    }

    const std::string& name_;
    Scene& scene_;
    SceneObject* root_ = nullptr;
    std::vector<const std::string*> names_;
    const std::string* component_ = nullptr;
    const std::string* field_ = nullptr;
    const std::string* deferredWhere_ = nullptr;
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
    std::string why;
    nlohmann::json j = JsonReader::Parse(jsonText, "template " + Quote(name), &why);
    if (j.is_discarded()) throw TemplateError("template " + Quote(name) + ": not valid JSON: " + why);
    std::shared_ptr<Template> t(new Template());
    t->name_ = std::move(name);
    Reader(t->name_).ReadNode(j, t->root_);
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
        throw TemplateError("template " + Quote(name_) + ": object " + Quote(root_.name) +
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
