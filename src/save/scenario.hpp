#pragma once

#include <array>
#include <cstdint>

#include "save/bit_flags.hpp"

namespace kx {

/// Story progress. An index or a value out of range changes nothing and reads as 0.
class CScenario {
public:
    static constexpr int CHAPTER_NUM = 24;
    static constexpr int MAP_COUNTER_NUM = 256;
    static constexpr int FLAG_NUM = 2048;
    static constexpr int COUNT_NUM = 32;
    static constexpr int KEY_NUM = 2048;
    static constexpr int TREASURE_NUM = 2048;

    void Initialize() { *this = {}; }
    void CopyTo(CScenario& other) const { other = *this; }

    /// The number of the current chapter.
    void SetProgress(int prog);
    int GetProgress() const { return Progress; }

    /// A chapter's step, 0 to 65,535. Also noted in counters 20 to 22 for the battle record.
    void SetChapter(int ch, int cnt);
    int GetChapter(int ch) const;

    /// Up to 65,535; of a negative count the low 16 bits are kept.
    void SetMapCounter(int m_id, int cnt);
    int GetMapCounter(int m_id) const;

    /// 0 to 32,767.
    void SetCounter(int no, int cnt);
    int GetCounter(int no) const;

    void SetBitFlag(int no, bool flag) { control_bitflag(BitFlag, no, flag); }
    bool GetBitFlag(int no) const { return check_bitflag(BitFlag, no); }
    void SetKeyFlag(int no, bool flag) { control_bitflag(KeyFlag, no, flag); }
    bool GetKeyFlag(int no) const { return check_bitflag(KeyFlag, no); }
    void SetTreasureFlag(int no, bool flag) { control_bitflag(TreasureFlag, no, flag); }
    bool GetTreasureFlag(int no) const { return check_bitflag(TreasureFlag, no); }

    /// Brings values read from a file back into range.
    void Repair();

    static void Stored(auto& c) {
        c.Name("CScenario");
        c.Field("Progress", &CScenario::Progress);
        c.Field("Chapter", &CScenario::Chapter);
        c.Field("MapCounter", &CScenario::MapCounter);
        c.Field("BitFlag", &CScenario::BitFlag);
        c.Field("KeyFlag", &CScenario::KeyFlag);
        c.Field("TreasureFlag", &CScenario::TreasureFlag);
        c.Field("ShortCount", &CScenario::ShortCount);
    }

    int32_t Progress = 0;
    std::array<uint16_t, CHAPTER_NUM> Chapter{};
    std::array<uint16_t, MAP_COUNTER_NUM> MapCounter{};
    BitFlags<FLAG_NUM> BitFlag{};
    BitFlags<KEY_NUM> KeyFlag{};            // unlocked rooms and doors
    BitFlags<TREASURE_NUM> TreasureFlag{};  // emptied chests and pots
    std::array<uint16_t, COUNT_NUM> ShortCount{};
};

}  // namespace kx
