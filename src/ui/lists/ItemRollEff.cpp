/*
 * Rolls the reel's lines down frame by frame and stops them in index order. Start or the first
 * SetRollFactor looks up the lines once, and SetRollFactor then arms rolling_, lapsLeft_ and
 * stopping_ for one roll. Update brakes the first line still marked in rolling_ and lets the later
 * ones fall at full speed; StopLine clears that mark, which hands the brake to the next line in
 * the following frame. Items are reused rather than created, and each wrap to the top goes to the
 * script through NotifyItem.
 */
#include "ui/lists/ItemRollEff.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/FindUtil.h"

namespace client {

namespace {
// A long frame counts as 0.05 s at most, so at 1000 units a second an item falls no more than 50
// units in one step.
constexpr float kMaxFrameTime = 0.05f;
// Share of the full speed at which a line starts to brake. It loses 1 per second, so it is down to
// the floor of 0.6 after 0.3 s.
constexpr float kStartFactor = 0.9f;
constexpr float kFloorFactor = 0.6f;
}  // namespace

void ItemRollEff::Start() {
    if (!found_) FindLines();
}

// Searches only once, as found_ is set even on failure; itemX, itemY, lineParent and the two
// heights must therefore be in place before Start or the first SetRollFactor.
void ItemRollEff::FindLines() {
    found_ = true;
    wrapOffset_ = engine::Vector3(0, maxPosY - minPosY, 0);
    const std::size_t count = static_cast<std::size_t>(std::max(itemX, 0));
    stopping_.assign(count, false);
    rolling_.assign(count, 0);
    lapsLeft_.assign(count, 0);
    lines_.clear();
    restPositions_.clear();
    complete_ = lineParent.Get() != nullptr && itemX >= 1 && itemY >= 1;
    engine::SceneObject* parent = lineParent.Get();
    if (!parent) {
        GameLogger::LogError("ItemRollEff.Start: no lineParent on " + sceneObject()->name());
        return;
    }
    for (std::int32_t a = 1; a <= itemX; ++a) {
        engine::SceneObject* line = FindUtil::FindNamedObject(parent, "line" + std::to_string(a));
        if (!line) {
            GameLogger::LogFormatError("lineobj = null; linePanrent.name = {0}, i = {1}",
                                       {engine::Value(parent->name()), engine::Value(a - 1)});
            complete_ = false;
            continue;
        }
        std::vector<engine::Ref<engine::SceneObject>> items;
        for (std::int32_t b = 1; b <= itemY; ++b) {
            engine::SceneObject* item = FindUtil::FindNamedObject(line, "item" + std::to_string(b));
            if (!item) {
                GameLogger::LogFormatError(
                    "itemobj = null; linePanrent.name = {0}, i = {1}, j = {2}",
                    {engine::Value(parent->name()), engine::Value(a - 1), engine::Value(b - 1)});
                complete_ = false;
                continue;
            }
            items.emplace_back(item);
            if (restPositions_.size() < static_cast<std::size_t>(itemY))
                restPositions_.push_back(item->transform().localPosition());
        }
        lines_.push_back(std::move(items));
    }
}

void ItemRollEff::Init(ChangeItemInfoDelegate change, std::function<void()> end) {
    itemRollChangeCb = std::move(change);
    itemRollEndCb = std::move(end);
}

void ItemRollEff::SetRollFactor(std::int32_t n) {
    if (!found_) FindLines();
    // With a line or an item missing, line i of the lists is not line i of
    // the reel and the rest heights would not fit: better no roll at all.
    if (!complete_) {
        GameLogger::LogError("ItemRollEff.SetRollFactor: the reel " + sceneObject()->name() +
                             " lacks lines or items, not rolling (" + std::to_string(n) + ")");
        return;
    }
    const std::size_t count = lines_.size();
    speedFactor_.assign(count, kStartFactor);
    for (std::size_t i = 0; i < count; ++i) {
        rolling_[i] = 1;
        lapsLeft_[i] = (i == 0 || static_cast<std::int32_t>(i) >= n) ? 1 : 0;
        stopping_[i] = false;
    }
    started_ = true;
}

// A failing script callback is logged here, so it cannot break off the frame's movement half way.
void ItemRollEff::NotifyItem(engine::Transform* item, std::int32_t line, std::int32_t index, bool final) {
    if (!itemRollChangeCb) return;
    try {
        itemRollChangeCb(item->sceneObject(), line, index, final);
    } catch (const std::exception& e) {
        GameLogger::LogException(e);
    }
}

// Puts the whole line on its rest heights, whichever items have already moved this frame.
// stopping_ stays set so that the free fall in Update leaves the line alone until the next roll.
void ItemRollEff::StopLine(std::int32_t line) {
    rolling_[line] = 0;
    stopping_[line] = true;
    auto& items = lines_[line];
    for (std::size_t j = 0; j < items.size(); ++j) {
        engine::SceneObject* item = items[j].Get();
        if (!item) continue;
        engine::Vector3 p = item->transform().localPosition();
        p.y = restPositions_[j].y;
        item->transform().SetLocalPosition(p);
        NotifyItem(&item->transform(), line, static_cast<std::int32_t>(j), true);
        NotifyItem(&item->transform(), line, static_cast<std::int32_t>(j), true);
    }
    if (line == itemX - 1 && itemRollEndCb) {
        try {
            itemRollEndCb();
        } catch (const std::exception& e) {
            GameLogger::LogException(e);
        }
    }
}

void ItemRollEff::Update() {
    if (!canRoll || !started_ || itemX < 1) return;
    const float dt = std::min(engine::Time::unscaledDeltaTime(), kMaxFrameTime);
    const std::int32_t lineCount = static_cast<std::int32_t>(lines_.size());

    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < lineCount; ++i) {
        sum += rolling_[i];
        // rolling_ holds 0 or 1, so the running sum first reaches 1 at the first line that has not
        // stopped.
        if (sum != 1) continue;
        stopping_[i] = true;
        const float f = speedFactor_[i];
        speedFactor_[i] = std::max(f - dt, kFloorFactor);
        // h is half a step. Steps of 2 * h cannot jump over a window of h on each side of the rest
        // height, which the stop test below relies on. With dt 0.02, speed 1210 and f 0.9, h is 10
        // and the step 20, against 24 in free fall.
        const float h = std::trunc(dt * f * mIntervalError * 0.5f);
        auto& items = lines_[i];
        for (std::size_t j = 0; j < items.size(); ++j) {
            engine::Transform& t = items[j]->transform();
            engine::Vector3 p = t.localPosition();
            p.y -= 2 * h;
            if (p.y <= minPosY) {
                // Adding the offset keeps the overshoot: with heights from -200 to 200 an item at
                // -203 goes to 197, and the spacing holds.
                p += wrapOffset_;
                if (j + 1 == items.size()) --lapsLeft_[i];
                t.SetLocalPosition(p);
                NotifyItem(&t, i, static_cast<std::int32_t>(j), lapsLeft_[i] <= 0);
            }
            if (lapsLeft_[i] <= 0 && std::fabs(p.y - restPositions_[j].y) <= h) {
                StopLine(i);
                // StopLine has placed every item; going on would move the later ones off again.
                break;
            }
            t.SetLocalPosition(p);
        }
        break;
    }

