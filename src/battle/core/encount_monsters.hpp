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
};

}  // namespace kx
