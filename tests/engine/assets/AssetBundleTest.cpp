/*
 * Builds ZIP bundles in memory or on disk, opens them through AssetBundle and checks how entries
 * are found, typed and refused. A load can fail at three points, which are tested separately:
 * opening the archive, reading the entry's bytes, and turning the bytes into an asset of the
 * wanted kind. A refusal is an empty result and not an exception, with the cause in the log or in
 * the optional `why` string. Assets are shared, so they can outlive the bundle's contents.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "pack/ZipWriter.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// A string_view made from a literal ends at the first zero byte, so entries written this way
// cannot contain one.
Bytes B(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

Bytes SampleZip() {
    return client::pack::WriteZip({
        {"Standalone/logoPanel.prefab", B(R"({"name": "logoPanel"})")},
        {"global_cfg.xml", B("<root/>")},
        {"Sounds/click.mp3", B("ID3")},
        {"fx.mat", B("{}")},
        {"walk.anim", B("{}")},
        {"icon.PNG", B("\x89PNG")},
    });
}

TEST(AssetBundleTest, FindsAssetsByPathNameAndStemWithTheirKinds) {
    auto bundle = AssetBundle::LoadFromMemory(SampleZip());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 6u);

    auto text = bundle->LoadAsset<TextAsset>("global_cfg");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "<root/>");
    EXPECT_EQ(text->name(), "global_cfg.xml");
    EXPECT_EQ(bundle->LoadAsset("global_cfg.xml"), text);  // read once, then shared

    struct Case {
        const char* name;
        AssetKind kind;
    };
    // Lookups go from full path to bare file name to stem, with the letter case changed in the
    // last two.
    for (const Case& c :
         {Case{"Standalone/logoPanel.prefab", AssetKind::Template},
          Case{"logoPanel.prefab", AssetKind::Template}, Case{"click.mp3", AssetKind::AudioClip},
          Case{"fx.mat", AssetKind::Material}, Case{"walk.anim", AssetKind::AnimationClip},
          Case{"icon.png", AssetKind::Texture}, Case{"LOGOPANEL", AssetKind::Template}}) {
        auto a = bundle->LoadAsset(c.name, c.kind);
        ASSERT_TRUE(a) << c.name;
        EXPECT_EQ(a->kind(), c.kind) << c.name;
    }
    // Another kind than the entry holds, or no such entry.
    EXPECT_FALSE(bundle->LoadAsset("click.mp3", AssetKind::Template));
    EXPECT_FALSE(bundle->LoadAsset("missing.prefab"));
    EXPECT_FALSE(bundle->LoadAsset(""));
}

TEST(AssetBundleTest, OpensFilesAndRefusesWhatIsNoBundle) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    dir.Write("a.bundle", "");
    {
        auto zip = SampleZip();
        dir.Write("ok.bundle", std::string(zip.begin(), zip.end()));
    }
    dir.Write("junk.bundle", "this is not a zip archive at all");

    auto ok = AssetBundle::LoadFromFile((dir / "ok.bundle").string());
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->name(), "ok.bundle");
    EXPECT_TRUE(ok->Contains("fx.mat"));

    std::string why;
    EXPECT_FALSE(AssetBundle::LoadFromFile((dir / "missing.bundle").string(), &why));
    EXPECT_EQ(why, "no such file");
    EXPECT_FALSE(AssetBundle::LoadFromFile((dir / "junk.bundle").string(), &why));
    EXPECT_NE(why.find("not a bundle"), std::string::npos) << why;
    EXPECT_TRUE(log.Contains("junk.bundle"));
    // An empty file, this time without `why`, which callers may leave out.
    EXPECT_FALSE(AssetBundle::LoadFromFile((dir / "a.bundle").string()));

    // A truncated archive is refused, not read past its end.
    Bytes cut = SampleZip();
    // ZIP keeps its directory at the end of the archive, so cutting off the second half loses the
    // list of entries.
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(AssetBundle::LoadFromMemory(cut));
    EXPECT_FALSE(AssetBundle::LoadFromMemory({}));
}

// Entries whose size lies: found by fuzzing, kept in the fuzz corpus.
TEST(AssetBundleTest, EntriesLargerThanDeclaredOrThanTheLimitAreRefused) {
    struct Case {
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {"bomb_entry_larger_than_declared.bundle", "holds more than the 100 bytes it declares"},
        {"bomb_entry_declares_3gib.bundle", "declares 3221225472 bytes, more than the limit of 67108864"},
    };
    for (const auto& c : cases) {
        std::string path = (testsupport::SourceDir() / "fuzz/corpus/bundle_bytes" / c.file).string();
        std::string why;
        auto bundle = AssetBundle::LoadFromFile(path, &why);
        // Opening succeeds because the sizes are checked when an entry is read, not before.
        ASSERT_TRUE(bundle) << c.file << ": " << why;
        // Created after the load, so the messages below come from reading the entry. 3221225472 is
        // 3 GiB and the limit of 67108864 is 64 MiB.
        testsupport::LogCapture log;
        EXPECT_FALSE(bundle->ReadEntry("config/global_cfg.xml")) << c.file;
        EXPECT_FALSE(bundle->LoadAsset("global_cfg")) << c.file;
        EXPECT_TRUE(log.Contains(c.logged)) << c.file;
        EXPECT_TRUE(log.Contains("config/global_cfg.xml of " + std::string(c.file))) << c.file;
    }
}

TEST(AssetBundleTest, UnloadKeepsHandedOutAssets) {
    auto bundle = AssetBundle::LoadFromMemory(SampleZip());
    ASSERT_TRUE(bundle);
    auto text = bundle->LoadAsset<TextAsset>("global_cfg");
    // The caller's pointer shares ownership of the asset, so Unload empties the bundle without
    // taking the text away.
    bundle->Unload();
    EXPECT_FALSE(bundle->LoadAsset("global_cfg"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "<root/>");
}

TEST(AssetBundleTest, TemplatesAreParsedOnLoadAndInstantiate) {
    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
    auto bundle = AssetBundle::LoadFromMemory(client::pack::WriteZip({
        {"Panels/roomPanel.prefab",
         B(R"({"name": "roomPanel", "layer": 5, "children": [ {"name": "Grid", "position": [0, -40, 0]} ]})")},
        {"Panels/broken.prefab", B(R"({"name": "broken", "components": [ {"type": "NoSuchComponent"} ]})")},
        {"Panels/notjson.prefab", B("{")},
    }));
    ASSERT_TRUE(bundle);
    auto t = bundle->LoadAsset<TemplateAsset>("roomPanel.prefab", AssetKind::Template);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetTemplate().name(), "roomPanel");
    SceneObject* copy = t->Instantiate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "roomPanel(Clone)");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_TRUE(copy->Find("Grid"));

    // An unknown component type already fails the load, so the template is refused before anyone
    // can instantiate it; the log names the entry.
    EXPECT_FALSE(bundle->LoadAsset("broken.prefab"));
    EXPECT_TRUE(log.Contains("Panels/broken.prefab"));
    EXPECT_FALSE(bundle->LoadAsset("notjson"));
    // Still there as bytes.
    EXPECT_TRUE(bundle->ReadEntry("notjson.prefab"));
}

}  // namespace
}  // namespace engine
