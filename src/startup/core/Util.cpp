/*
 * Gathers static helpers for the game and its scripts: screen hit tests, number conversion,
 * component lookup by name, UI wiring, Lua calls, configuration tables and logging. The beam that
 * InitRect stores in static fields is what the hit tests read afterwards, so InitRect has to come
 * first. Lookups by type name go through FindComponentType, and XML tables pass through
 * ReadTableDoc into ReadXMLDoc, which converts the values. Bad input is handled per method, by
 * throwing, by logging and returning nothing, or by silently returning nothing, so check which one
 * callers rely on before changing it.
 */
#include "startup/core/Util.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <random>
#include <stdexcept>
#include <string>

#include "combat/fire/AttackCommander.h"
#include "combat/hit/ColliderManager.h"
#include "combat/hit/ScreenCircle.h"
#include "effects/LoopMove.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlDocument.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/CompositeFormat.h"
#include "engine/runtime/Hash.h"
#include "engine/script/ScriptLoader.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToolkitTypes.h"
#include "engine/ui/UIWidget.h"
#include "fish/paths/PathCtrler.h"
#include "foundation/Error.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/PlatformChannelCfg.h"
#include "foundation/config/SceneObjectExt.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/FindUtil.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/ReflectUtil.h"
#include "startup/lua/AppConst.h"
#include "startup/lua/LuaManager.h"
#include "startup/res/ResourceManager.h"
#include "ui/panels/CountDownToStartCtrl.h"
#include "ui/panels/ReadyGoAnimationCtrl.h"
#include "ui/panels/ClickOutsideDetector.h"

