#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "ui/panels/UIButtonEx.h"
#include "ui/screens/QJumpBlockCtrler.h"
#include "ui/screens/QJumpPlayerCtrler.h"

namespace engine {
class BoxCollider2D;
}

namespace client {

// The jump game's rules: two blocks taking turns as the next one, a random
// gap to it, the score with its combo for landings near the next block's
// centre, the view following the piece, game over and restart. The score
// and the best score live in memory only.
class QJumpGameRunner : public engine::Behaviour {
public:
    engine::Ref<engine::UIPanel> uiPanel;
    engine::Ref<engine::UILabel> scoreLbl;
    engine::Ref<engine::SceneObject> perfectLight;
    engine::Ref<engine::SceneObject> gameOverPanel;
    engine::Ref<UIButtonEx> btnEx;
    engine::Ref<engine::UILabel> gameOverScoreLbl;
    engine::Ref<engine::UILabel> historyMaxScoreLbl;
    engine::Ref<engine::UILabel> addScoreLbl;
    engine::Ref<QJumpPlayerCtrler> player;
    engine::Ref<engine::SceneObject> block;

    int score() const { return score_; }
    int bestScore() const { return bestScore_; }
    int comboStep() const { return comboStep_; }
    int gap() const { return gap_; }
    int currentIndex() const { return currentIndex_; }
    QJumpBlockCtrler* Block(int i) const { return blocks_[static_cast<size_t>(i)].Get(); }
    // The block the piece jumps to.
    QJumpBlockCtrler* NextBlock() const { return currentIndex_ < 0 ? nullptr : Block(1 - currentIndex_); }

    void RestartGame();
    // The piece came down on a block.
    void OnJumpFinish(engine::BoxCollider2D* landed);

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;

private:
    // Hides the template block and makes the two blocks of the game from it.
    void MakeBlocks();
    void MakeNextBlock();
    void RefreshLabels();
    void ShowAddScore(int amount);
    void PlayPerfectLight();
    void OnTakeOff();
    void OnDead();
    void OnRestartClicked();

    std::array<engine::Ref<QJumpBlockCtrler>, 2> blocks_;
    int currentIndex_ = -1;
    int score_ = 0;
    int bestScore_ = 0;
    int comboStep_ = 1;
    int gap_ = 0;
};

}  // namespace client
