/*
 * Times one frame of the battle sequence player with its slots kept busy by waits. The argument
 * builders make loaded script arguments by hand, the benchmark fills the slots with identical
 * control sequences, and the loop then calls only Run.
 */
#include <benchmark/benchmark.h>

#include <cstring>

#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

BIC_ARG IntArg(int32_t value) {
    BIC_ARG arg;
    arg.loaded = true;
    // The offset is the data size plus 4, as in TextArg: 4 + 4 = 8 here, while a 12-letter name
    // with its closing zero gives 13 + 4 = 17.
    arg.offset = 8;
    ByteArray bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    arg.dat = BytePtr(std::move(bytes));
    return arg;
}

BIC_ARG TextArg(std::string_view text) {
    BIC_ARG arg;
    arg.type = 2;
    arg.loaded = true;
    ByteArray bytes(text.begin(), text.end());
    bytes.push_back(0);
    arg.offset = static_cast<int16_t>(bytes.size() + 4);
    arg.dat = BytePtr(std::move(bytes));
    return arg;
}

// Budget: 50 microseconds for a frame of 32 busy slots, each a control sequence re-reading and re-starting its wait
// (with eight names among its arguments, as the longest motion lists carry).
void ThirtyTwoWaitingSlots(benchmark::State& state) {
    test::TestEngine engine;
    engine.Step();
    GameDeltaFrame::Init();
    kxCScene scene;
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    player.Init();
    BIC_CODE wait;
    wait.code = BPS_WAIT_FRAME;
    wait.arg.emplace();
    // About a billion frames, so that no wait runs out while the loop is timed.
    wait.arg->push_back(IntArg(1 << 30));
    for (int i = 0; i < 8; ++i) wait.arg->push_back(TextArg("MOT_BASE_INT"));
    // Must match the list: one number and eight names make 9.
    wait.arg_num = static_cast<int16_t>(wait.arg->size());
    for (int slot = 0; slot < btl_playseq::BTL_PLAY_SEQ_NUM; ++slot) {
        BTL_PLAY_SEQ* seq = player.GetSeq();
        seq->Init();
        seq->seq_id = BPS_CTRL;
        // Spreads the sequences over scene ids 0 to 3.
        seq->act_scene_id = slot % 4;
        seq->bic_com.code = {wait, wait};
        seq->bic_com.code_num = 2;
        seq->Rewind();
    }
    for (auto _ : state) player.Run(scene);
    if (!player.anyOtherSequenceIsWorking(31)) state.SkipWithError("the waits ended");
}
BENCHMARK(ThirtyTwoWaitingSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