namespace client {

using engine::Vector3;

float Util::xScreenW = 0;
float Util::yScreenH = 0;
float Util::xScreenNet = 0;
float Util::yScreenNet = 0;
float Util::halfWidthOnScreen = 0;
// The beam fields start with the values InitRect computes for a zero angle and zero width at the
// origin, so they agree with each other before its first call.
float Util::theta = 0;
float Util::thetaSin = 0;
float Util::thetaCos = 1;
float Util::A = 0;
float Util::B = -1;
float Util::C = 0;
float Util::PA = 1;
float Util::PB = 0;
float Util::PC = 0;

namespace {
// Distance in front of the camera at which a screen point is turned into a world point; a mouse
// position has no depth of its own.
constexpr float kMouseDepth = 3.0f;

engine::Camera& MainCam() {
    engine::Camera* c = GlobalObjs::s_mainCam.Get();
    if (!c) throw Error("Util: the main camera is missing");
    return *c;
}
engine::Camera& UiCam() {
    engine::Camera* c = GlobalObjs::s_nguiCam.Get();
    if (!c) throw Error("Util: the UI camera is missing");
    return *c;
}

// The circle on screen as the hit detector sees it; none when it has no
// image (see ProjectCircle) or lies off screen.
std::optional<ScreenCircle> ToScreen(const Vector3& worldPos, float worldRadius) {
    auto c = ProjectCircle(MainCam(), worldPos, worldRadius);
    if (!c) return std::nullopt;
    // EnsureScreen must have loaded the screen size before this test, or the zero defaults would
    // reject any circle lying wholly inside the screen. A circle that just touches an edge is
    // kept: with radius 10, a centre at x = -10 passes and one at x = -11 does not.
    if (c->x + c->r < 0 || c->y + c->r < 0 || c->x - c->r > Util::xScreenW || c->y - c->r > Util::yScreenH)
        return std::nullopt;
    return c;
}

float Sq(float v) {
    return v * v;
}
}  // namespace

void Util::EnsureScreen() {
    // The static initialiser runs once per process, so the size is read on the first call and
    // later changes of the screen size are not seen.
    static const bool once = [] {
        xScreenW = static_cast<float>(engine::Screen::width());
        yScreenH = static_cast<float>(engine::Screen::height());
        return true;
    }();
    (void)once;
}

// Stores a beam that starts at a screen point and runs in the direction (cos, sin) of the angle.
// The hit tests read these fields, so one beam is active at a time and each call replaces it.
void Util::InitRect(const Vector3& start, float degrees, float width) {
    EnsureScreen();
    halfWidthOnScreen = ColliderManager::s_distanceMetricOnScreenFactor * width;
    xScreenNet = start.x;
    yScreenNet = start.y;
    theta = degrees * 0.017453292f;
    thetaSin = std::sin(theta);
    thetaCos = std::cos(theta);
    // A, B and C form the line along the beam, PA, PB and PC the line across it at the start; the
    // normals have length one, so Ax + By + C is a signed distance. For 90 degrees from (100, 50),
    // A is 1, B about 0 and C about -100, so a point at x = 110 lies 10 off the beam; PB is 1 and
    // PC about -50, so y = 80 lies 30 ahead.
    A = thetaSin;
    B = -thetaCos;
    C = thetaCos * yScreenNet - thetaSin * xScreenNet;
    PA = thetaCos;
    PB = thetaSin;
    PC = -thetaCos * xScreenNet - thetaSin * yScreenNet;
}

bool Util::IsHitRect(const Vector3& worldPos, float worldRadius) {
    EnsureScreen();
    auto c = ToScreen(worldPos, worldRadius);
    if (!c) return false;
    return BeamTouches(ScreenBeam{xScreenNet, yScreenNet, thetaSin, thetaCos, halfWidthOnScreen}, *c);
}

bool Util::IsHitTwistRect(const Vector3& worldPos, float worldRadius, const std::vector<Vector3>& points,
                          float, const std::vector<Vector3>&) {
    EnsureScreen();
    if (points.empty()) return false;
    auto c = ToScreen(worldPos, worldRadius);
    if (!c) return false;
    engine::Camera& cam = MainCam();
    float h = halfWidthOnScreen;
    // Screen distance from the circle's centre; a point behind the camera
    // has no place on the screen and counts as infinitely far.
    auto distance = [&](const Vector3& p) {
        Vector3 s = cam.WorldToScreenPoint(p);
        // The negated test also sends a NaN depth to the infinite case.
        if (!(s.z > 0)) return INFINITY;
        return std::sqrt(Sq(s.x - c->x) + Sq(s.y - c->y));
    };
    return BentBeamTouches(
        static_cast<int>(points.size()), [&](int i) { return distance(points[static_cast<size_t>(i)]); },
        h / 2, c->r);
}

Vector3 Util::MouseToWorldPos() {
    Vector3 m = engine::Input::mousePosition();
    return MainCam().ScreenToWorldPoint(Vector3(m.x, m.y, kMouseDepth));
}

Vector3 Util::MouseToUIWorldPos() {
    Vector3 m = engine::Input::mousePosition();
    return UiCam().ScreenToWorldPoint(Vector3(m.x, m.y, kMouseDepth));
}

// Goes through screen space: the UI camera gives the pixel and the main camera turns it back into
// a world point. The UI depth is dropped in favour of kMouseDepth.
Vector3 Util::UIPosToMainPos(const Vector3& uiWorld) {
    Vector3 s = UiCam().WorldToScreenPoint(uiWorld);
    return MainCam().ScreenToWorldPoint(Vector3(s.x, s.y, kMouseDepth));
}

void Util::LookAttTarget(engine::Transform* t, const Vector3& target) {
    if (!t) return;
    Vector3 dir = (target - t->position()).normalized();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (dir == Vector3::zero) return;
    t->SetRotation(engine::Quaternion::LookRotation(dir, Vector3::forward));
}

void Util::SetPathDirUp(const Vector3& up) {
    PathCtrler::SetPathUp(up);
}

// ---- Script numbers and small texts.

namespace {

// Rounds ties to the even neighbour, where std::round goes away from zero. For 2.5 the tie branch
// takes round(1.25) = 1 and doubles it to 2; for 3.5 it takes round(1.75) = 2 and gives 4. Other
// values keep the std::round result.
double RoundHalfEven(double v) {
    double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return r;
}

[[noreturn]] void OutOfRange(const char* fn, double v) {
    throw std::runtime_error(std::string("Util.") + fn + ": " + std::to_string(v) + " is out of range");
}

}  // namespace

std::int32_t Util::Int(double v) {
    double r = RoundHalfEven(v);
    // The check follows the rounding, so 2147483647.4 is accepted, while 2147483647.5 rounds up to
    // 2147483648 and throws. Being negated, it also rejects NaN; casting either to an integer
    // would be undefined.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) OutOfRange("Int", v);
    return static_cast<std::int32_t>(r);
}

std::int64_t Util::Long(double v) {
    double r = RoundHalfEven(v);
    // The upper bound is exclusive because 2^63 - 1 has no double of its own: the literal is 2^63,
    // the first value that no longer fits.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) OutOfRange("Long", v);
    return static_cast<std::int64_t>(r);
}

std::uint64_t Util::ULong(double v) {
    double r = RoundHalfEven(v);
    // Small negatives that round to zero pass: -0.5 gives 0, while -0.6 rounds to -1 and throws.
    if (!(r >= 0.0 && r < 18446744073709551616.0)) OutOfRange("ULong", v);
    return static_cast<std::uint64_t>(r);
}

float Util::Float(double v) {
    // Narrows to single precision before rounding to two decimals, so the result depends on the
    // float nearest to v. With 0.125 the product is 12.5, the tie goes to 12 and the result is
    // 0.12.
    double single = static_cast<float>(v);
    return static_cast<float>(RoundHalfEven(single * 100.0) / 100.0);
}

double Util::Random(double a, double b) {
    static std::mt19937_64 gen{std::random_device{}()};
    if (a == b) return a;
    double lo = std::min(a, b), hi = std::max(a, b);
    // The bounds may come in either order. The distribution excludes its upper end, so moving that
    // end up by one representable step lets hi itself be drawn.
    return std::uniform_real_distribution<double>(lo, std::nextafter(hi, HUGE_VAL))(gen);
}

int Util::Random(int a, int b) {
    return engine::Random::Range(a, b);
}

std::int64_t Util::GetTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Returns the part after the last underscore: "a_b_12" gives "12", text without an underscore
// comes back whole and "a_" gives an empty string.
std::string Util::Uid(const std::string& text) {
    auto at = text.rfind('_');
    return at == std::string::npos ? text : text.substr(at + 1);
}

std::vector<std::int32_t> Util::SperateIntToNumbers(std::int64_t value, std::int32_t count) {
    return EngineUtils::SperateIntToNumbers(value, count);
}

std::string Util::FormatNumberStringWithComma(std::int64_t value, std::string_view separator) {
    return EngineUtils::FormatNumberStringWithComma(value, separator);
}

void Util::WriteLuaCfgFile(const std::string& name, const std::string& text) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(engine::Application::dataPath()) / "LuaFramework/Lua/res";
    // The name comes from the scripts: it may not climb out of the folder.
    fs::path rel = fs::path(name + ".lua").lexically_normal();
    // Normalising has folded the inner steps, so a remaining climb stands at the front and testing
    // the first part is enough: "a/../b" becomes b.lua and passes, "a/../../b" becomes ../b.lua
    // and throws. The empty name needs its own test because the added extension would turn it into
    // the file name .lua.
    if (name.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory() ||
        rel.begin() == rel.end() || *rel.begin() == "..")
        throw std::runtime_error("Util.WriteLuaCfgFile: the name \"" + name + "\" leaves the config folder");
    fs::path target = folder / rel;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the check after it also catches a write error that surfaces
    // late, such as a full disk, as well as a folder that could not be created.
    out.close();
    if (!out) throw std::runtime_error("Util.WriteLuaCfgFile: cannot write " + target.string());
}

