#pragma once

// The numbers by which the whole game names characters, parameters, equipment places and skill lines.

#include <cstdint>

namespace kx {

// Character ids. A party position (0 to 3) is something else: it counts only the members now in the party.
constexpr int kHeroId = 0;
constexpr int kBrumoId = 1;
constexpr int kTansyId = 2;
constexpr int kOrvelId = 3;
constexpr int kCharaCount = 4;

/// Where an operation takes a holder of items, this one is the party's bag.
constexpr int kBagHolder = 4;

constexpr bool IsCharaId(int id) { return id >= 0 && id < kCharaCount; }

/// Levels are stored as an index: 0 is level 1.
constexpr int kMaxLevelIndex = 98;
constexpr int kMaxParam = 999;
constexpr int kSkillLineCount = 5;
/// The last line of every character is personal and needs no weapon.
constexpr int kPersonalSkillLine = 4;
constexpr int kMaxSkillLinePoint = 100;
constexpr int kMaxSkillPoint = 500;

enum KX_PERSON : int32_t {
    KX_PERSON_PARAM_POWER = 0,
    KX_PERSON_PARAM_SPEED = 1,
    KX_PERSON_PARAM_MAMORI = 2,  // defence
    KX_PERSON_PARAM_WIZDOM = 3,
    KX_PERSON_PARAM_LUCK = 4,
    KX_PERSON_PARAM_NINJYO = 4,
    KX_PERSON_PARAM_IROKE = 4,
    KX_PERSON_PARAM_CARISUMA = 4,
    KX_PERSON_PARAM_STD_NUM = 5,
    KX_PERSON_PARAM_HPMAX = 5,
    KX_PERSON_PARAM_MPMAX = 6,
    KX_PERSON_PARAM_NUM = 7,
};

enum GETUSER_PARAM : int32_t { GETUSER_PARAM_MAX, GETUSER_PARAM_NOW };

enum EQUIP_ITEM : int32_t {
    EQUIP_ITEM_WEAPON,
    EQUIP_ITEM_DRESS,
    EQUIP_ITEM_SHIELD,
    EQUIP_ITEM_HAT,
    EQUIP_ITEM_ACCES,
    EQUIP_ITEM_NUM,
};

enum SKILL_INDEX_ID : int32_t {
    SKILL_ID_NONE,
    SKILL_ID_SWORD,
    SKILL_ID_SPEAR,
    SKILL_ID_THROW,  // boomerang
    SKILL_ID_FIGHT,  // bare hands
    SKILL_ID_SHIELD,
    SKILL_ID_BRAVE,
    SKILL_ID_AXE,
    SKILL_ID_KNOCK,  // club
    SKILL_ID_SICKLE,
    SKILL_ID_KIDNESS,
    SKILL_ID_SHORT_SWORD,
    SKILL_ID_WHIP,
    SKILL_ID_STICK,
    SKILL_ID_SEXUAL,
    SKILL_ID_BOW,
    SKILL_ID_CHARISMA,
    SKILL_ID_NUM,
};

/// The lines that work with any weapon.
constexpr bool IsPersonalSkill(int skill) {
    return skill == SKILL_ID_BRAVE || skill == SKILL_ID_KIDNESS || skill == SKILL_ID_SEXUAL ||
           skill == SKILL_ID_CHARISMA;
}

/// The line that a weapon of kind `skill` trains in this character's hands: Tansy wields swords as knives.
constexpr SKILL_INDEX_ID WieldedSkill(int chara_id, SKILL_INDEX_ID skill) {
    return chara_id == kTansyId && skill == SKILL_ID_SWORD ? SKILL_ID_SHORT_SWORD : skill;
}

/// Battle tactics. `NULL_` follows the player's commands.
enum class PLAYER_AI_TYPE : int32_t { GANGAN, TENSION, LIFE, BALANCE, NOSPELL, NULL_ };

}  // namespace kx