    const float fall = std::trunc(dt * mIntervalError);
    for (std::int32_t i = 0; i < lineCount; ++i) {
        if (stopping_[i]) continue;
        auto& items = lines_[i];
        for (std::size_t j = 0; j < items.size(); ++j) {
            engine::Transform& t = items[j]->transform();
            engine::Vector3 p = t.localPosition();
            p.y -= fall;
            const bool wrapped = p.y <= minPosY;
            if (wrapped) p += wrapOffset_;
            t.SetLocalPosition(p);
            if (wrapped) NotifyItem(&t, i, static_cast<std::int32_t>(j), false);
        }
    }
}

void ItemRollEff::RegisterType() {
    engine::ComponentRegistry::Register<ItemRollEff>("ItemRollEff", [](engine::FieldList<ItemRollEff>& f) {
        f.Field("canRoll", &ItemRollEff::canRoll)
            .Field("itemX", &ItemRollEff::itemX)
            .Field("itemY", &ItemRollEff::itemY)
            .Field("minPosY", &ItemRollEff::minPosY)
            .Field("maxPosY", &ItemRollEff::maxPosY)
            .Field("mIntervalError", &ItemRollEff::mIntervalError)
            .Field("lineParent", &ItemRollEff::lineParent);
    });
}

}  // namespace client