// ---- Types by name.

void Util::RegisterEnumType(const std::string& fullName, std::type_index type) {
    ReflectUtil::RegisterEnumType(fullName, type);
}

const engine::ComponentType* Util::FindComponentType(const std::string& name) {
    engine::RegisterUIToolkitTypes();
    return engine::ComponentRegistry::Find(name);
}

bool Util::IsKnownNonComponent(const std::string& name) {
    return ReflectUtil::FindEnumType(name).has_value();
}

// Resolves in two steps: the name gives the C++ type, the type gives its table of values. An
// unknown type or one without a table is logged and yields nothing, but an unknown value name in a
// known table throws.
std::optional<long long> Util::GetEnumByString(const std::string& typeName, const std::string& valueName) {
    auto type = ReflectUtil::FindEnumType(typeName);
    const engine::EnumTable* table = type ? engine::ComponentRegistry::FindEnum(*type) : nullptr;
    if (!table) {
        GameLogger::LogError("Util GetEnumByInt compType is nil enumType = " + typeName);
        return std::nullopt;
    }
    const long long* v = table->Find(valueName);
    if (!v) throw Error("Util.GetEnumByString: " + typeName + " has no value \"" + valueName + "\"");
    return *v;
}

// ---- Scene objects and components.

engine::SceneObject* Util::Child(engine::SceneObject* obj, const std::string& path) {
    return obj ? obj->Find(path) : nullptr;
}

engine::SceneObject* Util::Peer(engine::SceneObject* obj, const std::string& path) {
    if (!obj || !obj->parent()) return nullptr;
    return obj->parent()->Find(path);
}

engine::SceneObject* Util::FindSceneObject(engine::SceneObject* root, const std::string& name) {
    return FindUtil::FindNamedObject(root, name, false);
}

void Util::ClearChild(engine::Transform* t) {
    if (!t || !t->sceneObject()) return;
    // Works on a copy of the list, so destroying a child cannot disturb the loop if the object's
    // own list shrinks. The children go from last to first.
    std::vector<engine::SceneObject*> children = t->sceneObject()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy(*it);
}

