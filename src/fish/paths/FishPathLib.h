#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/core/RandomGenerator.h"
#include "engine/math/Vector3.h"
#include "fish/paths/CPath.h"
#include "fish/paths/PathAssetSource.h"

namespace engine {
class Transform;
}

namespace client {

enum class ScatterPathKind : std::int32_t {
    flat_common = 1,
    flat_Curve_RightLeft = 2,
    flat_Curve_UpDown = 3,
    flat_Curve_Left_UpDown = 4,
    flat_Curve_Right_UpDown = 5,
};

// The numbered fish paths, read from the path files of the path bundle and
// kept for the life of the process: path N lives in the asset named N / 1000
// (decimal), and one load caches every path of that file. Also builds the
// scatter paths along which the fish of a scatter death fly apart. Main
// thread only.
class FishPathLib {
public:
    static FishPathLib& instance();

    // The cached path, else its file is read; none (logged) without the
    // bundle or the asset, in which case nothing is cached and a later
    // request tries again. None without a message when the file lacks the id.
    CPathPtr GetPath(std::int32_t id);

    // Sets the transform's local euler angles, then turns it while laying
    // out the points of that kind from its world position and right axis;
    // none for a kind outside 1..5. Its side draws come from the library's
    // own generator, never the shared one.
    static CPathPtr BuildScatterPath(engine::Transform& transform, const engine::Vector3& euler, int kind,
                                     float size);
    static engine::RandomGenerator& ScatterRandom() { return instance().scatterRandom_; }

    // Reads from another source (tests); none restores the path bundle.
    void SetSource(std::unique_ptr<PathAssetSource> source);
    // Forgets every cached path (tests; the process never does).
    void ResetForTests();

private:
    FishPathLib();
    CPathPtr LoadPathFile(std::int32_t id);

    std::unique_ptr<PathAssetSource> source_;
    std::unordered_map<std::int32_t, CPathPtr> paths_;
    // Files already read: a later miss in one of them needs no second read.
    std::set<std::int32_t> filesRead_;
    engine::RandomGenerator scatterRandom_;
};

}  // namespace client
