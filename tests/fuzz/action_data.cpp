#include "battle/ai/monster_ai.hpp"

// The action data file: every directory entry, count and offset comes from the bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
    using namespace kx;
    const BytePtr file(ByteArray(data, data + length));
    static CMonsterAI ai;
    if (!ai.BuildTables(file, static_cast<int>(length), "fuzz.bin")) return 0;
    // Every lookup answers within the tables, whatever ids the records hold.
    for (int id = -1; id <= ACTION_LIST_E::COUNT_C; ++id) {
        if (const ACTION_DATA* action = ai.getActionDataPtr(id)) {
            ai.getDamageDataPtr(action->damageType);
            if (const ACTION_EFFECT* effect = ai.getActionEffectDataPtr(action->effectType))
                ai.getActionStatusDataPtr(effect->action_status_id);
            ai.getActionSubEffectDataPtr(action->subEffectType);
        }
    }
    for (const ACTION_TABLE& table : ai.getActionTablePtr())
        for (const auto& row : table.aSpellDefence)
            for (int kind = 0; kind < SPELL_DEFENCE::NUM; ++kind) GetPackedSpellDefence(row, kind);
    return 0;
}
