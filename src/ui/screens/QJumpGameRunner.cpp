/*
 * Runs the jump game by reacting to the piece's callbacks. Start clones two blocks from a
 * template, resets the game and then hooks up the piece and the restart button. From there each
 * landing on the next block scrolls the view, scores, and calls MakeNextBlock, which swaps the
 * roles of the two blocks and moves the one left behind ahead of the piece. Death only shows the
 * panel; the button leads back to RestartGame. Callbacks and tween completions hold an engine::Ref
 * and check it, because their target may be gone when they run.
 */
#include "ui/screens/QJumpGameRunner.h"

#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISprite.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
// Largest horizontal distance from the block's centre, exclusive, that still counts as a perfect
// landing.
constexpr float kPerfectDistance = 10;
// Gives 100 to 119, as the upper bound is exclusive.
int RandomWidth() {
    return engine::Random::Range(100, 120);
}
}  // namespace

void QJumpGameRunner::MakeBlocks() {
    engine::SceneObject* tpl = block.Get();
    if (!tpl) {
        GameLogger::LogError("QJumpGameRunner: " + sceneObject()->name() + " has no block template");
        return;
    }
    // The template stays hidden and serves only as the source of the copies, which are switched on
    // one by one below.
    tpl->SetActive(false);
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* copy = engine::Instantiate(tpl, tpl->parent());
        copy->SetName(tpl->name() + std::to_string(i));
        copy->SetActive(true);
        auto* ctrl = copy->GetComponent<QJumpBlockCtrler>();
        if (!ctrl) ctrl = copy->AddComponent<QJumpBlockCtrler>();
        // Called here directly because RestartGame needs the start position and parts right after
        // this. Both copies record the template's position as their start.
        ctrl->Init();
        blocks_[static_cast<size_t>(i)] = engine::Ref<QJumpBlockCtrler>(ctrl);
    }
}

void QJumpGameRunner::Start() {
    MakeBlocks();
    // Without the piece or either block no game is possible, so the component switches itself off
    // before any callback is set.
    if (!player || !blocks_[0] || !blocks_[1]) {
        GameLogger::LogError("QJumpGameRunner: " + sceneObject()->name() + " lacks its piece or blocks");
        SetEnabled(false);
        return;
    }
    RestartGame();
    engine::Ref<QJumpGameRunner> self(this);
    QJumpPlayerCtrler* p = player.Get();
    p->jumpCb = [self] {
        if (auto* r = self.Get()) r->OnTakeOff();
    };
    p->jumpFinishCb = [self](engine::BoxCollider2D* landed) {
        if (auto* r = self.Get()) r->OnJumpFinish(landed);
    };
    p->deadCb = [self] {
        if (auto* r = self.Get()) r->OnDead();
    };
    if (UIButtonEx* btn = btnEx.Get())
        btn->onBtnClick = [self](engine::SceneObject*) {
            if (auto* r = self.Get()) r->OnRestartClicked();
        };
}

// Puts the score, combo, piece, blocks and view back to their first state, but keeps bestScore_.
// Index -1 makes MakeNextBlock choose block 0 as the current one and block 1 as the next.
void QJumpGameRunner::RestartGame() {
    currentIndex_ = -1;
    comboStep_ = 1;
    score_ = 0;
    if (auto* p = player.Get()) p->Restart();
    for (auto& b : blocks_) {
        QJumpBlockCtrler* c = b.Get();
        if (!c) continue;
        // A rise still running from the last round would otherwise keep moving the block after its
        // reset.
        engine::Tweens::Kill(&c->transform());
        c->ResetToStart();
        c->RandomColor();
        c->SetWidth(RandomWidth());
        c->RandomIcon();
        c->sceneObject()->SetActive(true);
    }
    if (engine::UIPanel* panel = uiPanel.Get()) {
        // Scrolling runs two tweens, the clip offset on the panel and the move on its transform,
        // so both targets are stopped before the values are reset.
        engine::Tweens::Kill(panel);
        engine::Tweens::Kill(&panel->transform());
        panel->transform().SetLocalPosition(engine::Vector3());
        panel->clipOffset = engine::Vector2(0, 0);
    }
    RefreshLabels();
    MakeNextBlock();
}

