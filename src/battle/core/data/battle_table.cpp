/*
 * Reads the battle table field by field from a cursor that every `Load` moves on, so the order of
 * the reads is the layout of the file.
 */
#include "battle/core/data/battle_table.hpp"

namespace kx {

void RECOVER_HP::Load(BytePtr& p) {
    min = p.GetUInt16();
    max = p.GetUInt16();
}

void THREAT_RATE_RESULT::Load(BytePtr& p) {
    runaway = p.GetByte();
    surprised = p.GetByte();
    attack = p.GetByte();
    no_reaction = p.GetByte();
}

void THREAT_RATE::Load(BytePtr& p) {
    level = p.GetUInt16();
    for (THREAT_RATE_RESULT& each : result) each.Load(p);
}

void RECOVER_STAT_RATE::Load(BytePtr& p) {
    player = p.GetByte();
    monster = p.GetByte();
}

void LINE_GRAPH::Load(BytePtr& p) {
    param = p.GetUInt16();
    rate = p.GetUInt16();
}

// The parts take 16 + 16 + 160 + 10 + 24 + 24 + 25 bytes, one of padding and 132 for the graphs,
// which makes the 408 of `kSize`. Changing the size of a table means changing `kSize` as well.
void BATTLE_TABLE::Load(BytePtr& p) {
    p.Span(kSize);  // all or nothing
    p.GetUInt16Array(aItemRate);
    for (RECOVER_HP& each : aRecoveryHP) each.Load(p);
    for (THREAT_RATE& each : aThreatRate) each.Load(p);
    p.GetUInt16Array(aStepOutRate);
    for (auto& row : aActionPatternRate) p.GetByteArray(row);
    for (auto& row : aRecoverStatRate) {
        for (RECOVER_STAT_RATE& each : row) each.Load(p);
    }
    for (auto& row : aTargetPlayerRate) p.GetByteArray(row);
    p += 1;  // padding before the line graphs
    for (auto* graph : {&aStepOutLineGraph, &aKabauLineGraph, &aMitoreruLineGraph}) {
        for (LINE_GRAPH& point : *graph) point.Load(p);
    }
}

}  // namespace kx
