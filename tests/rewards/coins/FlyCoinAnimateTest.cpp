// One sprite coin: its pop-up keyframes by type, the rest before the
// flight, the flight's path, speed and arrival.
#include <gtest/gtest.h>

#include "engine/assets/XmlDocument.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "rewards/coins/FlyCoinAnimate.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace client {
namespace {

using engine::Vector3;

class FlyCoinAnimateTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(11); }
    void TearDown() override { FlyCoinConfig::instance().SetTable(nullptr); }
    // One "Coin" row: h1 40, h2 20, t1 0.1, t2 0.05, rest 0.1 s, speed 100.
    void Row(const std::string& extra) {
        auto doc = engine::XmlDocument::Parse(
            "<root><item flyCoinType=\"Coin\" popupHight_1=\"40\" popupHight_2=\"20\" popupTime_1=\"0.1\" "
            "popupTime_2=\"0.05\" popupHightFac=\"0.5\" popupTimeFac=\"0.5\" delayPath=\"0.1\" "
            "flySpeed=\"100\" "
            "flyEndScaleFac=\"0.5\" popupScaleTime=\"0.05\" " +
            extra + "/></root>");
        FlyCoinConfig::instance().SetTable(std::make_unique<ConfigFile<FlyCoinConfigItem>>(doc.get()));
        FlyCoinConfig::instance().SelectType(FlyCoinType::Coin);
    }
    FlyCoinAnimate* Start(int type, Vector3 target, bool curved = true, Vector3 spawn = {},
                          Vector3 offset = {}) {
        coin = engine::SceneObject::Create("Coin")->AddComponent<FlyCoinAnimate>();
        coin->StartCoin(
            type, [this](FlyCoinAnimate*, const engine::Value&) { ++starts; },
            [this](FlyCoinAnimate*, const engine::Value& ud) {
                ++arrivals;
                arrivedWith = ud.AsInt();
            },
            curved, engine::Value(7), 96, spawn, offset, target, 1.0f);
        return coin;
    }
    Vector3 Pos() const { return coin->transform().position(); }

    testsupport::FrameDriver frames{0.05f};
    testsupport::LogCapture log;
    FlyCoinAnimate* coin = nullptr;
    int starts = 0;
    int arrivals = 0;
    int arrivedWith = 0;
};

TEST_F(FlyCoinAnimateTest, TwoBouncesLandOnTheStartBetweenAndAtTheEnd) {
    Row("popupType=\"0\"");
    const Vector3 p(10, 20, 0);
    Start(0, {500, 20, 0}, true, p);
    EXPECT_EQ(coin->keyTimes(), (std::vector<float>{0, 0.1f, 0.2f, 0.25f, 0.3f}));
    ASSERT_EQ(coin->keyPositions().size(), 5u);
    EXPECT_EQ(coin->keyPositions()[1], p + Vector3(0, 40, 0));
    EXPECT_EQ(coin->keyPositions()[3], p + Vector3(0, 20, 0));
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, 0.0f);
    frames.Step(2);  // 0.1 s: the top of the first bounce
    EXPECT_NEAR(Pos().y, 60, 0.5f);
    EXPECT_FLOAT_EQ(coin->mScale(), 1.0f);
    frames.Step(2);  // 0.2 s
    EXPECT_NEAR(Pos().y, 20, 0.5f);
    frames.Step(2);  // 0.3 s: the pop-up's end
    EXPECT_EQ(Pos(), p);
    EXPECT_EQ(coin->phase(), FlyCoinAnimate::Popup);
    EXPECT_EQ(starts, 0);
}

TEST_F(FlyCoinAnimateTest, BouncesOfTypeOneShrinkByTheirFactors) {
    Row("popupType=\"1\" popupNum=\"3\"");
    const Vector3 p(0, 0, 0);
    Start(1, {500, 0, 0}, true, p);
    const auto& keys = coin->keyPositions();
    ASSERT_EQ(keys.size(), 7u);
    EXPECT_FLOAT_EQ(keys[1].y, 40);
    EXPECT_FLOAT_EQ(keys[3].y, 20);
    EXPECT_FLOAT_EQ(keys[5].y, 10);
    for (size_t i = 0; i < keys.size(); i += 2) EXPECT_EQ(keys[i], p);
    const std::vector<float> times{0, 0.1f, 0.2f, 0.25f, 0.3f, 0.325f, 0.35f};
    ASSERT_EQ(coin->keyTimes().size(), times.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(coin->keyTimes()[i], times[i], 1e-6f);
}

TEST_F(FlyCoinAnimateTest, ACurvedFlightRestsRisesThenLandsOnTheTargetOnce) {
    Row("popupType=\"0\"");
    const Vector3 target(60, -80, 0);
    Start(0, target);
    frames.Step(6);  // the pop-up ends at 0.3 s
    EXPECT_EQ(starts, 0);
    frames.Step(2);  // the 0.1 s rest
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(coin->phase(), FlyCoinAnimate::Flight);
    const auto& path = coin->flightPath();
    ASSERT_EQ(path.size(), 3u);
    // The middle point swings away from the target below: 10 to 21 % of the drop above the coin.
    const float drop = path[0].y - target.y;
    EXPECT_GE(path[1].y - path[0].y, 0.1f * drop - 1e-3f);
    EXPECT_LE(path[1].y - path[0].y, 0.21f * drop + 1e-3f);
    EXPECT_FLOAT_EQ(path[1].x, path[0].x + (target.x - path[0].x) * 0.15f);
    frames.StepUntil([this] { return arrivals > 0; }, 200);
    EXPECT_EQ(Pos(), target);
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, 0.5f);
    EXPECT_EQ(arrivedWith, 7);
    frames.Step(20);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(coin->phase(), FlyCoinAnimate::Idle);
}

TEST_F(FlyCoinAnimateTest, ASlideBackFliesStraightAtOnceAndFaster) {
    Row("popupType=\"-1\" popupScaleTime=\"0.1\"");
    Start(-1, {100, 0, 0}, true, {0, 0, 0}, {0, 30, 0});
    // The slide lasts 3 t1 = 0.3 s, from spawn + offset back to the spawn point.
    EXPECT_EQ(coin->keyPositions(), (std::vector<Vector3>{{0, 30, 0}, {0, 0, 0}}));
    frames.Step(6);
    EXPECT_EQ(starts, 1);  // no rest
    EXPECT_EQ(coin->flightPath().size(), 2u);
    EXPECT_FLOAT_EQ(coin->flightDuration(), 100 / 120.0f);
}

TEST_F(FlyCoinAnimateTest, NoLengthOrNoSpeedArrivesAtOnceAndAStraightCoinNeverOvershoots) {
    Row("popupType=\"-1\" popupScaleTime=\"0\" popupTime_1=\"0\"");
    Start(-1, {0, 0, 0});
    frames.Step();
    EXPECT_EQ(arrivals, 1);

    Row("popupType=\"-1\" popupScaleTime=\"0\" popupTime_1=\"0\" flySpeed=\"0\"");
    Start(-1, {50, 0, 0});
    frames.Step();
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(Pos(), Vector3(50, 0, 0));
    EXPECT_TRUE(log.Contains("flySpeed 0 <= 0"));

    // 0.3 s frames over a 0.5 s flight: the last frame lands on the target, not past it.
    Row("popupType=\"-1\" popupScaleTime=\"0\" popupTime_1=\"0\"");
    Start(-1, {50, 0, 0});
    frames.Step(3, 0.3f);
    EXPECT_EQ(Pos(), Vector3(50, 0, 0));
}

}  // namespace
}  // namespace client
