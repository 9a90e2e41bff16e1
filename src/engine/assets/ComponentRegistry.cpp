/*
 * Keeps the process-wide tables of component types and enum names, and reads and writes component
 * fields by name as JSON. Registrations enter through Add and RegisterEnumTable, and the lookups
 * first make sure the built-in components are registered. Both sides share one Store behind a
 * recursive mutex. The pointers handed out are used after the lock is released, so entries are
 * replaced in place and not erased. A field access finds the FieldInfo, converts the component to
 * its owner pointer and runs the stored reader or writer; a FieldError reports what went wrong.
 */
#include <cstdio>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/assets/ComponentFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITable.h"

namespace engine {

namespace {
// types owns the descriptions, and byName and byType point into it. The unique_ptr keeps each
// description at a fixed address while the vector grows, so those pointers and the ones given to
// callers hold. std::less<> lets byName be searched with a string_view without building a string.
struct Store {
    std::recursive_mutex mutex;
    std::vector<std::unique_ptr<ComponentType>> types;
    std::map<std::string, ComponentType*, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
    std::unordered_map<std::type_index, EnumTable> enums;
};
Store& S() {
    static Store s;
    return s;
}

// The engine's own components are registered on first use, so that they
// are there even when nothing else refers to their object files.
void EnsureBuiltins() {
    // The static's initializer runs once, and other threads wait until it is finished. Add and
    // RegisterEnumTable do not call this function, because a registration made from inside the
    // initializer would then re-enter it.
    static const bool done = [] {
        Camera::RegisterType();
        UIRoot::RegisterType();
        AudioSource::RegisterType();
        BehaviorTree::RegisterType();
        UITable::RegisterType();
        return true;
    }();
    (void)done;
}

// The context for setting a field on a component whose tree already exists: deferred work
// therefore runs at once, and with no root every path resolves to null.
class PathContext : public FieldReadContext {
public:
    explicit PathContext(SceneObject* root) : root_(root) {}
    SceneObject* Resolve(std::string_view path) override { return root_ ? root_->Find(path) : nullptr; }
    void Defer(std::function<void(FieldReadContext&)> fn) override { fn(*this); }

private:
    SceneObject* root_;
};
}  // namespace

const long long* EnumTable::Find(std::string_view name) const {
    for (auto& [n, v] : entries)
        if (n == name) return &v;
    return nullptr;
}

// If several names share a value, the first one in the table is returned. The pointer leads into
// entries, so it lasts as long as they stay unchanged.
const std::string* EnumTable::NameOf(long long value) const {
    for (auto& [n, v] : entries)
        if (v == value) return &n;
    return nullptr;
}

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

// The field functions expect a pointer to the registered type, not to its Component base, so the
// conversion comes first. Fields without a remap function hold no references and are skipped.
void ComponentType::RemapReferences(Component& c, const ObjectRemap& remap) const {
    void* o = toOwner_(&c);
    for (auto& f : fields_)
        if (f.remap) f.remap(o, remap);
}

void ComponentType::SetField(Component& c, std::string_view field, const nlohmann::json& value,
                             FieldReadContext& ctx) const {
    const FieldInfo* f = FindField(field);
    if (!f) throw FieldError("unknown field \"" + std::string(field) + "\" of component \"" + name_ + "\"");
    f->read(toOwner_(&c), value, ctx);
}

// Paths in the value are resolved from the root of the component's own tree. A component without a
// scene object can still take plain values, but its paths resolve to null.
void ComponentType::SetField(Component& c, std::string_view field, const nlohmann::json& value) const {
    SceneObject* root = c.sceneObject() ? c.sceneObject()->root() : nullptr;
    PathContext ctx(root);
    SetField(c, field, value, ctx);
}

nlohmann::json ComponentType::GetField(const Component& c, std::string_view field) const {
    const FieldInfo* f = FindField(field);
    if (!f) throw FieldError("unknown field \"" + std::string(field) + "\" of component \"" + name_ + "\"");
    const SceneObject* root = c.sceneObject() ? const_cast<SceneObject*>(c.sceneObject())->root() : nullptr;
    return f->write(toConstOwner_(&c), root);
}

// Keeps names and types paired one to one. A new pair is stored, the same pair again replaces the
// description, and a clash on either side logs an error and returns the entry that was there
// first.
const ComponentType& ComponentRegistry::Add(ComponentType type) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto byName = s.byName.find(type.name_);
    if (byName != s.byName.end()) {
        if (byName->second->type_ != type.type_) {
            Console::LogError("ComponentRegistry: the name \"" + type.name_ +
                              "\" is already registered for another type; keeping the first");
            return *byName->second;
        }
        *byName->second = std::move(type);  // the same type again: the new description wins
        return *byName->second;
    }
    if (auto it = s.byType.find(type.type_); it != s.byType.end()) {
        Console::LogError("ComponentRegistry: the type of \"" + type.name_ +
                          "\" is already registered as \"" + it->second->name_ + "\"; keeping the first");
        return *it->second;
    }
    s.types.push_back(std::make_unique<ComponentType>(std::move(type)));
    ComponentType* t = s.types.back().get();
    s.byName[t->name_] = t;
    s.byType[t->type_] = t;
    return *t;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    EnsureBuiltins();
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    EnsureBuiltins();
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : it->second;
}

