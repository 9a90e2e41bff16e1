// The loading background, the logo fade and panel, and the first-resource
// panel with a scripted downloader, on the sample's templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LoadingFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Settings.h"
#include "engine/runtime/Hash.h"
#include "packagehost/PackageHost.h"
#include "startup/res/AssetBundleMgr.h"
#include "engine/core/Prefs.h"
#include "engine/render/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIWidget.h"
#include "foundation/config/GData.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/events/AnimationEventReceive.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "startup/core/LogoShow.h"
#include "startup/res/WidgetSlot.h"
#include "ui/GameAdBg.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/UIButtonEx.h"
#include "ui/panels/UIDepthMgr.h"
#include "update/FirstResInitMgr.h"
#include "update/FirstResInitPanel.h"

namespace client::testing_res {
namespace {

using engine::SceneObject;

class GameAdBgTest : public LoadingFixture {
protected:
    void TearDown() override {
        // The current background is kept statically, so it is removed while the scene and game
        // panel of this test are still set up.
        GameAdBg::Destroy();
        LoadingFixture::TearDown();
    }
};

TEST_F(GameAdBgTest, SameNameKeepsTheBackgroundAnotherReplacesIt) {
    SceneObject* other = SceneObject::Create("Other", gamePanel);
    // A null parent means the game panel, as the parent check below confirms.
    SceneObject* bg = GameAdBg::CreateGameAdBg(nullptr, "Bg_loading_onuse");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->parent(), gamePanel);
    SceneObject* logo = bg->Find("game_logo(Clone)");
    ASSERT_NE(logo, nullptr);
    EXPECT_FLOAT_EQ(logo->transform().localPosition().x, 9187.24f);
    EXPECT_FLOAT_EQ(logo->transform().localPosition().y, 229.41f);

    // The same name: the same background, only moved.
    EXPECT_EQ(GameAdBg::CreateGameAdBg(other, "Bg_loading_onuse"), bg);
    EXPECT_EQ(bg->parent(), other);
    EXPECT_EQ(bg->childCount(), 2);  // its picture and one logo, not a second

    // Another name replaces it; "game_logo" is a packed template too.
    engine::Ref<SceneObject> first(bg);
    SceneObject* second = GameAdBg::CreateGameAdBg(other, "game_logo");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, bg);
    // The frame lets the replaced background actually go before the reference is tested.
    frames.Step(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(GameAdBg::current(), second);

    // A missing template: logged, and no background at all.
    EXPECT_EQ(GameAdBg::CreateGameAdBg(nullptr, "Bg_missing"), nullptr);
    EXPECT_TRUE(log.Contains("null == o, prefabName: Bg_missing"));
    EXPECT_EQ(GameAdBg::current(), nullptr);
}

TEST_F(GameAdBgTest, TweenGameLogoFadesTheLogoPanelThenRemovesIt) {
    GameAdBg::TweenGameLogo();  // no "logo_pre": nothing
    EXPECT_EQ(gamePanel->childCount(), 0);
    EXPECT_FALSE(log.Contains("null == o"));

    SceneObject* pre = SceneObject::Create("logo_pre", gamePanel);
    auto* panel = pre->AddComponent<engine::UIPanel>();
    // Starts at a value other than 1 so that the reset to full alpha, made by the call itself
    // before any frame, can be seen.
    panel->alpha = 0.3f;
    engine::Ref<SceneObject> ref(pre);
    GameAdBg::TweenGameLogo();
    EXPECT_NE(pre->Find("game_logo(Clone)"), nullptr);
    EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
    frames.StepSeconds(1.4f);  // the delay
    EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
    // Two seconds in all: the fade has started but not ended. The next 0.6 s, up to 2.6 s, takes
    // it past the end, where the whole logo_pre object is gone and panel must not be read.
    frames.StepSeconds(0.6f);
    EXPECT_GT(panel->alpha, 0.0f);
    EXPECT_LT(panel->alpha, 1.0f);
    frames.StepSeconds(0.6f);
    EXPECT_FALSE(ref);
}

TEST_F(LoadingFixture, LogoShowEndsOnTheFirstAnimationMessage) {
    int done = 0;
    LogoShow* show = LogoShow::Show([&] { ++done; });
    ASSERT_NE(show, nullptr);
    SceneObject* go = show->sceneObject();
    EXPECT_EQ(go->parent(), gamePanel);
    EXPECT_EQ(go->name(), "logoPanel(Clone)");
    ASSERT_NE(go->GetComponent<AnimationEventReceive>(), nullptr);
    // The panel's clip plays by itself and sends its text message at its end
    // (2 s); a second message in the same frame must not end the show twice.
    auto* animation = go->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(animation->isPlaying());
    engine::AnimationState* clip = animation->GetState(animation->playingClip());
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->events.empty());
    // Doubles the clip's last event, so two messages arrive at the same time and done would reach
    // 2 if the show did not ignore the second.
    clip->events.push_back(clip->events.back());
    engine::Ref<SceneObject> ref(go);
    // 59 frames are about 1.97 s of the 2 s clip; the 60th reaches the end, calls done and removes
    // the panel.
    frames.Step(59);  // 1/30 s each: just short of the end
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(ref);
    frames.Step(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ref);
    // Further frames prove that nothing left over from the show calls done again.
    frames.Step(5);
    EXPECT_EQ(done, 1);
}