namespace {

engine::Component* AddOfType(engine::SceneObject* obj, const engine::ComponentType& type) {
    return obj->AddComponent(type.Create());
}

// Compares the exact dynamic type: a component of a derived class does not match its base type's
// name. The null test comes first because typeid on a dereferenced null pointer throws.
bool IsOfType(const engine::Component* c, const engine::ComponentType& type) {
    return c && std::type_index(typeid(*c)) == type.type();
}

std::vector<engine::Component*> ComponentsIn(engine::SceneObject* obj, const engine::ComponentType& type,
                                             bool includeInactive) {
    std::vector<engine::Component*> out;
    for (engine::Component* c : obj->GetComponentsInChildren<engine::Component>(includeInactive))
        if (IsOfType(c, type)) out.push_back(c);
    return out;
}

[[noreturn]] void NoObject(const char* fn) {
    throw Error(std::string("Util.") + fn + ": the object is missing");
}

}  // namespace

// Tries the qualified name first, then the bare one, so a type registered without its module is
// still found. Unlike GetOrAddComponent, it throws on an unknown type and adds a new component
// even when obj already has one.
engine::Component* Util::AddComponent(engine::SceneObject* obj, const std::string& module,
                                      const std::string& type) {
    if (!obj) NoObject("AddComponent");
    const engine::ComponentType* t = FindComponentType(module + "." + type);
    if (!t) t = FindComponentType(type);
    if (!t) throw Error("Util.AddComponent: no component type " + module + "." + type);
    return AddOfType(obj, *t);
}

engine::Component* Util::GetOrAddComponent(engine::SceneObject* obj, const std::string& type) {
    if (!obj) NoObject("GetOrAddComponent");
    const engine::ComponentType* t = FindComponentType(type);
    if (!t) {
        if (IsKnownNonComponent(type))
            GameLogger::LogError("Util GetOrAddComponent " + type +
                                 " is not a class or not subclassof Component");
        else
            GameLogger::LogError("Util GetOrAddComponent viewType is nil componentName = " + type);
        return nullptr;
    }
    // Searches obj itself, not its children, and returns the first exact match before adding
    // anything.
    for (engine::Component* c : obj->GetComponents())
        if (IsOfType(c, *t)) return c;
    return AddOfType(obj, *t);
}

namespace {

// Shared by the three child lookups. It finds the type or logs why not: a registered enum name
// gets its own message, since the name exists but is no component. fn is the name shown in the
// log.
const engine::ComponentType* ResolveForLookup(const std::string& type, const char* fn,
                                              const engine::ComponentType* (*find)(const std::string&),
                                              bool (*known)(const std::string&)) {
    const engine::ComponentType* t = find(type);
    if (!t) {
        if (known(type))
            GameLogger::LogError(std::string("Util ") + fn + " " + type +
                                 " is not a class or not subclassof Component");
        else
            GameLogger::LogError(std::string("Util ") + fn + " compType is nil componentName = " + type);
    }
    return t;
}

}  // namespace

std::optional<std::vector<engine::Component*>> Util::GetComponentsInChildren(engine::SceneObject* obj,
                                                                             const std::string& type) {
    if (!obj) NoObject("GetComponentsInChildren");
    // Particle systems are queried by their C++ type, so this name works without a registry entry.
    if (type == "ParticleSystem") {
        std::vector<engine::Component*> out;
        for (auto* p : obj->GetComponentsInChildren<engine::ParticleSystem>(false)) out.push_back(p);
        return out;
    }
    auto* t = ResolveForLookup(type, "GetComponentsInChildren", &FindComponentType, &IsKnownNonComponent);
    // No value means the type is unknown; a known type without matches gives an empty vector.
    if (!t) return std::nullopt;
    return ComponentsIn(obj, *t, false);
}

std::optional<std::vector<engine::Component*>> Util::GetComponentsInChildrenWithInactive(
    engine::SceneObject* obj, const std::string& type) {
    if (!obj) NoObject("GetComponentsInChildrenWithInactive");
    auto* t = ResolveForLookup(type, "GetComponentsInChildren", &FindComponentType, &IsKnownNonComponent);
    if (!t) return std::nullopt;
    return ComponentsIn(obj, *t, true);
}

