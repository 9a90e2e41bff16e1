// The testers' server picker on the sample's template: when it is in view,
// how the access code brings it in, what a row does, and what the update
// connection takes from its fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/imgui/Gui.h"
#include "foundation/config/GData.h"
#include "startup/core/LoadingFixture.h"
#include "startup/res/WidgetSlot.h"
#include "ui/panels/UIButtonEx.h"
#include "update/GameServerMgr.h"
#include "update/IpWidget.h"
#include "update/ServerCfg.h"
#include "update/VersionMgr.h"

namespace client::testing_res {
namespace {

using engine::Gui;
using engine::GuiItemKind;

constexpr const char* kCode = "test.picker.code";

class IpWidgetTest : public LoadingFixture {
protected:
    void SetUp() override {
        LoadingFixture::SetUp();
        // 61 and 62 have game servers, 63 only an update server.
        auto doc = engine::XmlDocument::Parse(
            "<root><server_config type=\"60\" name=\"prd\"><game_server><item ip=\"10.0.0.60\" port=\"6060\" "
            "platform=\"0\"/></game_server></server_config>"
            "<server_config type=\"61\" name=\"dev\"><game_server><item ip=\"10.0.0.61\" port=\"6161\" "
            "platform=\"0\"/><item ip=\"10.0.1.61\" port=\"7161\" "
            "platform=\"0\"/></game_server></server_config>"
            "<server_config type=\"62\" name=\"neiwang\"><game_server><item ip=\"10.0.0.62\" port=\"6262\" "
            "platform=\"0\"/></game_server></server_config>"
            "<server_config type=\"63\" name=\"qa\"><update_server><item ip=\"10.0.0.63\" port=\"6363\" "
            "platform=\"0\"/></update_server></server_config></root>",
            "sv_cfg.xml");
        QUpdater::ServerCfg::instance().Initialize(doc.get());
        QUpdater::GameServerMgr::instance().SetCurServerEnvi(61);
        VersionMgr::data().aAppIdentifer = "1.0.0.0";
        VersionMgr::data().aResIdentifer = "1.0.0.3";
        engine::Settings::SetValue(IpWidget::kAccessCodeSetting, std::string(kCode));
        parent = engine::SceneObject::Create("UpdaterUi");
    }
    void TearDown() override {
        engine::DestroyImmediate(parent);
        engine::Input::ClearTouches();
        QUpdater::ServerCfg::instance().Initialize(nullptr);
        QUpdater::GameServerMgr::instance().SetCurServerEnvi(0);
        engine::Settings::SetValue(IpWidget::kAccessCodeSetting, std::string());
        LoadingFixture::TearDown();
    }
    IpWidget* Create(bool marker = false) {
        if (marker) dir.Write("persistent/show_ip.txt", "");
        IpWidget* w = IpWidget::Create(parent);
        EXPECT_NE(w, nullptr);
        return w;
    }
    void FourFingers() {
        engine::Input::SetTouches(std::vector<engine::Touch>(4));
        frames.Step();
        engine::Input::ClearTouches();
    }
    // The code field of one paint, typing the text into it first when given.
    const engine::GuiItem* CodeField(const std::string& typed = "") {
        if (!typed.empty()) Gui::TypeInto(0, typed);
        const auto fields = Gui::Paint().OfKind(GuiItemKind::TextField);
        return fields.empty() ? nullptr : fields.front();
    }
    std::string Field(const engine::Ref<engine::UIInput>& f) { return f.Get() ? f.Get()->value() : "?"; }

