#pragma once

#include <array>
#include <cstdint>

#include "port/byte_ptr.hpp"

namespace kx {

/// Who strikes first in a battle.
enum class FIRST_ATTACK : int32_t { NONE = -1, NG = 0, PLAYER = 1, MONSTER = 2 };

/// The monster party of one battle: up to four groups of one monster kind each.
struct ENCOUNT_MONSTER_LIST {
    static constexpr int kGroups = 4;
    struct Monster {
        int32_t monsterID = 0;
        int32_t monsterCount = 0;
    };

    int32_t groupCount = 0;
    std::array<Monster, kGroups> info{};
    /// A first-strike side that comes with the list, and its chance in percent.
    FIRST_ATTACK first_atk = FIRST_ATTACK::NG;
    int32_t first_atk_rate = 0;
    int32_t tileNo = 0;

    void Init() { *this = {}; }
    /// Everything but `tileNo`.
    void Memcpy(const ENCOUNT_MONSTER_LIST& other) {
        const int32_t tile = tileNo;
        *this = other;
        tileNo = tile;
    }
};

/// The encounter record of one tile of the world, as the encounter tables hold it.
struct ENCOUNT_TILE {
    struct MULTI {
        uint8_t appearRate = 0;
        uint8_t cMaxMonster = 0;
        uint16_t iMonster = 0;
    };
    struct SINGLE {
        uint8_t appearRate = 0;
        uint8_t iRange = 0;  // into the step table's count ranges
        uint16_t iMonster = 0;
    };
    struct SPECIAL {
        uint8_t appearRate = 0;
        uint8_t iParty = 0;  // a special-party record
    };

    uint8_t level = 0;
    uint8_t iFirstAtkMagnify = 0;
    uint8_t iStepMagnify = 0;
    uint8_t twoGroupRate = 0;
    uint8_t threeGroupRate = 0;
    /// Most monsters in one battle (raised to the number of groups).
    uint8_t cMaxMonster = 0;
    /// Bit 0: valid by day; bit 1: by night.
    uint8_t time_band = 0;
    int32_t unique_id = 0;  // the tile number
    std::array<MULTI, 5> aMulti{};
    std::array<SINGLE, 5> aSingle{};
    SPECIAL aSpecial;
};

/// Decides when a random encounter comes.
class CEncountMonsters {
public:
    float NextEncountDistance = 0.0f;  // still to walk
    /// Forgets the encounter tables.
    void Initialize();
    /// Reads the encounter tables from the bytes of "TileData_10.bin".
    void Load(const FileBytePtr& read_buff);
    enum TIMESLOT : int32_t { DAY = 0, NIGHT = 1 };

    /// Selects the encounter record of a tile and time slot.
    void set(int tile, TIMESLOT timeSlot);
    /// Decides the monster party of the selected record; `getMonsterList` then holds it.
    void executeEncountProcess();
    static ENCOUNT_MONSTER_LIST& getMonsterList();
    /// Who strikes first; `stealthy` when the party walks unseen.
    FIRST_ATTACK checkFirstAttack(bool stealthy);
    /// The level of the selected record.
    int GetEncLevel() const;
    /// Trims a party to the battlefield's width; true when it changed anything.
    bool AdjustEncountMonstersInRange(ENCOUNT_MONSTER_LIST& monster_list);
    /// Draws the distance to the next encounter.
    void initEncountStep();
    /// The steps have run out.
    bool isEncount() const;
    void decEncountStep(int tile, int reduction, float distance, int timeBand, int actionStatus, float factor);
    /// The band of the hour that the tables distinguish.
    static int EncountTimeBand(float hour);
    /// The record of the selected tile; null without tables.
    const ENCOUNT_TILE* TileInfo() const;
};

}  // namespace kx
