#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "combat/fire/Avatar.h"
#include "combat/fire/ISoldier.h"
#include "combat/fire/SkillCtrl.h"

namespace client {

// One player seated at the table. The chair is not stored here: it is read
// from the seat mapping by uid.
class Soldier : public ISoldier {
public:
    Text uid;
    Text openId;
    Text pic;
    Text nickName;
    std::int32_t picBg = 0;
    std::int32_t nobleLv = 0;
    Text gender;

    std::int32_t GetChairId() const override;
    void SetChairId(std::int32_t chair);
    const Text& GetUid() const override { return uid; }
    const Text& GetOpenId() const override { return openId; }
    const Text& GetPic() const override { return pic; }
    std::int32_t GetPicBg() const override { return picBg; }
    std::int32_t GetNobleLv() const override { return nobleLv; }
    const Text& GetGender() const override { return gender; }
    const Text& GetNickName() const override { return nickName; }
    bool IsMe() const override;
    // True when its chair and mine lie on different sides of the table.
    bool isUiTopSeat() const;

    std::int32_t curAvatarId() const { return curAvatarId_; }
    // Stores the id; an avatar in state 0 becomes 1 with time left, else 2;
    // then the weapon is picked.
    void SetCurAvatarId(std::int32_t id);
    // The first half of SetCurAvatarId, without the weapon (which calls the
    // scripts and so must not run under the avatar lock).
    void SelectAvatarState(std::int32_t id);
    Avatar* curAvatar();
    void SetAvatar(std::int32_t id, const Avatar& avatar);
    Avatar* GetAvatar(std::int32_t id);
    std::map<std::int32_t, Avatar>& avatars() { return avatars_; }
    // One fresh avatar for every row of the avatar table.
    void InitAvatarList();
    // The current avatar picks its weapon for the current factor.
    void SetCurWeapon();
    void ShowCurWeapon();

    std::int32_t GetCurFactor() const override { return curFactor_; }
    // Stores the factor and raises "FACTOR_CHANGE" (chair, factor).
    void SetCurFactor(std::int32_t factor);
    std::int32_t GetSoldierState() const override { return state_; }
    void SetSoldierState(std::int32_t state) override { state_ = state; }
    std::int32_t vertigo() const { return vertigo_; }
    void SetVertigo(std::int32_t value) { vertigo_ = value; }
    // State 0, no current avatar, vertigo 0.
    void Reset();

    // Refused under vertigo, in any state but 0 or without a current avatar.
    bool Fire();
    bool CanFire();
    void StartSkill(std::int32_t skillId);
    void CreateMatchSkill(std::int32_t skillId, std::int32_t netType, std::int32_t bulletType);
    const SkillCtrl& skillCtrl() const { return skillCtrl_; }

    // Each frame: the current avatar's weapon cool-down.
    void Update(float dt);
    // Once a second: timed avatars lose a second; under one second left they
    // are marked for a time-out.
    void FixedUpdatePerSecond();

private:
    std::int32_t curAvatarId_ = -1;
    std::int32_t curFactor_ = 1;
    std::int32_t state_ = 0;
    std::int32_t vertigo_ = 0;
    std::map<std::int32_t, Avatar> avatars_;
    SkillCtrl skillCtrl_;
};

}  // namespace client