// The names come out sorted, since they follow the key order of the map.
std::vector<std::string> ComponentRegistry::Names() {
    EnsureBuiltins();
    auto& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    for (auto& [n, t] : s.byName) out.push_back(n);
    return out;
}

void ComponentRegistry::RegisterEnumTable(std::type_index type, EnumTable table) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // A second table for the same enum replaces the first at the same address. Pointers from
    // FindEnum stay valid, also when the map rehashes, but pointers into the old entries do not.
    s.enums[type] = std::move(table);
}

const EnumTable* ComponentRegistry::FindEnum(std::type_index type) {
    EnsureBuiltins();
    auto& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.enums.find(type);
    return it == s.enums.end() ? nullptr : &it->second;
}

namespace fields {

std::string Describe(const nlohmann::json& v) {
    std::string d = v.dump();
    // Keeps error texts short: a dump of 61 characters or more becomes its first 57 plus three
    // dots, 60 in all.
    if (d.size() > 60) d = d.substr(0, 57) + "...";
    return d;
}

void Fail(const std::string& expected, const nlohmann::json& v) {
    throw FieldError("expected " + expected + ", got " + Describe(v));
}

float ReadFloat(const nlohmann::json& v) {
    if (!v.is_number()) Fail("a number", v);
    return v.get<float>();
}

std::vector<float> ReadFloats(const nlohmann::json& v, size_t minCount, size_t maxCount, const char* what) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) Fail(what, v);
    std::vector<float> out;
    for (auto& e : v) {
        if (!e.is_number()) Fail(what, v);
        out.push_back(e.get<float>());
    }
    return out;
}

Color ReadColor(const nlohmann::json& v) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (!s.empty() && s[0] == '#') s = s.substr(1);
        if (s.size() != 6 && s.size() != 8) Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", v);
        // Alpha starts at 255, so six digits give an opaque colour. For "#FF8000" the hash is
        // dropped and the pairs give 255, 128 (8 * 16 + 0) and 0.
        unsigned bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            unsigned b = 0;
            for (int k = 0; k < 2; ++k) {
                char ch = s[i * 2 + k];
                int d = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
                if (d < 0) Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", v);
                b = b * 16 + static_cast<unsigned>(d);
            }
            bytes[i] = b;
        }
        return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
    }
    auto f = ReadFloats(v, 3, 4, "[r, g, b] or [r, g, b, a]");
    return {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
}

nlohmann::json WriteColor(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Climbs from target to root and puts each name in front: for B under A under root, path is "B",
// then "A/B". The root itself gives an empty path, and so does a target outside the tree, so
// callers must look at inside to tell them apart.
std::string PathFrom(const SceneObject* root, const SceneObject* target, bool& inside) {
    inside = false;
    if (!root || !target) return {};
    std::string path;
    for (const SceneObject* o = target; o; o = o->parent()) {
        if (o == root) {
            inside = true;
            return path;
        }
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return {};
}

}  // namespace fields

}  // namespace engine
