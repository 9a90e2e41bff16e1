#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/DateTime.h"

namespace engine {
class Material;
class Texture2D;
class UIPanel;
class UILabel;
}  // namespace engine

namespace client {

class ButtonCallbacks;

// Small static helpers over the engine and the UI toolkit: colours, render
// queues and panel depths, materials, meshes and particles, hierarchy
// lookups, conversions between the main, UI and fish cameras, seat
// positions, device facts; hashing, time, the device report, vector
// parsing, text files and collection helpers; and the Catmull-Rom spline for
// the scripts. Main thread only.
//
// The position helpers need the cameras and game panel of GlobalObjs; a
// missing one is reported with client::Error naming it.
class EngineUtils {
public:
    // What the seat and vibration helpers read from the layers above them:
    // the seats (combat), the screen anchors (user interface) and the
    // vibration setting (audio). The composition root sets them at start;
    // unset, no chair is taken, the local player has none (-1), the anchors
    // sit at the game panel's origin and vibration is off.
    struct Hooks {
        std::function<bool(int chair)> chairTaken;
        std::function<int()> myChairId;
        std::function<engine::Vector3()> bottomCenter;
        std::function<engine::Vector3()> topCenter;
        std::function<bool()> vibrationEnabled;
    };
    static Hooks hooks;

    // ---- Colours
    static void SetUiColor(engine::SceneObject* go, const engine::Color& color);
    static engine::Color parseColor(std::uint32_t argb);
    static engine::Color parseSolidColor(std::uint32_t rgb);
    static engine::Color parseSolidColorBGR(std::uint32_t bgr);

    // ---- Render queues and panel depths
    static void ChangeRenderQueue(engine::SceneObject* go, int queue);
    static void setParticleRenderQueue(engine::SceneObject* go, int queue);
    static int GetNextRenderQueue(const engine::UIPanel* panel);
    static void ChangeParticleRenderQueue(engine::SceneObject* go, engine::UIPanel* panel, bool delayed,
                                          int offset);
    static void ChangeParticleRenderQueueBetweenTwoPanel(engine::SceneObject* go, engine::UIPanel* back,
                                                         engine::UIPanel* front);
    static void ChangeParticleRenderQueueBetweenTwoPanel(engine::SceneObject* go,
                                                         engine::SceneObject* backObj,
                                                         engine::SceneObject* frontObj);
    static void AdjustPanelDepth(engine::SceneObject* go, int delta);
    static int ComparePanelDepth(const engine::UIPanel* a, const engine::UIPanel* b);
    static void SetPanelDepth(std::vector<engine::UIPanel*>& panels, int startDepth);

    // ---- Materials, meshes and particles
    static void ChangeMeshRender(engine::SceneObject* go, std::shared_ptr<engine::Material> material);
    static void ChangeMaterialColor(engine::SceneObject* go, const engine::Color& color,
                                    const std::string& propertyName);
    static void ScaleParticleInChildren(engine::SceneObject* go, float factor, bool withLifetime);
    static void ReversalModelNormal(engine::SceneObject* go);

    // ---- Hierarchy and widget slots
    static void changeAllDescendant(engine::Transform* t, int layer);
    static void ClearChildren(engine::SceneObject* go);
    static engine::Transform* FindChild(engine::Transform* start, const std::string& name);
    static void GetPathInHierarchy(engine::Transform* t, std::string& path);
    // Over a widget slot table (WidgetSlot, a layer above): the slot's
    // label gets the text / the slot's button gets the click callback.
    template <class Slots>
    static engine::UILabel* SetLabel(const Slots* slots, const std::string& slotName,
                                     const std::string& text) {
        return SetLabelOf(slots ? slots->GetObj(slotName) : nullptr, text);
    }
    template <class Slots>
    static ButtonCallbacks* SetBtnBhv(const Slots* slots, const std::string& slotName,
                                      std::function<void(engine::SceneObject*)> onClick) {
        return SetBtnBhvOf(slots ? slots->GetObj(slotName) : nullptr, std::move(onClick));
    }

