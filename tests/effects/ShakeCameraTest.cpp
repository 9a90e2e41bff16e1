#include <gtest/gtest.h>

#include "effects/ShakeCamera.h"
#include "foundation/config/XmlCfgUtil.h"
#include "support/LogCapture.h"

using client::ShakeCamera;
using client::XmlCfgUtil;

TEST(ShakeCamera, LoadsTheTableAndReportsAMissingOne) {
    testsupport::LogCapture logs;
    std::optional<std::string> table =
        "<root><item id=\"big\" animtion_res_id=\"12\" bg_param=\"0.5\"/><item id=\"small\" "
        "layer=\"3\"/></root>";
    XmlCfgUtil::SetTableTextProvider(
        [&](bool essential, const std::string& name) -> std::optional<std::string> {
            if (essential && name == "shake_camera") return table;
            return std::nullopt;
        });
    ShakeCamera* shake = ShakeCamera::instance();
    ASSERT_NE(shake, nullptr) << "no camera root in this scene";
    shake->InitCfg();
    ASSERT_EQ(shake->parmsById().size(), 2u);
    EXPECT_EQ(shake->GetParms("big")->animtion_res_id, 12);
    EXPECT_EQ(shake->GetParms("small")->layer, 3);
    EXPECT_EQ(shake->GetParms("big")->layer, 1);
    EXPECT_EQ(shake->GetParms("none"), nullptr);

    // A shake by key: a known one counts, an unknown one is named.
    const int before = shake->shakeCount();
    shake->Shake("big");
    EXPECT_EQ(shake->shakeCount(), before + 1);
    EXPECT_EQ(shake->lastShakeKey(), "big");
    shake->Shake("huge");
    EXPECT_EQ(shake->shakeCount(), before + 1);
    EXPECT_TRUE(logs.Contains("ShakeCamera Shake id not exist in shake_camera.bytes id = huge"));

    table.reset();
    shake->InitCfg();
    EXPECT_TRUE(shake->parmsById().empty());
    EXPECT_TRUE(logs.Contains("ShakeCamera InitCfg can not find XmlDocument.shake_camera"));
    XmlCfgUtil::SetTableTextProvider(nullptr);
}

TEST(ShakeCamera, AnUnknownKeyIsLoggedAndAKnownOneIsCounted) {
    testsupport::LogCapture logs;
    XmlCfgUtil::SetTableTextProvider([](bool, const std::string& name) -> std::optional<std::string> {
        if (name == "shake_camera") return "<root><item id=\"big\" animtion_res_id=\"12\"/></root>";
        return std::nullopt;
    });
    ShakeCamera* shake = ShakeCamera::instance();
    shake->InitCfg();
    const int before = shake->shakeCount();
    shake->Shake("nope");
    EXPECT_TRUE(logs.Contains("ShakeCamera Shake id not exist in shake_camera.bytes id = nope"));
    EXPECT_EQ(shake->shakeCount(), before);
    shake->Shake("big");
    EXPECT_EQ(shake->shakeCount(), before + 1);
    EXPECT_EQ(shake->lastShakeKey(), "big");
    XmlCfgUtil::SetTableTextProvider(nullptr);
}