TEST_F(LoadingFixture, LogoShowWithoutItsTemplateGoesOn) {
    // Drops what the bundle manager already holds before the files are deleted, so the template
    // cannot come from earlier loading.
    AssetBundleMgr::instance().ResetForTests();
    std::filesystem::remove_all(streaming());
    int done = 0;
    EXPECT_EQ(LogoShow::Show([&] { ++done; }), nullptr);
    // No frame has been stepped: with no template, Show calls done before it returns null, so
    // start-up is not held up by a missing logo.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains("LogoShow.Show: no template Standalone/logoPanel.prefab"));
}

// A downloader the test drives: Begin counts the starts, the rest is set
// from the test as the worker thread would.
class ScriptedDownloader : public HttpFileDownloader {
public:
    using HttpFileDownloader::HttpFileDownloader;
    void Begin() override {
        ++begins;
        // No worker is started; the downloader stays Ready until the test calls Set.
        SetState(DownloadState::Ready);
    }
    // The state is set last, so code that reacts to it finds the matching error text and progress
    // in place. The defaults matter too: Set(CommonError) alone clears the text and puts the
    // progress back to 0.
    void Set(DownloadState s, int index = 0, std::int64_t bytes = 0, std::string error = "") {
        SetErrorText(std::move(error));
        SetProgress(index, bytes);
        SetState(s);
    }
    // Finished names travel apart from the state, so a test pushes them before it sets Finish.
    void Finished(const std::string& name) { PushFinishedName(name); }
    int begins = 0;
};

class FirstResInitPanelTest : public LoadingFixture {
protected:
    void SetUp() override {
        LoadingFixture::SetUp();
        // Serves one table only; for any other name it returns nullopt. It has to be installed
        // before I18NS::Load below, which reads the texts. Item 1439 is the progress line, 1440
        // the dialog title and 1441 its default content.
        XmlCfgUtil::SetTableTextProvider([](bool, const std::string& name) -> std::optional<std::string> {
            if (name != "i18nAppStrings") return std::nullopt;
            return std::string(R"(<root><item key="1439" value="{0}/{1} {2}/{3}"/>)"
                               R"(<item key="1440" value="Download failed"/>)"
                               R"(<item key="1441" value="Check the network"/></root>)");
        });
        LocalizationMgr::instance().ResetForTests();
        I18NS::instance().ResetForTests();
        I18NS::instance().Load();
        FirstResInitMgr::instance().ResetForTests();
        // The panel gets ownership through the unique_ptr, while made keeps plain pointers for the
        // test. An entry is good only as long as the panel holds that downloader, so after a retry
        // use the newest one.
        FirstResInitPanel::s_downloaderFactory = [this](engine::Component* host,
                                                        std::vector<FirstResItem> items) {
            auto d = std::make_unique<ScriptedDownloader>(host, std::move(items));
            made.push_back(d.get());
            return d;
        };
        // Two files are listed, but only fish_a needs fetching: no md5 is stored for it, while the
        // one stored for fish_b matches once letter case is ignored.
        dir.Write("streaming/ret_init.json",
                  R"([{"name":"fish_a.bundle","md5":"AABB","size":"2048","url":"a/fish_a.bundle"},)"
                  R"({"name":"fish_b.bundle","md5":"ccdd","size":"100","url":"b/fish_b.bundle"}])");
        engine::Prefs::SetString("fish_b.bundle", "CCDD");  // present, in another letter case
    }
    void TearDown() override {
        // The factory lambda captures this fixture, so it must not stay installed after the test.
        FirstResInitPanel::s_downloaderFactory = nullptr;
        FirstResInitMgr::instance().ResetForTests();
        // Stored md5s decide what counts as already present; one left over would shorten the need
        // list of a later test.
        engine::Prefs::DeleteAll();
        I18NS::instance().ResetForTests();
        XmlCfgUtil::SetTableTextProvider(nullptr);
        GameAdBg::Destroy();
        LoadingFixture::TearDown();
    }
    // Looks the panel up anew at each call and gives null when it does not exist, which lets a
    // test ask whether it is there.
    WidgetSlot* Slots() const {
        SceneObject* holder = gamePanel->Find("FirstResInitPanel");
        return holder ? holder->GetComponentInChildren<WidgetSlot>(true) : nullptr;
    }
    // Call it only while the panel is up and has a label in that slot.
    std::string Text(const char* slot) const { return Slots()->GetObj<engine::UILabel>(slot)->text; }
    // A press and release on the widget's centre, through the UI camera.
    void Tap(SceneObject* target) {
        engine::Vector2 at = target->GetComponent<engine::UIWidget>()->screenRect().center();
        engine::Input::SetMousePosition({at.x, at.y, 0});
        engine::Input::PressMouseButton(0);
        frames.Step();
        engine::Input::ReleaseMouseButton(0);
        frames.Step();
    }

