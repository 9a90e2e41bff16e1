/*
 * Pure interface through which skill code reads a player's identity and firing factor and drives
 * the player's state.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace client {

// The view of a seated player that weapons and skills use.
class ISoldier {
public:
    using Text = std::optional<std::string>;
    // Virtual, so deleting through this interface runs the implementing class's destructor.
    virtual ~ISoldier() = default;

    virtual std::int32_t GetChairId() const = 0;
    virtual const Text& GetUid() const = 0;
    virtual const Text& GetOpenId() const = 0;
    virtual std::int32_t GetCurFactor() const = 0;
    virtual const Text& GetPic() const = 0;
    virtual std::int32_t GetPicBg() const = 0;
    virtual std::int32_t GetNobleLv() const = 0;
    virtual const Text& GetGender() const = 0;
    // SkillCtrl sets 1 when a skill is made, 2 when it fires and 0 when it finishes.
    virtual void SetSoldierState(std::int32_t state) = 0;
    virtual std::int32_t GetSoldierState() const = 0;
    virtual const Text& GetNickName() const = 0;
    virtual bool IsMe() const = 0;
};

}  // namespace client
