/*
 * Turns encounter tables held as C++ structs into the bytes of a table file, so that a test can
 * vary a single field and load the result. Bytes reserves the header first, then appends tiles,
 * parties, the factor table and areas, filling in each header slot as its block begins. Tile gives
 * a blank record to start from.
 */
#pragma once

#include <cstring>
#include <vector>

#include "battle/core/encount_monsters.hpp"

namespace kx::test {

/// Writes encounter tables in the layout of "TileData_10.bin".
struct EncountFile {
    std::vector<ENCOUNT_TILE> tiles;
    std::vector<ENCOUNT_SPECIAL_PARTY_INFO> parties;
    std::optional<ENCOUNT_TABLE_INFO> table = AllOnes();
    std::vector<ENCOUNT_AREACODE_INFO> areas;

    /// Every factor 1.0, a metre a step, ranges {1, 1}.
    static ENCOUNT_TABLE_INFO AllOnes() {
        ENCOUNT_TABLE_INFO t;
        // Factors are in 256ths, so 256 is 1.0 and 128 would be a half.
        t.aStep.fill(256);
        t.aStepMagnify.fill(256);
        t.aRange.fill({1, 1});
        t.meterPerStep = 1.0f;
        return t;
    }

    ByteArray Bytes() const {
        ByteArray out(ENCOUNT_TILE_HEADER::kSize);
        // Writes as many bytes as the argument's type has, so that type is part of the layout: an
        // int in place of a uint8_t would shift everything after it.
        auto put = [&out](auto value) {
            const size_t at = out.size();
            out.resize(at + sizeof value);
            std::memcpy(&out[at], &value, sizeof value);
        };
        // Callers pass the current end of the buffer as the offset, so each call must come before
        // its block's first put.
        auto header = [&out](size_t at, int32_t count, int32_t offset) {
            std::memcpy(&out[at], &count, 4);
            std::memcpy(&out[at + 4], &offset, 4);
        };
        header(48, static_cast<int32_t>(tiles.size()), static_cast<int32_t>(out.size()));
        for (const ENCOUNT_TILE& t : tiles) {
            for (uint8_t b : {t.level, t.iFirstAtkMagnify, t.iStepMagnify, t.twoGroupRate, t.threeGroupRate,
                              t.cMaxMonster, t.time_band})
                put(b);
            // Seven single bytes and a gap of five bring unique_id to byte 12 of the record.
            out.resize(out.size() + 5);
            put(t.unique_id);
            for (const auto& g : t.aMulti) put(g.appearRate), put(g.cMaxMonster), put(g.iMonster);
            for (const auto& g : t.aSingle) put(g.appearRate), put(g.iRange), put(g.iMonster);
            put(t.aSpecial[0].appearRate), put(t.aSpecial[0].iParty);
            out.resize(out.size() + 6);
        }
        header(56, static_cast<int32_t>(parties.size()), static_cast<int32_t>(out.size()));
        for (const auto& party : parties) {
            for (const auto& entry : party.data) put(entry.iMonster), put(entry.iRange), put(uint8_t{0});
        }
        header(64, table ? 1 : 0, static_cast<int32_t>(out.size()));
        if (table) {
            for (uint16_t v : table->aStep) put(v);
            for (const auto& odds : table->aFirstAtkMagnify) put(odds.player), put(odds.monster);
            for (uint16_t v : table->aStepMagnify) put(v);
            for (const auto& range : table->aRange) put(range.min), put(range.max);
            put(table->meterPerStep);
        }
        header(72, static_cast<int32_t>(areas.size()), static_cast<int32_t>(out.size()));
        for (const auto& area : areas) put(area.code), put(area.num), put(area.offset);
        return out;
    }
};

/// A tile valid day and night, with no group.
inline ENCOUNT_TILE Tile(uint32_t number) {
    ENCOUNT_TILE t;
    t.unique_id = number;
    t.time_band = 3;
    // 65535 marks a group without a monster and 255 a missing party. Zero would not do for the
    // party, since 0 is a valid index.
    for (auto& g : t.aMulti) g.iMonster = 65535;
    for (auto& g : t.aSingle) g.iMonster = 65535;
    t.aSpecial[0].iParty = 255;
    return t;
}

}  // namespace kx::test