    std::vector<ScriptedDownloader*> made;
};

TEST_F(FirstResInitPanelTest, ShowsProgressTheErrorDialogRetriesOnATapAndStoresTheMd5sAtTheEnd) {
    int done = 0;
    FirstResInitMgr::instance().Run([&] { ++done; });
    ASSERT_EQ(FirstResInitMgr::instance().needList().size(), 1u);
    EXPECT_EQ(FirstResInitMgr::instance().needList()[0].name, "fish_a.bundle");
    // Run has already made and started the downloader, without a frame in between.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->begins, 1);
    ASSERT_NE(Slots(), nullptr);
    SceneObject* dlg = Slots()->GetObj<SceneObject>("tipsDlg");
    EXPECT_FALSE(dlg->activeSelf());
    ASSERT_NE(GameAdBg::current(), nullptr);
    EXPECT_EQ(GameAdBg::current()->name(), "Bg_loading_onuse(Clone)");
    // The panel sits on the window level.
    EXPECT_EQ(Slots()->sceneObject()->GetComponent<engine::UIPanel>()->layerOfUI, 40);

    // 1024 of fish_a's 2048 bytes gives 0.5 on the slider, "50.00%" and "1.00KB/2.00KB". The file
    // index counts from 0 but is shown from 1, hence "1/1".
    made[0]->Set(DownloadState::Ing, 0, 1024);
    frames.Step();
    EXPECT_EQ(Text("progressLbl"), "50.00%");
    EXPECT_FLOAT_EQ(Slots()->GetObj<engine::UISlider>("progressSlider")->value(), 0.5f);
    EXPECT_EQ(Text("infoLbl"), "1/1 1.00KB/2.00KB");

    // An error without a text: the dialog with the default text.
    made[0]->Set(DownloadState::CommonError);
    frames.Step();
    EXPECT_TRUE(dlg->activeSelf());
    EXPECT_EQ(Text("tipsTitle"), "Download failed");
    EXPECT_EQ(Text("tipsContent"), "Check the network");
    // Read before the tap, while the panel still holds the first downloader.
    EXPECT_EQ(made[0]->state(), DownloadState::None);  // stopped
    frames.Step(5);
    EXPECT_EQ(made.size(), 1u);  // no retry without the player

    Tap(Slots()->GetObj<SceneObject>("tipsBtn"));
    EXPECT_FALSE(dlg->activeSelf());
    // A retry builds a new downloader instead of restarting the old one, so made grows by one with
    // each tap.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->begins, 1);
    EXPECT_EQ(engine::Prefs::GetString("fish_a.bundle", ""), "");  // nothing stored before the end

    // The downloader's own error text wins over the default.
    made[1]->Set(DownloadState::CommonError, 0, 0, "connect failure");
    frames.Step();
    EXPECT_EQ(Text("tipsContent"), "connect failure");
    frames.StepSeconds(0.25f);  // past the button's click throttle
    Tap(Slots()->GetObj<SceneObject>("tipsBtn"));
    ASSERT_EQ(made.size(), 3u);

    // Taken before the end because the panel removes itself; the reference then shows that it is
    // gone.
    engine::Ref<SceneObject> holder(gamePanel->Find("FirstResInitPanel"));
    made[2]->Finished("fish_a.bundle");
    // Index 1 is one past the only file and 2048 is its full size, so this is the state after
    // everything has arrived.
    made[2]->Set(DownloadState::Finish, 1, 2048);
    frames.Step(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(holder);
    // The md5 is stored as the list spells it, in upper case; comparing without regard to case is
    // what makes that harmless on the next run.
    EXPECT_EQ(engine::Prefs::GetString("fish_a.bundle", ""), "AABB");
}

// The real downloader against the loopback host: a 404 shows the dialog
// with the default text, its button makes a new downloader, and the file,
// the report of its name and its stored md5 come only with the end.
TEST_F(FirstResInitPanelTest, DownloadsFromTheHostAfterARetry) {
    // Without a factory the panel makes the real HttpFileDownloader.
    FirstResInitPanel::s_downloaderFactory = nullptr;
    packagehost::PackageHost host;
    ASSERT_TRUE(host.Start());
    const std::string body(5000, 'f');
    // Computed from the served bytes, so the list, the content and the value stored at the end all
    // agree.
    const std::string md5 = engine::Md5Hex(engine::AsBytes(body));
    host.Serve("/game_space/nerio/first_res/a/fish_a.bundle", body);
    // Only the first request gets the 404. The retry is served, which is why the host counts two
    // requests at the end.
    host.SetBehaviour("/game_space/nerio/first_res/a/fish_a.bundle", {packagehost::PackageHost::Mode::NotFound, 0, 0, 1});
    engine::Settings::SetValue(FirstResInitMgr::kBaseUrlSetting, host.Url("/game_space/nerio/first_res/"));
    // Replaces the fixture's list, so a single file of 5000 bytes, the length of body, is wanted.
    dir.Write("streaming/ret_init.json",
              R"([{"name":"fish_a.bundle","md5":")" + md5 + R"(","size":"5000","url":"a/fish_a.bundle"}])");
    int done = 0;
    FirstResInitMgr::instance().Run([&] { ++done; });
    // Cleared at once so that it cannot leak into other tests. The retry below still reaches the
    // host, so the address is taken during Run and kept.
    engine::Settings::SetValue(FirstResInitMgr::kBaseUrlSetting, "");
    ASSERT_NE(Slots(), nullptr);
    SceneObject* dlg = Slots()->GetObj<SceneObject>("tipsDlg");
    // The real download answers in its own time, so the test steps until the dialog shows, within
    // a limit, instead of for a fixed number of frames.
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return dlg->activeSelf(); }, 10000));
    EXPECT_EQ(Text("tipsContent"), "Check the network");
    EXPECT_EQ(engine::Prefs::GetString("fish_a.bundle", ""), "");

    // Steps past the button's click throttle, as in the scripted test, so the tap is not
    // swallowed.
    frames.StepSeconds(0.25f);
    Tap(Slots()->GetObj<SceneObject>("tipsBtn"));
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return done == 1; }, 10000));
    EXPECT_EQ(host.RequestCount("/game_space/nerio/first_res/a/fish_a.bundle"), 2);
    EXPECT_EQ(engine::Prefs::GetString("fish_a.bundle", ""), md5);
    EXPECT_TRUE(std::filesystem::exists(AssetBundleMgr::GetFirstResPath("fish_a.bundle")));
    EXPECT_TRUE(log.Contains("download fish_a.bundle ok"));
}