engine::Component* Util::GetComponentInChildren(engine::SceneObject* obj, const std::string& type) {
    if (!obj) NoObject("GetComponentInChildren");
    auto* t = ResolveForLookup(type, "GetComponentInChildren", &FindComponentType, &IsKnownNonComponent);
    if (!t) return nullptr;
    auto all = ComponentsIn(obj, *t, false);
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<const engine::Template> Util::LoadTemplate(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path base = fs::path(engine::Application::dataPath()) / path;
    // Tries the path as given, then with each extension added. The first file that exists decides:
    // if it fails to load, the error is logged and the later extensions are not tried. When no
    // file exists the result is null without a log line.
    for (const char* ext : {"", ".prefab", ".json"}) {
        fs::path file = base;
        file += ext;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        try {
            return engine::Template::Load(file.string());
        } catch (const std::exception& e) {
            GameLogger::LogError("Util.LoadTemplate " + path + ": " + e.what());
            return nullptr;
        }
    }
    return nullptr;
}

void Util::SetLocalPos(engine::SceneObject* obj, float x, float y, float z) {
    if (!obj) {
        GameLogger::LogError("Util.SetLoaclPos obj is null");
        return;
    }
    obj->transform().SetLocalPosition(Vector3(x, y, z));
}

void Util::SetLocalScale(engine::SceneObject* obj, float x, float y, float z) {
    if (!obj) {
        GameLogger::LogError("Util.SetLoaclPos obj is null");
        return;
    }
    obj->transform().SetLocalScale(Vector3(x, y, z));
}

void Util::SetAnimationSpeed(engine::Animation* anim, float speed) {
    if (!anim) return;
    for (auto& state : anim->states()) state.speed = speed;
}

void Util::SetLoopMoveInfo(LoopMove* move, std::int32_t moveType, float distance, float duration,
                           float delay) {
    if (!move) return;
    move->moveType = static_cast<LoopMoveType>(moveType);
    move->distance = distance;
    move->duration = duration;
    move->delay = delay;
}

// ---- UI toolkit wiring.

void Util::AddClick(engine::SceneObject* obj, std::function<void()> fn) {
    if (!obj) {
        GameLogger::LogError("Util AddClick go is nil...");
        return;
    }
    if (!fn) return;
    auto* l = engine::UIEventListener::Get(obj);
    // The handler already set moves into the new one and runs first, so repeated calls build a
    // chain: after adding f and then g, a click runs f, then g. Adding the same function twice
    // runs it twice.
    auto before = std::move(l->onClick);
    l->onClick = [before = std::move(before), fn = std::move(fn)](engine::SceneObject* o) {
        if (before) before(o);
        fn();
    };
}

void Util::AddClickEvent(engine::SceneObject* obj, std::function<void(engine::SceneObject*, std::string)> fn,
                         const std::string& text) {
    if (!obj) {
        GameLogger::LogError("Util AddClickEvent go is nil...");
        return;
    }
    // Replaces the whole click handler, including a chain built by AddClick. fn receives the
    // object the event was set on, not the handler's own argument.
    engine::Ref<engine::SceneObject> self(obj);
    engine::UIEventListener::Get(obj)->onClick = [self, fn = std::move(fn), text](engine::SceneObject*) {
        if (fn) fn(self.Get(), text);
    };
}

ClickOutsideDetector* Util::AddClickOutsideDetector(engine::SceneObject* obj,
                                                    std::optional<std::vector<engine::Transform*>> ignoreList,
                                                    std::function<void()> callback) {
    if (!obj) return nullptr;
    auto* detector = SceneObjectExt::GetOrAddComponent<ClickOutsideDetector>(obj);
    std::vector<engine::Ref<engine::Transform>> list;
    // No list behaves like an empty one. An existing detector is reused, so a second call replaces
    // both the list and the callback.
    if (ignoreList)
        for (engine::Transform* t : *ignoreList) list.emplace_back(t);
    // The boxes of the list are found as it is set.
    detector->SetIgnoreList(std::move(list));
    detector->callback = std::move(callback);
    return detector;
}

void Util::AddDragScrollView(engine::SceneObject* obj) {
    if (!obj) {
        GameLogger::LogError("Util AddDragScrollView go is nil...");
        return;
    }
    obj->AddComponent<engine::UIDragScrollView>();
}

void Util::AddEventDelegate(EventList* list, std::function<void()> action, bool oneShot) {
    if (!list) return;
    if (!oneShot) {
        list->push_back([action = std::move(action)] {
            if (action) action();
        });
        return;
    }
    // The flag is shared, not held in the closure by value, so copies of the entry count as one
    // and the action runs once among them all. The entry itself stays in the list and does nothing
    // after that.
    auto done = std::make_shared<bool>(false);
    list->push_back([action = std::move(action), done] {
        // The flag is set before the action runs, so an action that fires the same list again is
        // not entered a second time.
        if (*done) return;
        *done = true;
        if (action) action();
    });
}

void Util::SetEventDelegate(EventList* list, std::function<void()> callback, bool) {
    if (!list) return;
    list->clear();
    list->push_back([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void Util::FrontPanels(engine::SceneObject* obj) {
    if (!obj) return;
    auto panels = obj->GetComponentsInChildren<engine::UIPanel>(true);
    if (panels.empty()) return;
    // A stable sort keeps the search order of panels with equal depth. With depths 5, 2, 5 and a
    // next unused depth of 10, the panel at 2 becomes 10 and the two at 5 become 11 and 12 in the
    // order they were found.
    std::stable_sort(panels.begin(), panels.end(),
                     [](const engine::UIPanel* a, const engine::UIPanel* b) { return a->depth < b->depth; });
    int d = engine::UIPanel::nextUnusedDepth();
    for (size_t i = 0; i < panels.size(); ++i) panels[i]->depth = d + static_cast<int>(i);
}

void Util::FrontObj(engine::SceneObject* obj, engine::SceneObject* target) {
    if (!obj || !target) return;
    auto* panel = obj->GetComponentInChildren<engine::UIPanel>(false);
    auto* targetPanel = target->GetComponentInParent<engine::UIPanel>();
    if (!panel || !targetPanel) return;
    panel->SetUILayerAndDepth(targetPanel->layerOfUI, targetPanel->depth + 1);
}

void Util::SetTextureUV(engine::UITexture* texture, float x, float y, float width, float height) {
    if (!texture) return;
    texture->uvRect = engine::Rect(x, y, width, height);
}

namespace {

// Resource `id` placed under the parent, one panel depth above the parent's.
engine::SceneObject* ShowResource(std::int32_t id, engine::SceneObject* parent) {
    engine::SceneObject* obj = ResourceManager::instance().InstantiateSceneObject(id);
    if (!obj) return nullptr;
    if (parent) {
        obj->SetParent(parent, false);
        auto* own = obj->GetComponent<engine::UIPanel>();
        auto* above = parent->GetComponentInParent<engine::UIPanel>();
        if (own && above) own->depth = above->depth + 1;
    }
    return obj;
}

}  // namespace

engine::SceneObject* Util::ShowCountDownAnimation(engine::SceneObject* parent, std::int32_t count,
                                                  std::function<void()> callback, const std::string& text) {
    engine::SceneObject* obj = ShowResource(80, parent);
    if (!obj) return nullptr;
    // Without the controller the object is still returned and stays under its parent, but the
    // callback will not run.
    if (auto* ctrl = obj->GetComponent<CountDownToStartCtrl>())
        ctrl->StartCountDown(count, std::move(callback), text);
    else
        GameLogger::LogError("Util.ShowCountDownAnimation: resource 80 has no CountDownToStartCtrl");
    return obj;
}

engine::SceneObject* Util::ShowReadyGoAnimation(engine::SceneObject* parent, std::function<void()> callback) {
    engine::SceneObject* obj = ShowResource(81, parent);
    if (!obj) return nullptr;
    if (auto* ctrl = obj->GetComponent<ReadyGoAnimationCtrl>())
        ctrl->StartReadyGo(std::move(callback));
    else
        GameLogger::LogError("Util.ShowReadyGoAnimation: resource 81 has no ReadyGoAnimationCtrl");
    return obj;
}

// ---- Hashes, paths and files.

std::string Util::md5(const std::string& text) {
    return engine::Md5Hex(engine::ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Util::md5file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("md5file() fail, error:cannot open " + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Error("md5file() fail, error:cannot read " + path);
    return md5(bytes);
}

std::string Util::DataPath() {
    const std::string& p = engine::Application::platform();
    // Mobile platforms are tested first, then the listed desktop ones. Each branch ends with a
    // slash, so callers can append a relative path directly.
    if (engine::Application::isMobilePlatform()) {
        std::string app = AppConst::AppName;
        std::transform(app.begin(), app.end(), app.begin(), [](unsigned char c) { return std::tolower(c); });
        return engine::Application::persistentDataPath() + "/" + app + "/";
    }
    if (p == "WindowsPlayer" || p == "WindowsEditor" || p == "OSXEditor")
        return engine::Application::streamingAssetsPath() + "/";
    return "c:/luaframework/";
}

std::string Util::AppContentPath() {
    const std::string& p = engine::Application::platform();
    // On Android the assets sit inside the package, so this is a jar URL that ordinary file calls
    // cannot open.
    if (p == "Android") return "jar:file://" + engine::Application::dataPath() + "!/assets/";
    if (p == "IPhonePlayer") return engine::Application::dataPath() + "/Raw/";
    return engine::Application::dataPath() + "/StreamingAssets/";
}

std::optional<std::string> Util::ReadFileFromPath(const std::string& path) {
    return engine::ScriptLoader::Instance().LoadText(path);
}

// ---- Lua access.

engine::ScriptValue Util::GetLuaFunc(const std::string& module, const std::string& func) {
    return GetFunction(module, func, true);
}

engine::ScriptValue Util::GetFunction(const std::string& module, const std::string& func, bool logMiss) {
    LuaManager* m = LuaManager::Current();
    if (!m) return {};
    return m->GetFunction(module + "." + func, logMiss);
}

std::optional<engine::ValueList> Util::CallMethod(const std::string& module, const std::string& func,
                                                  const engine::ValueList& args) {
    LuaManager* m = LuaManager::Current();
    if (!m) return std::nullopt;
    return m->CallFunction(module + "." + func, args);
}

void Util::ClearMemory() {
    if (LuaManager* m = LuaManager::Current()) m->LuaGC();
}

// ---- Configuration tables.

namespace {

std::string Trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r\n\f\v");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n\f\v");
    return std::string(s.substr(b, e - b + 1));
}

// A 32-bit integer with optional surrounding spaces and a leading sign.
std::optional<std::int32_t> ReadInt32(std::string_view text) {
    std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    size_t at = 0;
    bool negative = false;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        at = 1;
    }
    if (at == t.size()) return std::nullopt;
    long long v = 0;
    for (; at < t.size(); ++at) {
        if (t[at] < '0' || t[at] > '9') return std::nullopt;
        v = v * 10 + (t[at] - '0');
        // The limit is one above the largest int so that -2147483648 gets through; the check after
        // the sign is applied rejects the positive 2147483648. Stopping here also keeps v from
        // overflowing on long digit strings.
        if (v > 2147483648LL) return std::nullopt;
    }
    if (negative) v = -v;
    if (v > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// -?digits(.digits)? on the trimmed text.
bool LooksDecimal(const std::string& t) {
    // Needs a digit on both sides of the point and takes no plus sign or exponent: "-1.5" and "12"
    // pass, while "1.", ".5", "+1.5" and "1e3" do not.
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    size_t digits = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == digits) return false;
    if (i == t.size()) return true;
    if (t[i] != '.') return false;
    size_t frac = ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i > frac && i == t.size();
}

// Whole numbers win over decimals, and decimals over text. " 12 " gives the integer 12, "1.50" the
// float 1.5, and "3000000000", too large for 32 bits, falls through to a float. Other text is kept
// untrimmed.
engine::Value ConvertValue(const char* text) {
    if (auto n = ReadInt32(text)) return engine::Value(*n);
    std::string t = Trim(text);
    if (LooksDecimal(t)) return engine::Value(std::strtof(t.c_str(), nullptr));
    return engine::Value(std::string(text));
}

// Walks the tree depth first, so the items come in document order and an item nested in another
// follows its parent.
void CollectItems(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (std::string_view(c.name()) == "item") out.push_back(c);
        CollectItems(c, out);
    }
}

}  // namespace

engine::ScriptValue Util::ReadXMLDoc(const engine::XmlDocument* doc, bool convert, engine::LuaState* state) {
    if (!state) {
        LuaManager* m = LuaManager::Current();
        state = m ? &m->state() : nullptr;
    }
    engine::ScriptValue table = state ? state->NewTable(0, 0) : engine::ScriptValue();
    // A missing state leaves an empty value and ends here too, so state is not null from this
    // point on.
    if (!table.IsTable()) {
        GameLogger::LogError("Util ReadXMLDoc create lua table failed....");
        return {};
    }
    // No document gives an empty table, while a failure above gives an empty value, so callers can
    // tell them apart.
    if (!doc) return table;
    std::vector<pugi::xml_node> items;
    CollectItems(doc->Doc(), items);
    for (size_t n = 0; n < items.size(); ++n) {
        pugi::xml_node item = items[n];
        // An item without attributes gets no row but still uses up its number: of three items with
        // the second bare, the table has the keys "1" and "3".
        if (!item.first_attribute()) continue;
        engine::ScriptValue row = state->NewTable(0, 0);
        for (pugi::xml_attribute a = item.first_attribute(); a; a = a.next_attribute()) {
            if (!convert) {
                row.Set(a.name(), engine::Value(std::string(a.value())));
                continue;
            }
            engine::Value v = ConvertValue(a.value());
            // An attribute name that reads as a whole number becomes an integer key; without
            // convert, names and values both stay text.
            if (auto key = ReadInt32(a.name()))
                row.Set(*key, v);
            else
                row.Set(a.name(), v);
        }
        // Rows are keyed by text, "1" for the first item, whether or not convert is set.
        table.Set(std::to_string(n + 1), row.ToValue());
    }
    return table;
}

namespace {

// Loads through the function the caller passes in and turns a std::exception or a missing document
// into a log line and an empty value, so a broken table file does not raise an error in the
// scripts. fn is just the prefix of the log text.
engine::ScriptValue ReadTableDoc(XmlCfgUtil::Document (*load)(const std::string&), const char* fn,
                                 const std::string& name, bool convert, engine::LuaState* state) {
    XmlCfgUtil::Document doc;
    try {
        doc = load(name);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string(fn) + " " + name + ": " + e.what());
        return {};
    }
    if (!doc) {
        GameLogger::LogError(std::string(fn) + " doc is nil ... " + name);
        return {};
    }
    return Util::ReadXMLDoc(doc.get(), convert, state);
}

}  // namespace

engine::ScriptValue Util::ReadXMLConfigFile(const std::string& name, bool convert, engine::LuaState* state) {
    return ReadTableDoc(&XmlCfgUtil::LoadEssentialDoc, "ReadXMLConfigFile", name, convert, state);
}

engine::ScriptValue Util::ReadUnessentialXMLFile(const std::string& name, bool convert,
                                                 engine::LuaState* state) {
    return ReadTableDoc(&XmlCfgUtil::LoadUnessentialDoc, "ReadUnessentialXMLFile", name, convert, state);
}

// ---- App strings and formats.

std::string Util::GetStr(std::uint32_t id) {
    return I18NS::GetStr(id);
}

std::string Util::GetFormatResStr(std::uint32_t id, const engine::ValueList& args) {
    return I18NS::FormatStr(id, args);
}

std::string Util::GetSperateResStr(std::uint32_t id, std::int32_t key) {
    return I18NS::instance().GetSeparatedStr(id, key, ";", ":");
}

std::string Util::GetFSResStr(std::uint32_t id, std::int32_t key, const engine::ValueList& args) {
    std::string format = GetSperateResStr(id, key);
    if (format.empty()) return {};
    // A formatting error goes to the caller here, whereas GetFormateStr logs it and returns an
    // empty text.
    return engine::FormatComposite(format, args);
}

std::string Util::GetFormateStr(const std::string& format, const engine::ValueList& args) {
    try {
        return engine::FormatComposite(format, args);
    } catch (const std::exception& e) {
        GameLogger::LogError("Util.GetFormateStr \"" + format + "\": " + e.what());
        return {};
    }
}

// ---- Logging.

void Util::Log(const std::string& text) {
    GameLogger::Log(text);
}
void Util::LogGreen(const std::string& text) {
    GameLogger::LogGreen(text);
}
void Util::LogYellow(const std::string& text) {
    GameLogger::LogYellow(text);
}
void Util::LogBlue(const std::string& text) {
    GameLogger::LogBlue(text);
}
void Util::LogWarning(const std::string& text) {
    GameLogger::LogWarning(text);
}
void Util::LogError(const std::string& text) {
    GameLogger::LogError(text);
}

namespace {

std::string WithTime(const std::string& text) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local buffer instead of shared static storage, so threads logging at
    // once do not overwrite each other's time.
    localtime_r(&now, &local);
    return engine::Format("{0:D2}:{1:D2}:{2:D2} {3}", local.tm_hour, local.tm_min, local.tm_sec, text);
}

}  // namespace

void Util::LogWithTime(const std::string& text) {
    GameLogger::Log(WithTime(text));
}
void Util::LogWithTimeGreen(const std::string& text) {
    GameLogger::LogGreen(WithTime(text));
}

// ---- Game queries.

std::int32_t Util::GetFlyingBulletCnt(std::int32_t chair) {
    return AttackCommander::instance().GetFlyingBulletCnt(chair);
}

std::int32_t Util::GetMonsterTemplateID(std::int32_t monsterId) {
    auto* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(monsterId);
    // A monster id without a row in the table gives 0 instead of an error.
    return row ? row->GetMonsterPrefabId(0) : 0;
}

bool Util::CheckShareSwitchOpen() {
    return DEdiro::PlatformChannelCfg::CheckShareSwitchOpen();
}

}  // namespace client
