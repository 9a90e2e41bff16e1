#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/math/Vector3.h"
#include "engine/script/ScriptValue.h"

namespace engine {
class Animation;
class ComponentType;
class LuaState;
class Template;
class UITexture;
class XmlDocument;
}  // namespace engine

namespace client {

class ClickOutsideDetector;
class LoopMove;

// The scripts' static tool box (LuaFramework.Util): number conversions,
// scene-object and component lookups by name, UI wiring, hashes and files,
// Lua access, app strings, logging, game queries, configuration tables as
// Lua tables, and the beam hit tests in screen pixels with the conversions
// between pointer, UI and world positions. Lookups that miss log and give
// nothing; failures of the underlying operations throw (script errors).
// The beam's statics are public so the scripts can read and write them.
// Main thread only.
//
// A straight beam starts at (xScreenNet, yScreenNet), points along theta and
// is 2 * halfWidthOnScreen wide, with no far end; a bending beam is a list of
// world points. Circles are fish positions with radii scaled into pixels by
// the collision manager's screen factor and by depth.
class Util {
public:
    // Screen size in pixels, read when Util is first used.
    static float xScreenW;
    static float yScreenH;
    static float xScreenNet;
    static float yScreenNet;
    static float halfWidthOnScreen;
    static float theta;
    static float thetaSin;
    static float thetaCos;
    // Centre line: A x + B y + C is the signed distance from it.
    static float A;
    static float B;
    static float C;
    // Start edge: PA x + PB y + PC is the distance along the beam from the start.
    static float PA;
    static float PB;
    static float PC;

    // Sets up the straight beam from a screen point (z ignored), an angle in
    // degrees and a world width.
    static void InitRect(const engine::Vector3& start, float degrees, float width);
    // Whether the circle touches the straight beam. A position off screen or
    // behind the main camera is never hit.
    static bool IsHitRect(const engine::Vector3& worldPos, float worldRadius);
    // Whether the circle touches the bending beam; the last two arguments are
    // not used. An empty point list is never hit.
    static bool IsHitTwistRect(const engine::Vector3& worldPos, float worldRadius,
                               const std::vector<engine::Vector3>& points, float unused = 0,
                               const std::vector<engine::Vector3>& unusedPoints = {});

    // The pointer's screen position at depth 3 through the main (or UI) camera.
    static engine::Vector3 MouseToWorldPos();
    static engine::Vector3 MouseToUIWorldPos();
    // A UI world position, seen by the UI camera, at depth 3 through the main camera.
    static engine::Vector3 UIPosToMainPos(const engine::Vector3& uiWorld);
    // Turns the transform to face the target, with world forward as up.
    static void LookAttTarget(engine::Transform* t, const engine::Vector3& target);
    // The path movers' up direction.
    static void SetPathDirUp(const engine::Vector3& up);

    // ---- Script numbers and small texts. Conversions round halves to the
    // even neighbour and throw std::runtime_error (a script error) for a value
    // out of range.
    static std::int32_t Int(double v);
    static std::int64_t Long(double v);
    static std::uint64_t ULong(double v);
    // To single precision, then to 2 decimals.
    static float Float(double v);
    // From the scripts: a number from a to b, both included.
    static double Random(double a, double b);
    // Native callers: an integer from a to b, b excluded.
    static int Random(int a, int b);
    // Milliseconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t GetTime();
    // The part after the last "_" (the whole text when there is none).
    static std::string Uid(const std::string& text);
    // The last `count` decimal digits of a non-negative value, right-aligned.
    static std::vector<std::int32_t> SperateIntToNumbers(std::int64_t value, std::int32_t count);
    // Digits grouped by three from the right when there are more than 5; the
    // sign stays in front of the digits.
    static std::string FormatNumberStringWithComma(std::int64_t value,
                                                   std::string_view separator = "\xEF\xBC\x8C");
    static bool CheckEnvironment() { return true; }
    // Writes the text to <data folder>/LuaFramework/Lua/res/<name>.lua; a name
    // that leaves that folder, or a failed write, throws.
    static void WriteLuaCfgFile(const std::string& name, const std::string& text);