TEST_F(FirstResInitPanelTest, NothingToFetchCallsDoneWithoutAPanel) {
    // The list has "AABB" for this file, so with fish_b already stored both entries count as
    // present, and done is called inside Run.
    engine::Prefs::SetString("fish_a.bundle", "aabb");
    int done = 0;
    FirstResInitMgr::instance().Run([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(FirstResInitMgr::instance().needList().empty());
    EXPECT_EQ(gamePanel->Find("FirstResInitPanel"), nullptr);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(log.Contains("FirstResInitMgr Run"));
}

TEST(FirstResListTest, MalformedListsAreEmpty) {
    testsupport::LogCapture log;
    // Valid JSON that is not an array and text that does not parse both end as an empty list
    // rather than an error for the caller.
    EXPECT_TRUE(FirstResInitMgr::ParseList("{}").empty());
    EXPECT_TRUE(FirstResInitMgr::ParseList("[{").empty());
    EXPECT_TRUE(log.Contains("first_res_init.json is not a JSON array"));
    // The bare 3 is skipped because it is no object. The entry with size "12a" is kept, but its
    // size becomes 0, not 12: a number has to fill the whole text.
    auto items = FirstResInitMgr::ParseList(R"([{"name":"x","md5":"1","size":"12a"}, 3])");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sizeBytes, 0);
    // A negative size is likewise turned into 0 and logged, and the file stays in the list.
    items = FirstResInitMgr::ParseList(R"([{"name":"y","md5":"1","size":"-5"}])");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sizeBytes, 0);
    EXPECT_TRUE(log.Contains("FirstResInitMgr: y lists a negative size -5"));
}

}  // namespace
}  // namespace client::testing_res

