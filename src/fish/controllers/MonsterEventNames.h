/*
 * Holds the string keys by which events and nodes are looked up, grouped by who uses them. Senders
 * and listeners meet on the text alone: the animation controller registers and sends several of
 * these names as plain literals, so changing a value here breaks the link without a compile error.
 * Odd spellings such as HITED, DISPEAR or BALCK are part of the key and must match on both sides.
 */
#pragma once

#include <string>
#include <vector>

namespace client {

// The names through which trees, paths and the fish's controllers talk.
// Each constant's value is its own name; GetEventDefArr lists a holder's
// values in declaration order (for tools that pick event names).

struct MonsterPathEventNames {
    // An ordinary entry of the list with the text "None", not an empty string, so a test for an
    // empty name does not catch it.
    static constexpr const char* None = "None";
    static constexpr const char* PlayAni = "PlayAni";
    static constexpr const char* ChangeSpeed = "ChangeSpeed";
    static constexpr const char* PlayAudio = "PlayAudio";
    static constexpr const char* SendEvent = "SendEvent";
    static constexpr const char* OnReachPoint = "OnReachPoint";
    static constexpr const char* StopAndPlayAni = "StopAndPlayAni";
    static constexpr const char* StandForSomeTime = "StandForSomeTime";
    static constexpr const char* OnReachOverturnPoint = "OnReachOverturnPoint";
    static std::vector<std::string> GetEventDefArr();
};

struct AIEventDef {
    static constexpr const char* FISH_START_TALKING = "FISH_START_TALKING";
    static constexpr const char* FISH_GO_AWAY_FROM_TARGET = "FISH_GO_AWAY_FROM_TARGET";
    // A different key from CHANGE_SPEED_FACTOR and ON_CHANGE_SPEED_FACTOR below; a listener on one
    // does not hear the others.
    static constexpr const char* CHANGE_MONSTER_SPEED_FACTOR = "CHANGE_MONSTER_SPEED_FACTOR";
    static std::vector<std::string> GetEventDefArr();
};

struct MonsterAnimEventNames {
    // Sent by the animation controller with the finished clip's name as its one value, after the
    // default clip has been started.
    static constexpr const char* ON_ANIMATION_FINISH = "ON_ANIMATION_FINISH";
    static constexpr const char* ON_MOVEMENT_START = "ON_MOVEMENT_START";
    static std::vector<std::string> GetEventDefArr();
};

// Has no GetEventDefArr, so these names are in none of the pick lists.
struct MonsterCompEventNames {
    static constexpr const char* ON_PLAY_ANIMATION = "ON_PLAY_ANIMATION";
    static constexpr const char* ON_PLAY_AUDIO = "ON_PLAY_AUDIO";
    static constexpr const char* ON_CHANGE_SPEED_FACTOR = "ON_CHANGE_SPEED_FACTOR";
    static constexpr const char* ON_CHANGE_ANI_SPEED_FACTOR = "ON_CHANGE_ANI_SPEED_FACTOR";
    static constexpr const char* ON_UPDATE_ANIM_STATE = "ON_UPDATE_ANIM_STATE";
    static constexpr const char* ON_PLAY_SHAKE_CAMERA = "ON_PLAY_SHAKE_CAMERA";
    static constexpr const char* FISH_INTERACTION = "FISH_INTERACTION";
};

struct FishEventNames {
    static constexpr const char* FISH_ARRYA_COME_IN = "FISH_ARRYA_COME_IN";
    // Raised with two values, 1 and the resume rate, when a path event that held the fish lets it
    // go.
    static constexpr const char* CHANGE_SPEED_FACTOR = "CHANGE_SPEED_FACTOR";
    static constexpr const char* ON_FISH_HITED = "ON_FISH_HITED";
    static constexpr const char* ON_FISH_LIGHTNING = "ON_FISH_LIGHTNING";
    static constexpr const char* ON_FISH_DIE = "ON_FISH_DIE";
    static constexpr const char* ON_KILL_BY_BALCK_HOLE = "ON_KILL_BY_BALCK_HOLE";
    static constexpr const char* ON_BLACK_HOLE_DISPEAR = "ON_BLACK_HOLE_DISPEAR";
    static constexpr const char* FISH_POOL_HIGH_LIGHT_MAT = "FISH_POOL_HIGH_LIGHT_MAT";
    static constexpr const char* FISH_POOL_RESET_MAT = "FISH_POOL_RESET_MAT";
    static constexpr const char* ON_ICE_FISH_EFFECT = "ON_ICE_FISH_EFFECT";
    static constexpr const char* ON_SHOW_BORN_EFFECT = "ON_SHOW_BORN_EFFECT";
    static constexpr const char* ON_SHOW_DISPEAR_EFFECT = "ON_SHOW_DISPEAR_EFFECT";
    static constexpr const char* ON_FISH_START_TRANSFER = "ON_FISH_START_TRANSFER";
    static constexpr const char* ON_FISH_END_TRANSFER = "ON_FISH_END_TRANSFER";
    static std::vector<std::string> GetEventDefArr();
};

// Keys for nodes rather than events, hence no list function.
struct FishNodeNames {
    static constexpr const char* HIPS = "HIPS";
    static constexpr const char* UI_ROOT = "UI_ROOT";
    static constexpr const char* FISH_GUID = "FISH_GUID";
    static constexpr const char* INTERFISH = "INTERFISH";
};

}  // namespace client