    // ---- Types by name. Component types are the registered ones under
    // their registered names (the client's and the engine's share one
    // registry); enumerations are those made known with RegisterEnumType.
    template <class E>
    static void RegisterEnumType(const std::string& fullName) {
        RegisterEnumType(fullName, std::type_index(typeid(E)));
    }
    static void RegisterEnumType(const std::string& fullName, std::type_index type);
    // The member's value; nothing (logged) for an unknown type; an unknown
    // member name throws (a script error).
    static std::optional<long long> GetEnumByString(const std::string& typeName,
                                                    const std::string& valueName);

    // ---- Scene objects and components.
    // The descendant at the slash path (nothing when missing).
    static engine::SceneObject* Child(engine::SceneObject* obj, const std::string& path);
    // The same under the object's parent.
    static engine::SceneObject* Peer(engine::SceneObject* obj, const std::string& path);
    // The first object so named among the root and all below it, inactive
    // ones included, in hierarchy order.
    static engine::SceneObject* FindSceneObject(engine::SceneObject* root, const std::string& name);
    // Destroys every direct child, last first.
    static void ClearChild(engine::Transform* t);
    // Adds the component type named module + "." + type (or, when no type
    // has that name, the type alone). An unknown type throws.
    static engine::Component* AddComponent(engine::SceneObject* obj, const std::string& module,
                                           const std::string& type);
    // The object's component of the named type, added when missing; nothing
    // (logged) when the name is no component type.
    static engine::Component* GetOrAddComponent(engine::SceneObject* obj, const std::string& type);
    // Components of the named type on the object and below it (active ones,
    // or all); nothing (logged) when the name is no component type.
    static std::optional<std::vector<engine::Component*>> GetComponentsInChildren(engine::SceneObject* obj,
                                                                                  const std::string& type);
    static std::optional<std::vector<engine::Component*>> GetComponentsInChildrenWithInactive(
        engine::SceneObject* obj, const std::string& type);
    static engine::Component* GetComponentInChildren(engine::SceneObject* obj, const std::string& type);
    // An object template from the built-in resources folder (the path with
    // or without its extension); nothing when absent or unreadable.
    static std::shared_ptr<const engine::Template> LoadTemplate(const std::string& path);
    static void SetLocalPos(engine::SceneObject* obj, float x, float y, float z);
    static void SetLocalScale(engine::SceneObject* obj, float x, float y, float z);
    // Sets the speed of every state of the animation; nothing for none.
    static void SetAnimationSpeed(engine::Animation* anim, float speed);
    static void SetLoopMoveInfo(LoopMove* move, std::int32_t moveType, float distance, float duration,
                                float delay);