// Turns the next block into the current one and places the other ahead of it. The index goes from
// -1 to 0, then alternates between 1 and 0. With the current block at x 100 and a gap of 200, the
// other goes to x 300; gaps run from 130 to 349.
void QJumpGameRunner::MakeNextBlock() {
    currentIndex_ = currentIndex_ == 0 ? 1 : 0;
    QJumpBlockCtrler* current = Block(currentIndex_);
    QJumpBlockCtrler* next = Block(1 - currentIndex_);
    if (!current || !next) return;
    gap_ = engine::Random::Range(130, 350);
    const float nextX = current->transform().localPosition().x + static_cast<float>(gap_);
    next->sceneObject()->SetActive(true);
    engine::Tweens::Kill(&next->transform());
    // Starts 200 units below its resting height and rises there in 0.2 seconds.
    next->transform().SetLocalPosition(engine::Vector3(nextX, -248, 0));
    engine::Tweens::LocalMove(next->transform(), engine::Vector3(nextX, -48, 0), 0.2f);
    // Each point takes one unit off the width: at score 30 the block is 70 to 89 wide.
    next->SetWidth(RandomWidth() - score_);
    next->RandomColor();
    next->RandomIcon();
}

// Shows the next block's centre marker while the button is held and hides it on release.
void QJumpGameRunner::Update() {
    QJumpBlockCtrler* next = NextBlock();
    engine::SceneObject* marker = next ? next->center() : nullptr;
    if (!marker) return;
    if (engine::Input::GetMouseButtonDown(0)) marker->SetActive(true);
    if (engine::Input::GetMouseButtonUp(0)) marker->SetActive(false);
}

// Dips the block under the piece by 8 units and brings it back. The transform is captured, not the
// index, since currentIndex_ may have changed by the time the dip ends.
void QJumpGameRunner::OnTakeOff() {
    QJumpBlockCtrler* current = currentIndex_ < 0 ? nullptr : Block(currentIndex_);
    if (!current) return;
    engine::Transform& t = current->transform();
    engine::Ref<engine::Transform> tr(&t);
    engine::Tweens::LocalMoveBy(t, engine::Vector3(0, -8, 0), 0.08f)->OnComplete([tr] {
        if (auto* x = tr.Get()) engine::Tweens::LocalMoveBy(*x, engine::Vector3(0, 8, 0), 0.08f);
    });
}

void QJumpGameRunner::OnJumpFinish(engine::BoxCollider2D* landed) {
    QJumpBlockCtrler* next = NextBlock();
    QJumpPlayerCtrler* p = player.Get();
    // Coming down on the current block again, as in the drop after a restart, neither scores nor
    // scrolls.
    if (!next || !p || !landed || landed->sceneObject() != next->sceneObject()) return;
    const float d = std::fabs(p->transform().localPosition().x - next->transform().localPosition().x);
    if (engine::UIPanel* panel = uiPanel.Get()) {
        // Must be read before MakeNextBlock draws a new gap. The panel moves left while its clip
        // offset moves right by the same amount, so the visible window stays in place as the
        // content scrolls.
        const float by = static_cast<float>(gap_);
        engine::Tweens::LocalMoveBy(panel->transform(), engine::Vector3(-by, 0, 0), 0.2f);
        engine::Tweens::ClipOffset(*panel, panel->clipOffset + engine::Vector2(by, 0), 0.2f);
    }
    if (d < kPerfectDistance) {
        // Perfect landings in a row give 2, 4, 8, 10, 12 and so on. Three of them from the start
        // add 14 points; any other landing resets the step and adds 1.
        comboStep_ = comboStep_ < 8 ? comboStep_ * 2 : comboStep_ + 2;
        PlayPerfectLight();
    } else {
        comboStep_ = 1;
    }
    score_ += comboStep_;
    RefreshLabels();
    // Follows the score update because the new block's width depends on it.
    MakeNextBlock();
    ShowAddScore(comboStep_);
}