    engine::SceneObject* parent = nullptr;
};

TEST_F(IpWidgetTest, OutOfViewWithoutTheMarkerWithTheDefaultServerAndARowPerEnvironmentWithGameServers) {
    IpWidget* w = Create();
    EXPECT_FALSE(w->inView());
    EXPECT_EQ(IpWidget::Create(parent), w);  // one per process
    EXPECT_EQ(IpWidget::GetInputIp(), "10.0.0.61");
    EXPECT_EQ(IpWidget::GetInputPort(), "6161");
    EXPECT_EQ(Field(w->appVer), "1.0.0.0");
    EXPECT_EQ(Field(w->resVer), "1.0.0.3");
    // The pre-fill is the game server's address: it must not replace the update server.
    EXPECT_FALSE(IpWidget::OverridesUpdateServer());
    EXPECT_EQ(w->rowEnvis(), (std::vector<std::int32_t>{60, 61, 62}));
    engine::SceneObject* row62 = w->sceneObject()->Find("List/ipItem62");
    ASSERT_NE(row62, nullptr);
    auto* slots = row62->GetComponent<WidgetSlot>();
    EXPECT_EQ(slots->GetObj<engine::UILabel>("ip")->text, "10.0.0.62");
    EXPECT_EQ(slots->GetObj<engine::UILabel>("port")->text, "6262");
    EXPECT_EQ(slots->GetObj<engine::UILabel>("name")->text, "neiwang");
    EXPECT_EQ(w->sceneObject()->Find("List/ipItem63"), nullptr);
    // The table put the rows under each other.
    engine::SceneObject* row61 = w->sceneObject()->Find("List/ipItem61");
    EXPECT_LT(row62->transform().localPosition().y, row61->transform().localPosition().y);

    // Choosing 62: stored, in force, in the fields, and still not an override.
    slots->GetObj<UIButtonEx>("btn")->OnClick();
    EXPECT_EQ(GData::Get(GDataType::CurServerEnvi, ""), "62");
    EXPECT_EQ(QUpdater::GameServerMgr::instance().serverEnvi(), 62);
    EXPECT_EQ(IpWidget::GetInputIp(), "10.0.0.62");
    EXPECT_EQ(IpWidget::GetInputPort(), "6262");
    EXPECT_FALSE(IpWidget::OverridesUpdateServer());
}

TEST_F(IpWidgetTest, TheMarkerBringsItInViewAndTypingOverridesUntilARowIsChosen) {
    IpWidget* w = Create(true);
    EXPECT_TRUE(w->inView());
    w->ip.Get()->SetValue("192.168.1.5");
    EXPECT_TRUE(IpWidget::OverridesUpdateServer());
    w->sceneObject()->Find("List/ipItem61")->GetComponent<WidgetSlot>()->GetObj<UIButtonEx>("btn")->OnClick();
    EXPECT_FALSE(IpWidget::OverridesUpdateServer());
}

TEST_F(IpWidgetTest, FourTouchesShowTheCodeFieldAndOnlyTheCodeBringsThePanelIn) {
    IpWidget* w = Create();
    EXPECT_EQ(CodeField(), nullptr);
    FourFingers();
    EXPECT_TRUE(w->codeEntry());
    const engine::GuiItem* field = CodeField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->width, 200);
    EXPECT_EQ(field->height, 50);
    const auto& items = Gui::lastFrame().items();
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0].kind, GuiItemKind::Space);
    EXPECT_EQ(items[0].space, 100);

    ASSERT_NE(CodeField("wrong"), nullptr);
    EXPECT_NE(CodeField(), nullptr);  // still there, with the text kept
    EXPECT_EQ(w->typedCode(), "wrong");
    EXPECT_FALSE(w->inView());

    CodeField(kCode);
    EXPECT_TRUE(w->inView());
    EXPECT_FALSE(w->codeEntry());
    EXPECT_EQ(CodeField(), nullptr);
}

TEST_F(IpWidgetTest, ProductionAndAnUnsetCodeOpenNothing) {
    {
        QUpdater::GameServerMgr::instance().SetCurServerEnvi(60);
        IpWidget* w = Create(true);
        EXPECT_FALSE(w->inView());  // whatever the marker
        FourFingers();
        EXPECT_EQ(CodeField(kCode), nullptr);
        EXPECT_FALSE(w->inView());
        engine::DestroyImmediate(w->sceneObject());
        std::filesystem::remove(persistent() / IpWidget::kMarkerFile);
    }
    QUpdater::GameServerMgr::instance().SetCurServerEnvi(61);
    engine::Settings::SetValue(IpWidget::kAccessCodeSetting, std::string());
    IpWidget* w = Create();
    FourFingers();
    CodeField(" ");
    CodeField("");
    EXPECT_FALSE(w->inView());
}

}  // namespace
}  // namespace client::testing_res