    // Native only: the component T of the descendant at the path; nothing
    // when the object or the descendant is missing.
    template <class T>
    static T* Get(engine::SceneObject* obj, const std::string& path) {
        engine::SceneObject* child = obj ? obj->Find(path) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* Get(engine::Component* c, const std::string& path) {
        return Get<T>(c ? c->sceneObject() : nullptr, path);
    }
    // Native only: replaces every T on the object with one new T.
    template <class T>
    static T* Add(engine::SceneObject* obj) {
        if (!obj) return nullptr;
        for (T* old : obj->GetComponents<T>()) obj->RemoveComponent(old);
        return obj->AddComponent<T>();
    }

    // ---- UI toolkit wiring.
    using EventList = std::vector<std::function<void()>>;
    // Adds a click handler beside the ones present.
    static void AddClick(engine::SceneObject* obj, std::function<void()> fn);
    // Replaces the click handler with fn(obj, text).
    static void AddClickEvent(engine::SceneObject* obj,
                              std::function<void(engine::SceneObject*, std::string)> fn,
                              const std::string& text);
    // Gets or adds (and enables) the object's click-outside detector and
    // sets its ignore list (null entries are empty slots; no list when there
    // is none) and its callback. Nothing for no object.
    static ClickOutsideDetector* AddClickOutsideDetector(
        engine::SceneObject* obj, std::optional<std::vector<engine::Transform*>> ignoreList,
        std::function<void()> callback);
    // Adds the drag-scroll component that hands drags to the scroll view above.
    static void AddDragScrollView(engine::SceneObject* obj);
    // Appends a callback; a one-shot one runs at most once.
    static void AddEventDelegate(EventList* list, std::function<void()> action, bool oneShot);
    // Replaces the list's content with one callback.
    static void SetEventDelegate(EventList* list, std::function<void()> callback, bool ignored);
    // Every panel below the object (inactive ones included), in depth order,
    // moved above all listed panels.
    static void FrontPanels(engine::SceneObject* obj);
    // The object's first active panel goes just above the target's panel.
    static void FrontObj(engine::SceneObject* obj, engine::SceneObject* target);
    static void SetTextureUV(engine::UITexture* texture, float x, float y, float width, float height);
    // Instantiate resource 80 (81), placed under the parent one panel depth
    // above it, and start its count-down (ready-go) controller when it has
    // one (a resource without it is logged; the callback then never runs).
    // Nothing when the resource cannot be made.
    static engine::SceneObject* ShowCountDownAnimation(engine::SceneObject* parent, std::int32_t count,
                                                       std::function<void()> callback,
                                                       const std::string& text);
    static engine::SceneObject* ShowReadyGoAnimation(engine::SceneObject* parent,
                                                     std::function<void()> callback);

    // ---- Hashes, paths and files.
    static std::string md5(const std::string& text);
    // Throws "md5file() fail, error:" + the reason.
    static std::string md5file(const std::string& path);
    static std::string DataPath();
    static std::string AppContentPath();
    // A text through the script loader (the Lua bundles); nothing when absent.
    static std::optional<std::string> ReadFileFromPath(const std::string& path);

    // ---- Lua access. Without a Lua state these find nothing.
    static engine::ScriptValue GetLuaFunc(const std::string& module, const std::string& func);
    static engine::ScriptValue GetFunction(const std::string& module, const std::string& func, bool logMiss);
    static std::optional<engine::ValueList> CallMethod(const std::string& module, const std::string& func,
                                                       const engine::ValueList& args);
    static void ClearMemory();

    // ---- Configuration tables as Lua tables (see ReadXMLDoc), made in the
    // given state (the calling script's), else in the Lua manager's.
    static engine::ScriptValue ReadXMLConfigFile(const std::string& name, bool convert,
                                                 engine::LuaState* state = nullptr);
    static engine::ScriptValue ReadUnessentialXMLFile(const std::string& name, bool convert,
                                                      engine::LuaState* state = nullptr);
    // Item n (from 1) with attributes becomes the sub-table under the text
    // key "n". With convert, integer-looking names become integer keys, and
    // values become 32-bit integers or single-precision numbers when they
    // read as such.
    static engine::ScriptValue ReadXMLDoc(const engine::XmlDocument* doc, bool convert,
                                          engine::LuaState* state = nullptr);

    // ---- App strings and formats.
    static std::string GetStr(std::uint32_t id);
    static std::string GetFormatResStr(std::uint32_t id, const engine::ValueList& args);
    static std::string GetSperateResStr(std::uint32_t id, std::int32_t key);
    static std::string GetFSResStr(std::uint32_t id, std::int32_t key, const engine::ValueList& args);
    // A malformed format is logged and gives the empty text.
    static std::string GetFormateStr(const std::string& format, const engine::ValueList& args);

    // ---- Logging.
    static void Log(const std::string& text);
    static void LogGreen(const std::string& text);
    static void LogYellow(const std::string& text);
    static void LogBlue(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
    // "hh:mm:ss text" in local time.
    static void LogWithTime(const std::string& text);
    static void LogWithTimeGreen(const std::string& text);

    // ---- Game queries.
    static std::int32_t GetFlyingBulletCnt(std::int32_t chair);
    static std::int32_t GetMonsterTemplateID(std::int32_t monsterId);
    static bool CheckShareSwitchOpen();

    // Reads the screen size into xScreenW and yScreenH, the first time only.
    static void EnsureScreen();

private:
    static const engine::ComponentType* FindComponentType(const std::string& name);
    static bool IsKnownNonComponent(const std::string& name);
};

}  // namespace client
