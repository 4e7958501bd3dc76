#include "battle/ai/player_ai_calc_stack.hpp"
#include "battle/core/playerai_data.hpp"
#include "engine/core/errors.hpp"

// The party-AI file: every count, offset and index comes from the bytes, and so does every item of a calculation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
    using namespace kx;
    const BytePtr bytes(ByteArray(data, data + length));
    if (!playerai_data::LoadAIFile2(bytes, 0, static_cast<int>(length), "fuzz.bin")) {
        engine::TakeErrors();
        return 0;
    }
    const CPlayerAIFileHeader& file = *playerai_data::PlayerAIFile().file;
    // Whatever the records name answers within the tables, and every calculation evaluates to an end.
    for (int tactic = -1; tactic <= CPlayerAIFileHeader::kTactics; ++tactic) file.GetFlow(tactic);
    for (const CPlayerAIFlow& flow : file.GetFlowTop()) {
        file.GetFlowAt(flow.next_true);
        file.GetFlowAt(flow.next_false);
        file.GetPlayerAIAction(flow.action);
        file.GetCalc(flow.calc_judge);
        file.GetCalc(flow.calc_score);
    }
    CCalcStack stack;
    for (const CPlayerAICalc& calc : file.PlayerAICalcList.playerAICalc) {
        stack.Calc(calc.data, calc.length, nullptr, nullptr, nullptr, nullptr);
    }
    return 0;
}
