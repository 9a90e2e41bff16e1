// Feeds arbitrary bytes to the path file reader, as a whole file and as one
// formation record, and moves along whatever paths come out of it: the
// counts are checked before anything is allocated, and every path that is
// returned is a usable one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/runtime/BinaryReader.h"
#include "fish/paths/CPath.h"
#include "fish/paths/PathCtrler.h"

using client::CPath;

namespace {

void Use(const client::CPathPtr& path) {
    client::CurveSpline& curve = path->curve();
    for (float t : {0.0f, 0.3f, 0.5f, 0.99f, 1.0f}) {
        curve.GetPoint(t);
        curve.GetRotation(false, t);
    }
    client::PathCtrler mover;
    if (!mover.InitWithPath(path)) std::abort();
    for (float p : {0.0f, 0.4f, 1.0f}) {
        mover.SetProgress(p);
        mover.Update();  // no transform: logged, nothing moved
    }
    for (const auto& [point, events] : path->events())
        for (const auto& e : events)
            if (!e) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::BinaryReader file({data, size});
    auto paths = CPath::Parse(&file, "fuzz");
    if (!paths) std::abort();
    if (paths->size() > size / CPath::kMinRecordBytes) std::abort();
    for (const auto& [id, path] : *paths) {
        if (!path || path->id() != id) std::abort();
        if (path->points().size() > size / 12) std::abort();
        Use(path);
    }
    engine::BinaryReader record({data, size});
    if (auto path = CPath::ReadPathRecord(&record, "fuzz")) Use(path);
    return 0;
}