    // ---- Screen positions
    static engine::Vector3 UiCoordinateTransform(engine::SceneObject* from, const engine::Vector3& point,
                                                 engine::SceneObject* to);
    static engine::Vector3 MainWorldToUiPos(const engine::Vector3& world);
    static engine::Vector3 MainWorldToUiRelativePos(const engine::Vector3& world,
                                                    engine::SceneObject* relativeTo);
    static engine::Vector3 MainWorldToUiLocalPos(const engine::Vector3& world);
    static engine::Vector3 UiPosToMainWorldPos(const engine::Vector3& screenPoint);
    static engine::Vector3 MonsterPosToUiWorldPos(const engine::Vector3& world);
    static engine::Vector3 StandardZ(const engine::Vector3& world);
    static engine::Vector3 GetGunPosInUi(int chair);
    static engine::Vector3 GunPosToUiRelativePos(int chair, engine::SceneObject* relativeTo);
    static engine::Vector3 CalculateSeatPos(const engine::Vector3& uiPoint, const engine::Vector3& offset);
    static engine::Vector3 GetChairPos(int chair, float depth);
    static engine::Vector3 GetTargetPos(int posID, bool isSameZ, engine::Transform* t, int startIndex);

    // ---- Device
    static constexpr int kLowMemoryMb = 2048;
    static bool IsLowDevice();
    static void Vibrate();
    static void CopyToClipBoard(const std::string& text);
    // Allows (or forbids) the automatic rotation to both landscape orientations together.
    static void ActiveScreenAutoRotate(bool on);
    static void PrintSystemInfo();

    // ---- Catmull-Rom spline for the scripts
    // PadEnds of TweenSpline; a closed input (first point equal to the last)
    // is padded with its second-to-last and second points. Fewer than two
    // points give an empty array.
    static std::vector<engine::Vector3> AddPointsForCurveInterp(const std::vector<engine::Vector3>& points);
    // The position at t on a padded array (at least four points; t clamped to
    // be at least 0). Fewer than four points give the zero vector.
    static engine::Vector3 Interp(const std::vector<engine::Vector3>& points, float t);

    // ---- Hashing (32 lower-case hexadecimal characters)
    static std::string MD5Encrypt(const std::string& text);
    static std::string GetMD5HashFromFile(const std::string& path);
    static std::string GetMD5FromFile(const std::string& path);

    // ---- Time. Date-times are local, Unix seconds counted from the local epoch.
    static engine::DateTime ConverToDateTime(double seconds);
    static double DateTimeConvertToUTC(const engine::DateTime& local);
    // "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss", with an optional "T"
    // and fraction, or a date alone; anything else raises client::Error.
    static int DateStrConvertToInt(const std::string& text);
    static std::string Second2Time(int seconds, const std::string& separator);
    // Digits grouped by three from the right when there are more than 5; the
    // sign stays in front of the digits.
    static std::string FormatNumberStringWithComma(std::int64_t value, std::string_view separator);
    // The last `count` decimal digits of a value, most significant first,
    // zero-padded. Throws client::Error for a negative value or count.
    static std::vector<std::int32_t> SperateIntToNumbers(std::int64_t value, std::int32_t count);
    static std::string GetCurTime();
    static std::int64_t GetCurTimeStamp();
    static void ResetRandomSeed();
    // The seed ResetRandomSeed derives from the Unix time n.
    static int RandomSeedFromTime(std::int32_t n);

    // ---- Other data
    static std::string GenerateNonceStr();
    static std::string PhoneInfo2Json();
    static engine::Vector3 ParseVector3(const std::string& text, char separator);
    template <class E>
    static int Enum2Number(E value) {
        static_assert(std::is_enum_v<E>);
        return static_cast<int>(value);
    }

