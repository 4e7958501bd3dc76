#include "app/scene/kx_scene.hpp"
#include "battle/core/bic_command.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "support/test_engine.hpp"

// Any instruction list, with any codes and arguments, is played by a control sequence for a few frames without
// reading outside its bytes, and every slot it started is freed again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    static const test::TestEngine test;
    static kxCScene scene;
    // The read stack that a battle sets up before any play sequence runs; the load steps read into it.
    static const bool battle =
        (kx_battle::btlMainInfo().stack_read.SetBuffer(kx_battle::BATTLE_READ_BUFFER_SIZE), true);
    static_cast<void>(battle);
    if (size < 1) return 0;
    BytePtr p(ByteArray(data + 1, data + size));
    BIC_COMMAND command;
    command.Load(p);

    CBtlPlaySeq& runner = btl_playseq::BtlPlaySeq();
    runner.Init();
    BTL_PLAY_SEQ* ctrl = runner.GetSeq();
    ctrl->Init();
    ctrl->seq_id = BPS_CTRL;
    ctrl->act_scene_id = data[0] % 2 ? data[0] >> 1 : 128 + (data[0] >> 4);
    ctrl->bic_com = command;
    ctrl->Rewind();
    for (int frame = 0; frame < 40 && !runner.IsEmpty(); ++frame) runner.Run(scene);
    runner.Exit(scene);
    return 0;
}
