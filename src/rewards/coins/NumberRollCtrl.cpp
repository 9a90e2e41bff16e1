/*
 * Spins nine two-label digit columns down past a wrap line and lands them one by one on the digits
 * of a value. Build looks up the labels and records their rest places, StartRoll fills the
 * per-column state, and Update moves the labels. Only the leftmost column still active slows,
 * counts laps and lands; those to its right spin freely until their turn. Land then passes to
 * OnRowLanded, which writes the digit and starts the bounce. Rest places must be recorded before
 * anything moves, so StartRoll calls Build itself in case Start has not run.
 */
#include "rewards/coins/NumberRollCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "startup/res/WidgetSlot.h"

namespace client {

namespace {
// How often a column's last label must wrap before the column may land, counted only once its turn
// has come.
constexpr std::array<std::int32_t, NumberRollCtrl::kColumns> kLaps{1, 2, 1, 2, 2, 2, 1, 1, 1};
constexpr float kStartSpeed = 0.9f;
constexpr float kMinSpeed = 0.6f;

void SetText(engine::Transform* t, std::int32_t digit) {
    if (auto* l = t->sceneObject()->GetComponent<engine::UILabel>()) l->text = std::to_string(digit);
}

void MoveY(engine::Transform* t, float y) {
    engine::Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}
}  // namespace

void NumberRollCtrl::RegisterType() {
    engine::ComponentRegistry::Register<NumberRollCtrl>(
        "NumberRollCtrl", [](engine::FieldList<NumberRollCtrl>& f) {
            f.Field("item_x", &NumberRollCtrl::item_x);
            f.Field("item_y", &NumberRollCtrl::item_y);
            f.Field("mMinPos_y", &NumberRollCtrl::mMinPos_y);
            f.Field("mMaxPos_y", &NumberRollCtrl::mMaxPos_y);
            f.Field("mIntervalError", &NumberRollCtrl::mIntervalError);
        });
}

void NumberRollCtrl::Start() {
    Build();
}

void NumberRollCtrl::Build() {
    if (built_) return;
    // Set before the lookup, so missing slots are logged once and not searched again.
    built_ = true;
    auto* slots = GetComponent<WidgetSlot>();
    if (!slots) {
        GameLogger::LogError("NumberRollCtrl: " + sceneObject()->name() + " has no widget slots");
        return;
    }
    auto find = [&](const std::string& name) -> engine::SceneObject* {
        return dynamic_cast<engine::SceneObject*>(slots->GetObj(name));
    };
    for (int c = 0; c < kColumns; ++c) {
        const std::string n = std::to_string(c + 1);
        for (int r = 0; r < kLabels; ++r) {
            engine::SceneObject* label = find("item0" + n + "0" + std::to_string(r + 1));
            if (!label) {
                GameLogger::LogError("NumberRollCtrl: no slot item0" + n + "0" + std::to_string(r + 1));
                continue;
            }
            labels_[static_cast<size_t>(c)].labels[static_cast<size_t>(r)] = &label->transform();
            // One rest height per label row, shared by all columns: the last column found sets it,
            // so the columns need matching layouts.
            labelRest_[static_cast<size_t>(r)] = label->transform().localPosition().y;
        }
        if (engine::SceneObject* column = find("colomn0" + n)) {
            columns_[static_cast<size_t>(c)] = &column->transform();
            columnRest_[static_cast<size_t>(c)] = column->transform().localPosition();
        }
        particles_[static_cast<size_t>(c)] = find("particle0" + n);
    }
}

engine::UILabel* NumberRollCtrl::Label(int column, int label) const {
    engine::Transform* t = labels_[static_cast<size_t>(column)].labels[static_cast<size_t>(label)];
    return t ? t->sceneObject()->GetComponent<engine::UILabel>() : nullptr;
}

void NumberRollCtrl::StartRoll(std::int32_t value) {
    if (value < 0) {
        GameLogger::LogError("NumberRollCtrl.StartRoll: a negative value " + std::to_string(value));
        return;
    }
    Build();
    value_ = value;
    digits_ = EngineUtils::SperateIntToNumbers(value, kColumns);
    active_.fill(1);
    laps_ = kLaps;
    speed_.fill(kStartSpeed);
    handled_.fill(false);
}

std::int32_t NumberRollCtrl::SpinDigit() {
    // Any of the ten digits may flash by while a column spins.
    return engine::Random::Range(0, 10);
}

void NumberRollCtrl::Update() {
    if (value_ < 0) return;
    const float ft = std::min(engine::Time::deltaTime(), kMaxFrameTime);
    int sum = 0;
    for (int c = 0; c < kColumns; ++c) {
        const auto ci = static_cast<size_t>(c);
        sum += active_[ci];
        // The sum is 1 only up to the second active column, so this picks the leftmost one. It is
        // added up before a landing clears active_, so at most one column lands per frame.
        if (sum != 1 || active_[ci] == 0) continue;
        handled_[ci] = true;
        // An even whole step, so that half of it is whole too: a speed of 0.9 at the 0.05 cap
        // gives 2 * floor(22.5) = 44.
        const float step = 2 * std::floor(speed_[ci] * 1000 * ft * 0.5f);
        speed_[ci] = std::max(speed_[ci] - ft, kMinSpeed);
        for (int r = 0; r < kLabels; ++r) {
            engine::Transform* t = labels_[ci].labels[static_cast<size_t>(r)];
            if (!t) continue;
            const bool last = r == kLabels - 1;
            float y = t->localPosition().y - step;
            if (y <= kWrapAt) {
                if (!(last && laps_[ci] == 0)) y += kWrapHeight;
                // The lap is spent before the text is chosen: with one lap left the last label
                // wraps, laps_ drops to 0 and the label comes down already showing the target
                // digit.
                if (last && laps_[ci] > 0) --laps_[ci];
                SetText(t, laps_[ci] == 0 ? digits_[ci] : SpinDigit());
            }
            // Half a step either way counts as arrived, as a label may step across its rest: with
            // a step of 44, one going from 30 to -14 around a rest of 0 lands.
            if (laps_[ci] == 0 && std::fabs(y - labelRest_[static_cast<size_t>(r)]) <= std::floor(step / 2)) {
                active_[ci] = 0;
                Land(c, r);
                // Land has put both labels at rest; going on would move them off again.
                break;
            }
            MoveY(t, y);
        }
    }
    const float spin = std::floor(ft * 1000);
    for (int c = 0; c < kColumns; ++c) {
        const auto ci = static_cast<size_t>(c);
        // Landed columns stay marked as handled until the next StartRoll, which keeps this free
        // spin off them.
        if (handled_[ci]) continue;
        for (engine::Transform* t : labels_[ci].labels) {
            if (!t) continue;
            float y = t->localPosition().y - spin;
            if (y <= kWrapAt) {
                y += kWrapHeight;
                SetText(t, SpinDigit());
            }
            MoveY(t, y);
        }
    }
}

void NumberRollCtrl::Land(int column, int label) {
    const auto ci = static_cast<size_t>(column);
    for (int r = 0; r < kLabels; ++r)
        if (engine::Transform* t = labels_[ci].labels[static_cast<size_t>(r)])
            MoveY(t, labelRest_[static_cast<size_t>(r)]);
    OnRowLanded(column, label);
}

void NumberRollCtrl::OnRowLanded(int column, int label) {
    const auto ci = static_cast<size_t>(column);
    if (engine::Transform* t = labels_[ci].labels[static_cast<size_t>(label)]) SetText(t, digits_[ci]);
    if (engine::SceneObject* particle = particles_[ci]) particle->SetActive(false);
    engine::Transform* col = columns_[ci];
    // Without a column there is no bounce, and OnLandBounceDone is not called.
    if (!col) return;
    const engine::Vector3 rest = columnRest_[ci];
    col->SetLocalPosition(rest);
    engine::Tweens::LocalPath(*col, {rest - engine::Vector3(0, 10, 0), rest}, kBounceSeconds,
                              engine::PathType::CatmullRom)
        ->OnComplete([this, column] { OnLandBounceDone(column); });
}

}  // namespace client
