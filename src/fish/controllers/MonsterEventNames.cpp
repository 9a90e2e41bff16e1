/*
 * Builds the pick lists of event names, one fresh vector per call, from the constants in the
 * header.
 */
#include "fish/controllers/MonsterEventNames.h"

namespace client {

// Each list is written out by hand, so a constant added to a holder shows up here only once it is
// also added to that holder's list, at its place in the declaration order.
std::vector<std::string> MonsterPathEventNames::GetEventDefArr() {
    return {None, PlayAni, ChangeSpeed, PlayAudio, SendEvent, OnReachPoint, StopAndPlayAni, StandForSomeTime,
            OnReachOverturnPoint};
}

std::vector<std::string> AIEventDef::GetEventDefArr() {
    return {FISH_START_TALKING, FISH_GO_AWAY_FROM_TARGET, CHANGE_MONSTER_SPEED_FACTOR};
}

std::vector<std::string> MonsterAnimEventNames::GetEventDefArr() {
    return {ON_ANIMATION_FINISH, ON_MOVEMENT_START};
}

std::vector<std::string> FishEventNames::GetEventDefArr() {
    return {FISH_ARRYA_COME_IN,       CHANGE_SPEED_FACTOR,   ON_FISH_HITED,          ON_FISH_LIGHTNING,
            ON_FISH_DIE,              ON_KILL_BY_BALCK_HOLE, ON_BLACK_HOLE_DISPEAR,  FISH_POOL_HIGH_LIGHT_MAT,
            FISH_POOL_RESET_MAT,      ON_ICE_FISH_EFFECT,    ON_SHOW_BORN_EFFECT,    ON_SHOW_DISPEAR_EFFECT,
            ON_FISH_START_TRANSFER,   ON_FISH_END_TRANSFER};
}

}  // namespace client