void QJumpGameRunner::RefreshLabels() {
    const std::string text = std::to_string(score_);
    if (auto* l = scoreLbl.Get()) l->text = text;
    if (auto* l = gameOverScoreLbl.Get()) l->text = text;
    // Raised before the record label is written, so a new record shows at once.
    bestScore_ = std::max(bestScore_, score_);
    if (auto* l = historyMaxScoreLbl.Get()) l->text = std::to_string(bestScore_);
}

void QJumpGameRunner::ShowAddScore(int amount) {
    engine::UILabel* label = addScoreLbl.Get();
    QJumpPlayerCtrler* p = player.Get();
    if (!label || !p) return;
    label->text = "+" + std::to_string(amount);
    engine::SceneObject* o = label->sceneObject();
    // The fade runs on the label and the rise on its transform; both are stopped so that a quick
    // second landing starts the effect afresh.
    engine::Tweens::Kill(label);
    engine::Tweens::Kill(&o->transform());
    o->SetActive(true);
    label->SetAlpha(0);
    o->transform().SetLocalPosition(p->transform().localPosition() + engine::Vector3(0, 30, 0));
    engine::Tweens::Fade(*label, 1, 0.1f);
    engine::Ref<engine::SceneObject> ref(o);
    engine::Tweens::LocalMoveBy(o->transform(), engine::Vector3(0, 50, 0), 1.0f)->OnComplete([ref] {
        if (auto* x = ref.Get()) x->SetActive(false);
    });
}

// Flashes the light: it grows to 1.8 times its size in 0.2 seconds while fading in to half alpha,
// then fades out. Without a widget only the scaling runs.
void QJumpGameRunner::PlayPerfectLight() {
    engine::SceneObject* light = perfectLight.Get();
    if (!light) return;
    auto* w = light->GetComponent<engine::UIWidget>();
    engine::Tweens::Kill(&light->transform());
    if (w) engine::Tweens::Kill(w);
    light->SetActive(true);
    light->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    if (w) {
        w->SetAlpha(0);
        engine::Tweens::Fade(*w, 0.5f, 0.14f);
    }
    engine::Ref<engine::UIWidget> wr(w);
    engine::Tweens::Scale(light->transform(), engine::Vector3(1.8f, 1.8f, 1.8f), 0.2f)->OnComplete([wr] {
        if (auto* x = wr.Get()) engine::Tweens::Fade(*x, 0, 0.14f);
    });
}

// The score labels need no update here, as RefreshLabels has run after each scored landing.
void QJumpGameRunner::OnDead() {
    if (auto* panel = gameOverPanel.Get()) panel->SetActive(true);
}

// Hides the panel and restarts after twice the current frame time, about 0.033 seconds at 60
// frames per second.
void QJumpGameRunner::OnRestartClicked() {
    engine::Ref<QJumpGameRunner> self(this);
    DelayCallMgr::Call(
        [self] {
            QJumpGameRunner* r = self.Get();
            if (!r) return;
            if (auto* panel = r->gameOverPanel.Get()) panel->SetActive(false);
            r->RestartGame();
        },
        2 * engine::Time::deltaTime());
}

void QJumpGameRunner::RegisterType() {
    engine::ComponentRegistry::Register<QJumpGameRunner>(
        "QJumpGameRunner", [](engine::FieldList<QJumpGameRunner>& f) {
            f.Field("uiPanel", &QJumpGameRunner::uiPanel)
                .Field("scoreLbl", &QJumpGameRunner::scoreLbl)
                .Field("perfectLight", &QJumpGameRunner::perfectLight)
                .Field("gameOverPanel", &QJumpGameRunner::gameOverPanel)
                .Field("btnEx", &QJumpGameRunner::btnEx)
                .Field("gameOverScoreLbl", &QJumpGameRunner::gameOverScoreLbl)
                .Field("historyMaxScoreLbl", &QJumpGameRunner::historyMaxScoreLbl)
                .Field("addScoreLbl", &QJumpGameRunner::addScoreLbl)
                .Field("player", &QJumpGameRunner::player)
                .Field("block", &QJumpGameRunner::block);
        });
    // Registered here because the block class has no RegisterType of its own.
    engine::ComponentRegistry::Register<QJumpBlockCtrler>("QJumpBlockCtrler");
}

}  // namespace client
