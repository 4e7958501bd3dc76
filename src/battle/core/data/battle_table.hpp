#pragma once

#include <array>
#include <cstdint>

#include "port/byte_ptr.hpp"

namespace kx {

/// HP that a monster of a recovery class gets back at each round's end, from `min` to `max`.
struct RECOVER_HP {
    uint16_t min = 0;
    uint16_t max = 0;
    void Load(BytePtr& p);
};

/// How monsters take a threat, in percent; `no_reaction` takes what the other three leave.
struct THREAT_RATE_RESULT {
    uint8_t runaway = 0;
    uint8_t surprised = 0;
    uint8_t attack = 0;
    uint8_t no_reaction = 0;
    void Load(BytePtr& p);
};

/// One threat row: the first result while the party's level lead over the area is below `level`, else the second.
struct THREAT_RATE {
    uint16_t level = 0;
    std::array<THREAT_RATE_RESULT, 2> result{};
    void Load(BytePtr& p);
};

/// The chance, out of 8, that a status wears off at one check, for a party member and for a monster.
struct RECOVER_STAT_RATE {
    uint8_t player = 0;
    uint8_t monster = 0;
    void Load(BytePtr& p);
};

/// A point of a line graph, points in ascending `param`.
struct LINE_GRAPH {
    uint16_t param = 0;
    uint16_t rate = 0;
    void Load(BytePtr& p);
};

/// The chance and range tables that monster parameters name by class number. It follows the parameter records in
/// the monster parameter file; only the first table is used.
struct BATTLE_TABLE {
    static constexpr int kSize = 408;
    static constexpr int kItemRates = 8, kRecoveries = 4, kThreatRows = 16, kStepOutRates = 5;
    static constexpr int kPatternRows = 4, kActionSlots = 6, kRecoverPatterns = 3, kRecoverChecks = 4;
    static constexpr int kTargetRows = 5, kGraphPoints = 11;

    /// Drop chance of one in that many, per drop-rate class.
    std::array<uint16_t, kItemRates> aItemRate{};
    std::array<RECOVER_HP, kRecoveries> aRecoveryHP{};
    std::array<THREAT_RATE, kThreatRows> aThreatRate{};
    /// Monster evasion of one in that many, per evasion class; 0 never evades.
    std::array<uint16_t, kStepOutRates> aStepOutRate{};
    /// Weights out of 256 of the six action slots, per pattern table.
    std::array<std::array<uint8_t, kActionSlots>, kPatternRows> aActionPatternRate{};
    /// Per recovery pattern A, B, C and per check.
    std::array<std::array<RECOVER_STAT_RATE, kRecoverChecks>, kRecoverPatterns> aRecoverStatRate{};
    /// Row r serves r + 1 candidates: weights out of 100 of picking each.
    std::array<std::array<uint8_t, kTargetRows>, kTargetRows> aTargetPlayerRate{};
    /// Party evasion by agility, in 1/256.
    std::array<LINE_GRAPH, kGraphPoints> aStepOutLineGraph{};
    std::array<LINE_GRAPH, kGraphPoints> aKabauLineGraph{};
    std::array<LINE_GRAPH, kGraphPoints> aMitoreruLineGraph{};

    /// Reads the 408 bytes at the cursor and leaves it behind them. Throws `engine::RangeError` when they are not all
    /// there.
    void Load(BytePtr& p);
};

}  // namespace kx
