/*
 * Loads fish and formation paths through their libraries and builds scatter paths in code. A
 * library asks its source for a file, parses the records and caches the paths, fish paths by id
 * and formation paths by name. With no source set it reads the bundles held by AssetBundleMgr. The
 * libraries and the manager are shared by the whole process, so the fixture clears them around
 * each test, and a test sets its source before it asks for a path.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "fish/paths/FishPathLib.h"
#include "fish/paths/FormationPathLib.h"
#include "pack/PathWriter.h"
#include "pack/ZipWriter.h"
#include "startup/res/AssetBundleMgr.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace client {
namespace {

using engine::Quaternion;
using engine::Vector3;
using pack::PathRecordSource;

// The points are the same for all ids, so the paths differ only by their id.
PathRecordSource Record(std::int32_t id) {
    PathRecordSource r;
    r.id = id;
    r.points = {{-500, 0, 300}, {-300, 20, 300}, {-100, 0, 300}};
    return r;
}

// A bundle built as the pack tool builds it, counting the reads per asset.
class CountingSource : public PathAssetSource {
public:
    // The map and the flag are borrowed from the caller, while the library owns the source; both
    // must live for as long as paths are requested. Without a flag the bundle counts as loaded.
    CountingSource(pack::ZipEntries entries, std::map<std::string, int>& reads, bool* loaded = nullptr)
        : bundle_(engine::AssetBundle::LoadFromMemory(pack::WriteZip(entries))),
          reads_(reads),
          loaded_(loaded) {}
    bool HasBundle() const override { return !loaded_ || *loaded_; }
    std::shared_ptr<const engine::Bytes> Read(const std::string& name) override {
        // Counted before the lookup, so a request for an absent asset also shows as a read.
        ++reads_[name];
        auto asset = bundle_->LoadAsset(name, engine::AssetKind::Text);
        return asset ? std::make_shared<engine::Bytes>(asset->bytes()) : nullptr;
    }

private:
    std::shared_ptr<engine::AssetBundle> bundle_;
    std::map<std::string, int>& reads_;
    bool* loaded_;
};

class PathLibTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Clearing the cache alone would leave the last test's source in place, so the source is taken
    // away as well.
    static void Reset() {
        FishPathLib::instance().ResetForTests();
        FishPathLib::instance().SetSource(nullptr);
        FormationPathLib::instance().ResetForTests();
        FormationPathLib::instance().SetSource(nullptr);
        AssetBundleMgr::instance().ResetForTests();
    }
    // A fish file covers a thousand ids and is named by id / 1000: 0, 1 and 999 go in "0", 3001
    // and 3999 in "3".
    pack::ZipEntries FishFiles() {
        pack::ZipEntries entries;
        entries.emplace_back("0.bytes", pack::WritePathFile({Record(0), Record(1), Record(999)}));
        entries.emplace_back("3.bytes", pack::WritePathFile({Record(3001), Record(3999)}));
        // A file damaged after its first record.
        engine::Bytes damaged = pack::WritePathFile({Record(4001), Record(4002)});
        // Cutting six bytes off the end spoils record 4002 only; 4001 lies before the cut and
        // stays whole.
        damaged.resize(damaged.size() - 6);
        entries.emplace_back("4.bytes", damaged);
        return entries;
    }
    std::map<std::string, int> reads;
    testsupport::LogCapture log;
};

TEST_F(PathLibTest, OneLoadCachesEveryPathOfAFile) {
    FishPathLib& lib = FishPathLib::instance();
    lib.SetSource(std::make_unique<CountingSource>(FishFiles(), reads));
    CPathPtr a = lib.GetPath(3001);
    ASSERT_TRUE(a);
    // Id 3999 comes from the cache that the request for 3001 filled, which is why the read count
    // stays at 1.
    CPathPtr b = lib.GetPath(3999);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->id(), 3999);
    EXPECT_EQ(lib.GetPath(3001), a);  // the same object for every request
    EXPECT_EQ(reads["3"], 1);

    // Ids 0 and 999 are the two ends of file "0", so one read must serve both.
    EXPECT_EQ(lib.GetPath(0)->id(), 0);
    EXPECT_EQ(lib.GetPath(999)->id(), 999);
    EXPECT_EQ(reads["0"], 1);

    // A file without the id: nothing, no message, and its file is not read again.
    EXPECT_FALSE(lib.GetPath(3500));
    EXPECT_FALSE(lib.GetPath(3501));
    EXPECT_EQ(reads["3"], 1);
    // Checked before the damaged file is touched, as that one does log.
    EXPECT_TRUE(log.Entries().empty());

    // A damaged file keeps what came before the fault.
    EXPECT_TRUE(lib.GetPath(4001));
    // The fault is logged when 4001 loads the file. This request finds the file already read, so
    // it adds neither a line nor a read; "record 1" counts from 0.
    EXPECT_FALSE(lib.GetPath(4002));
    EXPECT_EQ(log.Count("CPath.Parse: path asset \"4\", record 1 (id 4002)"), 1u);
    EXPECT_EQ(reads["4"], 1);
}

TEST_F(PathLibTest, AMissingBundleOrAssetIsLoggedAndNothingIsCached) {
    // The source looks at this flag on each request, so changing it later makes the bundle appear
    // without a new source.
    bool loaded = false;
    FishPathLib& lib = FishPathLib::instance();
    lib.SetSource(std::make_unique<CountingSource>(FishFiles(), reads, &loaded));
    EXPECT_FALSE(lib.GetPath(3001));
    EXPECT_EQ(log.Count("null == pathAssetBundle"), 1u);
    loaded = true;
    EXPECT_TRUE(lib.GetPath(3001));  // tried again once the bundle is there

    // 12034 and 12035 both belong to file 12. Its absence is not remembered, so each request reads
    // and logs again, unlike an id missing from a file that was loaded.
    EXPECT_FALSE(lib.GetPath(12034));
    EXPECT_FALSE(lib.GetPath(12035));
    EXPECT_EQ(log.Count("Error！读取鱼的 路径文件失败，不存在路径文件 12 "), 2u);
    EXPECT_EQ(reads["12"], 2);
}

TEST_F(PathLibTest, TheLibrariesReadTheManagersKeptBundles) {
    // The fixture has left both libraries without a source, so they turn to the manager, whose
    // bundles are not set yet; each logs one line.
    EXPECT_FALSE(FishPathLib::instance().GetPath(1));
    EXPECT_FALSE(FormationPathLib::instance().GetPath("fa_line_01"));
    EXPECT_EQ(log.Count("null == pathAssetBundle"), 2u);
    AssetBundleMgr::instance().pathAssetBundle =
        engine::AssetBundle::LoadFromMemory(pack::WriteZip(FishFiles()));
    // Formation paths have a bundle of their own, with one file per path, named after it.
    AssetBundleMgr::instance().faPathAssetBundle = engine::AssetBundle::LoadFromMemory(
        pack::WriteZip({{"fa_line_01.bytes", pack::WriteFormationPath(Record(1))}}));
    EXPECT_TRUE(FishPathLib::instance().GetPath(1));
    EXPECT_TRUE(FormationPathLib::instance().GetPath("fa_line_01"));
}

TEST_F(PathLibTest, FormationPathsAreReadOnceAndABadOneCachesNothing) {
    engine::BinaryWriter cut;
    // The file holds nothing but the id 9, so reading fails at the next field, a boolean.
    cut.Write(std::int32_t{9});
    FormationPathLib& lib = FormationPathLib::instance();
    lib.SetSource(std::make_unique<CountingSource>(
        pack::ZipEntries{{"fa_line_01.bytes", pack::WriteFormationPath(Record(5))},
                         {"fa_bad.bytes", cut.Take()}},
        reads));
    CPathPtr line = lib.GetPath("fa_line_01");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->points().size(), 3u);
    EXPECT_EQ(lib.GetPath("fa_line_01"), line);
    EXPECT_EQ(reads["fa_line_01"], 1);

    EXPECT_FALSE(lib.GetPath("fa_bad"));
    // A failed parse is not cached: the second request reads and logs again.
    EXPECT_FALSE(lib.GetPath("fa_bad"));
    EXPECT_EQ(reads["fa_bad"], 2);
    EXPECT_EQ(log.Count("CPath.ReadPathRecord: path asset \"fa_bad\" (id 9): cannot read a boolean"), 2u);

    EXPECT_FALSE(lib.GetPath("fa_none"));
    EXPECT_EQ(log.Count("Error！读取鱼阵的 路径文件失败，不存在路径文件 fa_none "), 1u);
}

TEST_F(PathLibTest, ScatterPathsLayOutTheirPointsAndTurnTheTransform) {
    testsupport::FrameDriver frames;
    // The builder turns the transform a fixed step per point, so the total is count times step.
    // Kind 2 gives 35 * 30 = 1050 degrees, and kind 5 turns the other way.
    struct Case {
        int kind;
        size_t points;
        float turn;  // degrees about the transform's own up, in all
    } cases[] = {{1, 15, 0}, {2, 35, 35 * 30}, {3, 40, 40 * 15}, {4, 40, 40 * 30}, {5, 40, 40 * -30}};
    const Vector3 euler(0, 10, 0);
    for (const auto& c : cases) {
        // A new fish for each case, because the builder leaves the transform turned.
        auto* fish = engine::SceneObject::Create("fish");
        fish->transform().SetPosition({-300, 0, 300});
        CPathPtr path = FishPathLib::BuildScatterPath(fish->transform(), euler, c.kind, 2.0f);
        ASSERT_TRUE(path) << c.kind;
        EXPECT_EQ(path->points().size(), c.points) << c.kind;
        EXPECT_EQ(path->id(), 1);
        EXPECT_FALSE(path->closed);
        EXPECT_EQ(path->moveMode, PathMoveMode::SpeedPath);
        EXPECT_EQ(path->curveType, CurveType::BSpline);
        // The turn adds to the given 10 degrees. For kind 2 that is 1060 degrees, the same facing
        // as 340.
        EXPECT_EQ(fish->transform().localRotation(), Quaternion::Euler(0, 10 + c.turn, 0)) << c.kind;
    }
    auto* fish = engine::SceneObject::Create("fish");
    fish->transform().SetPosition({-300, 0, 300});
    // Kinds outside 1 to 5 give no path.
    for (int kind : {0, 6}) {
        EXPECT_FALSE(FishPathLib::BuildScatterPath(fish->transform(), {0, 45, 0}, kind, 2.0f));
        EXPECT_EQ(fish->transform().localRotation(),
                  Quaternion::Euler(0, 45, 0));  // the angles are still set
    }
    // flat_common, facing along z: right is +x.
    CPathPtr common = FishPathLib::BuildScatterPath(fish->transform(), Vector3::zero, 1, 2.0f);
    // With size 2 the first point is one size to the right, -300 + 2 = -298. The spacing is not
    // even: the fourth lies 30 units out, 15 sizes, not 4.
    EXPECT_EQ(common->points()[0], Vector3(-298, 0, 300));
    EXPECT_EQ(common->points()[3], Vector3(-270, 0, 300));
}

// The side draws come from the library's own generator: the shared sequence
// (path ids, cluster picks, jitter) goes on as if nothing had been drawn.
TEST_F(PathLibTest, ScatterDrawsLeaveTheSharedGeneratorAlone) {
    testsupport::FrameDriver frames;
    auto* fish = engine::SceneObject::Create("fish");
    engine::Random::InitState(1234);
    // The two values are drawn in the order written, so a is the first of the sequence and b the
    // second. After reseeding, a is drawn again and b must come next.
    const float a = engine::Random::value(), b = engine::Random::value();
    engine::Random::InitState(1234);
    EXPECT_EQ(engine::Random::value(), a);
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        FishPathLib::ScatterRandom().Seed(seed);
        // A generator with the same seed foretells the side draw that the builder will make, 0 or
        // 1.
        const int draw = engine::RandomGenerator(seed).Range(0, 2);
        CPathPtr p = FishPathLib::BuildScatterPath(fish->transform(), Vector3::zero, 4, 1.0f);
        // Kind 4 spaces its points by size when the draw is 1, by 3 x size when it is 0.
        const float spacing = Vector3::Distance(p->points()[2], fish->transform().position()) / 2.0f;
        // Point 2 lies two spacings from the fish, hence the division by 2; with size 1 the result
        // is 1 or 3.
        EXPECT_NEAR(spacing, draw == 1 ? 1.0f : 3.0f, 1e-4f) << seed;
        // Kinds 2 and 5 are built only for their effect on the shared sequence, so their paths are
        // dropped.
        FishPathLib::BuildScatterPath(fish->transform(), Vector3::zero, 2, 1.0f);
        FishPathLib::BuildScatterPath(fish->transform(), Vector3::zero, 5, 1.0f);
    }
    // Had a build drawn from the shared generator, the sequence would have moved past b.
    EXPECT_EQ(engine::Random::value(), b);
}

}  // namespace
}  // namespace client
