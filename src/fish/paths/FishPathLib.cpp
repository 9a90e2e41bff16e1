/*
 * Serves paths by number from a cache that is filled one asset at a time, and lays out scatter
 * paths as points in space. A lookup goes from paths_ to LoadPathFile, which asks source_ for the
 * bytes, parses them and stores every path it finds. paths_ and filesRead_ belong together: the
 * first answers hits, the second stops repeat reads of a file that lacks an id. BuildScatterPath
 * touches neither and shares only the generator.
 */
#include "fish/paths/FishPathLib.h"

#include "engine/core/Transform.h"
#include "engine/runtime/BinaryReader.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/log/GameLogger.h"

namespace client {

using engine::Vector3;

FishPathLib::FishPathLib() : source_(std::make_unique<KeptBundleSource>(&AssetBundleMgr::pathAssetBundle)) {}

FishPathLib& FishPathLib::instance() {
    static FishPathLib lib;
    return lib;
}

// Only source_ changes here; cached paths and the files marked as read carry over to the new
// source.
void FishPathLib::SetSource(std::unique_ptr<PathAssetSource> source) {
    source_ =
        source ? std::move(source) : std::make_unique<KeptBundleSource>(&AssetBundleMgr::pathAssetBundle);
}

// Both sets must go together: with filesRead_ left filled, LoadPathFile would refuse to read the
// dropped paths again.
void FishPathLib::ResetForTests() {
    paths_.clear();
    filesRead_.clear();
}

CPathPtr FishPathLib::GetPath(std::int32_t id) {
    if (auto it = paths_.find(id); it != paths_.end()) return it->second;
    return LoadPathFile(id);
}

CPathPtr FishPathLib::LoadPathFile(std::int32_t id) {
    // Integer division picks the file: ids 12000 to 12999 all give 12, so a request for 12345
    // reads the asset named "12".
    const std::int32_t file = id / 1000;
    if (filesRead_.count(file)) return nullptr;
    if (!source_->HasBundle()) {
        GameLogger::LogError("null == pathAssetBundle");
        return nullptr;
    }
    const std::string name = std::to_string(file);
    auto bytes = source_->Read(name);
    if (!bytes) {
        GameLogger::LogError(engine::Format("Error！读取鱼的 路径文件失败，不存在路径文件 {0} ", file));
        return nullptr;
    }
    engine::BinaryReader reader(*bytes);
    auto parsed = CPath::Parse(&reader, name);
    // Marked only after a successful read, so a missing bundle or asset can be tried again later.
    filesRead_.insert(file);
    CPathPtr found;
    for (auto& [pathId, path] : *parsed) {
        // emplace keeps an entry already under that id, so the result is taken from the map and
        // not from the parsed file.
        auto [it, added] = paths_.emplace(pathId, path);
        if (pathId == id) found = it->second;
    }
    return found;
}

// The angles are set before the kind is checked, so even a refused kind leaves the transform
// rotated. A turning kind also leaves it turned: 35 steps of 30 degrees add up to 1050, a net 330.
CPathPtr FishPathLib::BuildScatterPath(engine::Transform& t, const Vector3& euler, int kind, float size) {
    t.SetLocalEulerAngles(euler);
    if (kind < 1 || kind > 5) return nullptr;
    const auto k = static_cast<ScatterPathKind>(kind);
    int draw = 0;
    if (k == ScatterPathKind::flat_Curve_RightLeft || k == ScatterPathKind::flat_Curve_Left_UpDown ||
        k == ScatterPathKind::flat_Curve_Right_UpDown)
        draw = ScatterRandom().Range(0, 2);

    int count = 40;
    float turn = 0;
    switch (k) {
        case ScatterPathKind::flat_common:
            count = 15;
            break;
        case ScatterPathKind::flat_Curve_RightLeft:
            count = 35;
            turn = 30;
            break;
        case ScatterPathKind::flat_Curve_UpDown:
            turn = 15;
            break;
        case ScatterPathKind::flat_Curve_Left_UpDown:
            turn = 30;
            break;
        case ScatterPathKind::flat_Curve_Right_UpDown:
            turn = -30;
            break;
    }

    const Vector3 pos = t.position();
    const float side = draw == 1 ? -1.0f : 1.0f;
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The turn adds up and comes before the axis is read, so point i lies (i + 1) * turn
        // degrees round. At 30 degrees a full circle takes 12 points while the distance grows,
        // which gives a spiral.
        if (turn != 0) t.Rotate(Vector3::up, turn, engine::Space::Self);
        const Vector3 right = t.right();
        const float fi = static_cast<float>(i);
        // Every formula below gives distance 0 for i = 0; the first point is put one size away
        // instead.
        if (i == 0) {
            points.push_back(pos + right * size);
            continue;
        }
        switch (k) {
            case ScatterPathKind::flat_common:
                points.push_back(pos + right * (5 * size) * fi);
                break;
            case ScatterPathKind::flat_Curve_RightLeft:
                points.push_back(pos + right * side * (2 * size) * fi);
                break;
            case ScatterPathKind::flat_Curve_UpDown:
                // The step shrinks from 3 * size to size after the third: i = 2 lies at 6 * size,
                // i = 3 at 9 * size and i = 4 at 10 * size, all along the current axis.
                if (i <= 2)
                    points.push_back(pos + right * (3 * size) * fi);
                else
                    points.push_back(pos + right * (3 * size) * 3 + right * size * (fi - 3));
                break;
            case ScatterPathKind::flat_Curve_Left_UpDown:
            case ScatterPathKind::flat_Curve_Right_UpDown:
                // The draw sets the spacing here, not the side: with size 2, point 4 lies 8 or 24
                // away.
                points.push_back(draw == 1 ? pos + right * size * fi : pos + right * (3 * size) * fi);
                break;
        }
    }
    return std::make_shared<CPath>(1, std::move(points), false, CurveType::BSpline, PathMoveMode::SpeedPath,
                                   0.0f, PathEventMap{});
}

}  // namespace client