    // The picture of a Base64 text, with or without a "data:image/...;base64,"
    // prefix. Bad Base64 raises engine::FormatError; bytes that are no PNG or
    // JPEG picture raise client::Error.
    static std::unique_ptr<engine::Texture2D> Base64StringToTexture(const std::string& text);

    // Sets each field of a record (a type with DescribeFields) from the
    // sproto value's entry of the same name, in the record's field order. A
    // failure logs " error fieldName : <field>" and the failure's text; the
    // fields set before it stay set, the rest are skipped. The value is a
    // message value of the network layer above: its FieldValueOf and
    // PlainJsonOf (net/sproto/SpObjectFields.h) are found beside its type.
    template <engine::FieldRecord R, class Value>
    static void FillFields(R& record, const Value& value) {
        std::string current;
        try {
            NullContext ctx;
            for (const engine::FieldInfo& f : engine::FieldList<R>::Of()) {
                current = f.name;
                auto entry = FieldValueOf(value, f.name);
                if (!entry) continue;
                f.read(&record, PlainJsonOf(*entry), ctx);
            }
        } catch (const std::exception& e) {
            LogFillError(current, e);
        }
    }
    // The list becomes the int, long or text values of the sproto values, in
    // order; other element types leave it empty.
    template <class T, class ValuePtr>
    static void FillList(std::vector<T>& list, const std::vector<ValuePtr>& values) {
        list = std::vector<T>();
        try {
            for (const auto& v : values) {
                if (!v) continue;
                if constexpr (std::is_same_v<T, std::int32_t>)
                    list.push_back(v->AsInt());
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    list.push_back(v->AsLong());
                else if constexpr (std::is_same_v<T, std::string>)
                    list.push_back(v->AsString() ? std::string(*v->AsString()) : std::string());
            }
        } catch (const std::exception& e) {
            LogFillError("", e);
        }
    }

    // ---- Files
    // The text "null" stands for a missing or unreadable file (scripts test
    // for it); native callers that must tell a file holding "null" from a
    // missing one use TryReadTextFile.
    static constexpr const char* kMissingFileText = "null";
    static std::string ReadTextFile(const std::string& path);
    // The file's text, or nothing when it is missing or cannot be read (the
    // failure is logged as ReadTextFile logs it).
    static std::optional<std::string> TryReadTextFile(const std::string& path);
    static bool WriteTextFile(const std::string& folder, const std::string& fileName,
                              const std::string& text);

    // ---- Collections
    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
    // A uniform shuffle with the engine's random generator.
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i) {
            int j = engine::Random::Range(0, i + 1);
            if (j != i) std::swap(items[i], items[j]);
        }
    }
    // Elements are copied by value (a copy is a clone for value types);
    // none in, none out.
    template <class T>
    static std::unique_ptr<std::vector<T>> CloneList(const std::vector<T>* list) {
        return list ? std::make_unique<std::vector<T>>(*list) : nullptr;
    }
    template <class T>
    static std::unique_ptr<std::vector<T>> CloneArray(const std::vector<T>* list) {
        return CloneList(list);
    }
    template <class K, class V>
    static std::unique_ptr<std::map<K, V>> CloneDictionary(const std::map<K, V>* dict) {
        return dict ? std::make_unique<std::map<K, V>>(*dict) : nullptr;
    }

private:
    static engine::UILabel* SetLabelOf(engine::Object* slot, const std::string& text);
    static ButtonCallbacks* SetBtnBhvOf(engine::Object* slot,
                                        std::function<void(engine::SceneObject*)> onClick);
    struct NullContext : engine::FieldReadContext {
        engine::SceneObject* Resolve(std::string_view) override { return nullptr; }
        void Defer(std::function<void(engine::FieldReadContext&)>) override {}
    };
    static void LogFillError(const std::string& field, const std::exception& e);
};

}  // namespace client