namespace client::testing_res {
namespace {

// The depth levels the first-resource panel is placed with, and the empty
// panels the preloaders are made on.
TEST(UIDepthLevels, TreesPlacedLaterDrawOverEarlierOnesOnTheirLevel) {
    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
    // The depth counter is static, so it is reset here and again at the end to keep the numbers
    // independent of test order.
    UIDepthMgr::ResetForTests();
    UIDepthMgr::SetDepth(40);  // the counter at 41
    SceneObject* tree = SceneObject::Create("Tree");
    tree->AddComponent<engine::UIPanel>()->depth = 7;
    auto* a = SceneObject::Create("A", tree)->AddComponent<engine::UIPanel>();
    a->depth = 2;
    auto* b = SceneObject::Create("B", tree)->AddComponent<engine::UIPanel>();
    b->depth = 2;
    UIDepthMgr::AdjustPanelDepth(tree, static_cast<int>(DepthLevel::WindowUI));
    // Panels are renumbered from the counter in the order of their old depths: the two children at
    // 2 take 41 and 42, and the root at 7 takes 43.
    EXPECT_EQ(tree->GetComponent<engine::UIPanel>()->depth, 43);
    // The children had equal depths, so which of them comes first is left open and only the sum,
    // 83, is checked.
    EXPECT_EQ(a->depth + b->depth, 41 + 42);
    EXPECT_EQ(a->layerOfUI, 40);
    // Asking with 0 reads the counter without moving it, so a second call gives 44 again.
    EXPECT_EQ(UIDepthMgr::GetNextDepth(0), 44);
    EXPECT_EQ(UIDepthMgr::GetNextDepth(0), 44);
    EXPECT_FLOAT_EQ(tree->transform().localPosition().z, -1600.0f);

    // A low-depth panel on a higher level still draws over them.
    SceneObject* top = SceneObject::Create("Top");
    auto* topPanel = top->AddComponent<engine::UIPanel>();
    UIDepthMgr::AdjustPanelDepth(top, static_cast<int>(DepthLevel::TopUI));
    // The list is in drawing order, so its last panel is the one on top; the level counts before
    // the depth.
    EXPECT_EQ(engine::UIPanel::list().back(), topPanel);

    UIDepthMgr::AdjustPanelDepth(nullptr, 40);
    EXPECT_TRUE(log.Contains("AdjustPanelLayer Error, null == go"));

    // Empty panels: at the counter, or one above the parent's panel.
    EXPECT_EQ(CommonUi::CreatePanel(nullptr, "X", false), nullptr);
    tree->SetLayer(19);
    SceneObject* made = CommonUi::CreatePanel(tree, "Made", false);
    EXPECT_EQ(made->parent(), tree);
    EXPECT_EQ(made->layer(), 19);
    // The new panel does not use up a depth: the counter still gives the same number after it was
    // made.
    EXPECT_EQ(made->GetComponent<engine::UIPanel>()->depth, UIDepthMgr::GetNextDepth(0));
    // With true the depth comes from the parent's panel instead: the tree is at 43, so 43 + 1 =
    // 44.
    EXPECT_EQ(CommonUi::CreatePanel(tree, "Above", true)->GetComponent<engine::UIPanel>()->depth, 44);
    UIDepthMgr::ResetForTests();
}

}  // namespace
}  // namespace client::testing_res
