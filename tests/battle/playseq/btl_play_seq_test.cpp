/*
 * Tests the sequence runner and its data without the battle fixture: reading arguments, running a
 * control sequence, the handler tables, and the pools of slots and temporary objects. Raw
 * arguments go into a BIC_CODE, codes into a BIC_COMMAND, and StartControl places that command in
 * a slot for Run to work through. Tests that need a runner make their own, but the preload statics
 * and the BattleDebug error list are shared, so errors are emptied before they are counted.
 */
#include "battle/playseq/btl_play_seq.hpp"

#include <cstring>

#include "app/scene/kx_scene.hpp"
#include "debug/battle_debug.hpp"

namespace kx {
namespace {

using namespace btl_playseqfunc;

// Builds one raw argument, where type 0 is a whole number, 1 a float and 2 a text. With no bytes,
// dat is left unset, which stands for an argument without data.
BIC_ARG Arg(uint8_t type, std::vector<uint8_t> bytes) {
    BIC_ARG arg;
    arg.type = type;
    arg.loaded = true;
    // The length has to be taken before the bytes are moved into dat on the next line.
    arg.offset = static_cast<int16_t>(bytes.size() + 4);
    if (!bytes.empty()) arg.dat = BytePtr(ByteArray(std::move(bytes)));
    return arg;
}
BIC_ARG IntArg(int32_t value) {
    std::vector<uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return Arg(0, bytes);
}
BIC_ARG FloatArg(float value) {
    std::vector<uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return Arg(1, bytes);
}
// Leaving out the zero byte gives a text that only the argument's own length can end.
BIC_ARG StringArg(std::string_view text, bool terminated = true) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    if (terminated) bytes.push_back(0);
    return Arg(2, bytes);
}

BIC_CODE Code(int32_t id, std::vector<BIC_ARG> args = {}) {
    BIC_CODE code;
    code.code = id;
    // The count is read before the arguments are moved away, otherwise it would be 0.
    code.arg_num = static_cast<int16_t>(args.size());
    code.arg = std::move(args);
    return code;
}

BIC_COMMAND Command(std::vector<BIC_CODE> codes) {
    BIC_COMMAND command;
    command.id = 75;
    command.code = std::move(codes);
    // The count comes from the command's own list, since `codes` has already been moved from.
    command.code_num = static_cast<int16_t>(command.code.size());
    return command;
}

// A control sequence of the runner over `command`, as the control start leaves it.
BTL_PLAY_SEQ& StartControl(CBtlPlaySeq& runner, BIC_COMMAND command, int actor = 1) {
    // GetSeq only finds a free slot; setting seq_id is what makes it busy. Rewind comes last
    // because it loads the first instruction from the command, which must be in place by then.
    BTL_PLAY_SEQ* seq = runner.GetSeq();
    seq->Init();
    seq->seq_id = BPS_CTRL;
    seq->act_scene_id = actor;
    seq->bic_com = std::move(command);
    seq->Rewind();
    return *seq;
}

TEST(PlaySeqArguments, SortsByTypeInOrderAndReadsWithinEachArgumentsBytes) {
    const ST_ARG st =
        ReadStArg(Code(BPS_MOVE, {IntArg(3), StringArg("CHR_ACT"), FloatArg(0.5f), IntArg(-7), Arg(7, {1, 2, 3, 4})}));
    // The argument of type 7 is counted here but lands in no list: 5 arguments give 2 whole
    // numbers, 1 float and 1 text.
    EXPECT_EQ(st.arg_num, 5);
    EXPECT_EQ(st.inum, 2);
    EXPECT_EQ(st.fnum, 1);
    EXPECT_EQ(st.snum, 1);
    EXPECT_EQ(st.iprm[0], 3);
    EXPECT_EQ(st.iprm[1], -7);
    EXPECT_FLOAT_EQ(st.fprm[0], 0.5f);
    EXPECT_EQ(st.sprm[0], "CHR_ACT");

    // Cut-short values read as 0, a text without its zero byte to the end of its bytes, no bytes as nothing.
    const ST_ARG short_args =
        ReadStArg(Code(BPS_MOVE, {Arg(0, {1, 2}), Arg(1, {}), StringArg("fire", false), Arg(2, {})}));
    // Two bytes are too few for a whole number, so the value is 0 and not built from the part that
    // is there.
    EXPECT_EQ(short_args.iprm[0], 0);
    EXPECT_FLOAT_EQ(short_args.fprm[0], 0.0f);
    EXPECT_EQ(short_args.sprm[0], "fire");
    EXPECT_EQ(short_args.sprm[1], "");
    EXPECT_EQ(short_args.snum, 2);
}

TEST(PlaySeqArguments, MoreThanEightOfOneTypeAreDropped) {
    std::vector<BIC_ARG> args;
    for (int i = 0; i < 10; ++i) args.push_back(IntArg(i));
    args.push_back(FloatArg(2.0f));
    const ST_ARG st = ReadStArg(Code(BPS_MOVE, std::move(args)));
    // The total still counts all 11 arguments, so it must not be used as a limit for reading iprm;
    // inum is the one that stops at 8. The surplus numbers do not push out the float behind them.
    EXPECT_EQ(st.arg_num, 11);
    EXPECT_EQ(st.inum, 8);
    EXPECT_EQ(st.iprm[7], 7);
    EXPECT_EQ(st.fnum, 1);
}

TEST(PlaySeqControl, ARunOfInstructionsThatGoOnEndsInOneFrameAndPassesOverUnknownCodes) {
    kxCScene scene;
    CBtlPlaySeq runner;
    // BPS_NONE and BPS_CTRL do nothing and go on; codes outside the tables are passed over.
    StartControl(runner, Command({Code(BPS_CTRL), Code(179), Code(-1), Code(100000), Code(BPS_NONE)}));
    ASSERT_FALSE(runner.IsEmpty());
    // There is no end instruction in the list, so running out of codes is enough to free the slot,
    // and a single Run gets through all five.
    runner.Run(scene);
    EXPECT_TRUE(runner.IsEmpty());
}

TEST(PlaySeqControl, AnEmptyInstructionListEndsTheSequence) {
    kxCScene scene;
    CBtlPlaySeq runner;
    // With no codes there is nothing for Rewind to load, and the sequence must still end instead
    // of staying busy.
    StartControl(runner, Command({}));
    runner.Run(scene);
    EXPECT_TRUE(runner.IsEmpty());
}

TEST(PlaySeqPreload, OnlyTheListedActionsPreload) {
    Statics& s = statics();
    // The statics outlive this test. The last row, -1, leaves both flags off, so preloading does
    // not carry over to whatever runs next in the same process.
    for (const auto [action, preload] :
         std::vector<std::pair<int, bool>>{{132, true}, {109, true}, {75, false}, {-1, false}}) {
        SetPreloadMode(static_cast<action_list::ACTION_LIST_E>(action));
        EXPECT_EQ(s.bUsePreload, preload) << action;
        EXPECT_EQ(s.bPreload, preload) << action;
    }
}

TEST(PlaySeqTables, PreloadPassesOverAllButTheLoadsAndThePostloadSkipsThePreloadedOnes) {
    // In the preload table an ordinary step such as a motion is replaced by the function that does
    // nothing, but the control step keeps its handler.
    EXPECT_EQ(btl_preload_seq_start[BPS_MOTION], &BPS_NONE_FUNC);
    EXPECT_EQ(btl_preload_seq_start[BPS_CTRL], &BPS_CTRL_FUNC);
    EXPECT_EQ(btl_play_seq_start[BPS_CTRL], &BPS_CTRL_FUNC);
    EXPECT_EQ(btl_play_seq_run[BPS_CTRL], &BPS_CTRL_RUN);
    for (const int id : {BPS_LOAD_EFFECT, BPS_LOAD_EXT_MOT, BPS_LOAD_WEAPON_EXT_MOT})
        EXPECT_EQ(btl_postload_seq_start[static_cast<size_t>(id)], &BPS_NONE_FUNC) << id;
    // Apart from those three loads the tables must agree entry by entry, so a handler changed in
    // only one of them fails here with its id.
    for (int id = 0; id < BPS_ID_NUM; ++id) {
        if (id == BPS_LOAD_EFFECT || id == BPS_LOAD_EXT_MOT || id == BPS_LOAD_WEAPON_EXT_MOT) continue;
        EXPECT_EQ(btl_postload_seq_start[static_cast<size_t>(id)], btl_play_seq_start[static_cast<size_t>(id)]) << id;
    }
    EXPECT_EQ(GetSeqIdName(BPS_DAMMY), "BPS_DAMMY");
    // The returned name can differ from the enumerator's spelling, so it should not be assumed to
    // match the code.
    EXPECT_EQ(GetSeqIdName(BPS_GEL_COMBINE), "BPS_JELM_COMBINE");
    EXPECT_EQ(GetSeqIdName(179), "?");
}

TEST(PlaySeqSlots, TheThirtyThirdSlotIsRefusedWithTheErrorLine) {
    CBtlPlaySeq runner;
    BattleDebug::TakeErrors();
    for (int i = 0; i < 32; ++i) {
        BTL_PLAY_SEQ* seq = runner.GetSeq();
        ASSERT_NE(seq, nullptr);
        EXPECT_EQ(seq->number, i);
        seq->Init();
        // Setting the id claims the slot, so the next GetSeq returns the following one. Even slots
        // become moves and odd ones deaths, 16 of each.
        seq->seq_id = i % 2 ? BPS_DEAD : BPS_MOVE;
    }
    EXPECT_EQ(runner.GetSeq(), nullptr);
    const std::vector<std::string> errors = BattleDebug::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("（最大 : 32）"), std::string::npos);

    EXPECT_EQ(runner.SearchSeq(BPS_DEAD), 16);
    std::array<BTL_PLAY_SEQ*, 3> found{};
    // The result is limited by the room given: 16 sequences match, but three places return 3. The
    // odd slots 1, 3 and 5 come first, so the third is number 5.
    EXPECT_EQ(runner.SearchSeq(BPS_DEAD, found), 3);
    EXPECT_EQ(found[2]->number, 5);
    EXPECT_TRUE(runner.anyOtherSequenceIsWorking(0));

    runner.DeleteSeq(BPS_MOVE);
    EXPECT_EQ(runner.SearchSeq(BPS_MOVE), 0);
    // The lowest free slot is handed out first, and that is 0 again once the moves are gone.
    EXPECT_EQ(runner.GetSeq()->number, 0);
    runner.DeleteSeq(BPS_DEAD);
    EXPECT_TRUE(runner.IsEmpty());
    EXPECT_FALSE(runner.anyOtherSequenceIsWorking(0));
}

TEST(PlaySeqSlots, InitKeepsTheNumericParametersAndSucceeHandsOverTheControlState) {
    CBtlPlaySeq runner;
    BTL_PLAY_SEQ& ctrl = StartControl(runner, Command({Code(BPS_MOVE), Code(BPS_END)}), 2);
    // Moves the control sequence to its second instruction by hand. The command's position,
    // bic_code and code_step have to be changed together to stay in agreement.
    ctrl.bic_com.NextCode();
    ctrl.bic_code = ctrl.bic_com.GetCode();
    ctrl.code_step = 1;
    ctrl.btl_dist = 3.0f;
    ctrl.first_mot = false;
    ctrl.step = 5;
    ctrl.str[0] = "walk";

    BTL_PLAY_SEQ* child = runner.GetSeq();
    // These are leftovers from an earlier use of the slot. Init clears the text but keeps iprm and
    // work, so a handler that takes a slot must set every number it later reads.
    child->iprm[0] = 9;
    child->work[1] = 4;
    child->str[1] = "left over";
    child->Init();
    EXPECT_EQ(child->iprm[0], 9);
    EXPECT_EQ(child->work[1], 4);
    EXPECT_EQ(child->str[1], "");
    EXPECT_EQ(child->act_scene_id, -1);
    EXPECT_TRUE(child->first_mot);

    // The actor, the command with its position, the distance and first_mot are handed over, but
    // not the id or the step. The child therefore stays BPS_NONE, and whoever starts it must give
    // it an id.
    ctrl.Succee(child);
    EXPECT_EQ(child->seq_id, BPS_NONE);
    EXPECT_EQ(child->act_scene_id, 2);
    EXPECT_EQ(child->code_step, 1);
    EXPECT_EQ(child->bic_code.code, BPS_END);
    EXPECT_FLOAT_EQ(child->btl_dist, 3.0f);
    EXPECT_FALSE(child->first_mot);
    EXPECT_EQ(child->step, 0);
    EXPECT_EQ(child->bic_com.code_num, 2);

    // Rewind returns to the first instruction, clears the strings and sets first_mot again, while
    // the slot stays a control sequence.
    ctrl.Rewind();
    EXPECT_EQ(ctrl.seq_id, BPS_CTRL);
    EXPECT_EQ(ctrl.code_step, 0);
    EXPECT_EQ(ctrl.bic_code.code, BPS_MOVE);
    EXPECT_EQ(ctrl.str[0], "");
    EXPECT_TRUE(ctrl.first_mot);
}

TEST(PlaySeqTurn, ExitWaitsForDeathSequencesAndMessagesAreCountedUnlessSkipped) {
    CBtlPlaySeq runner;
    EXPECT_FALSE(runner.IsExitTurn());
    runner.turn_exit = true;
    EXPECT_TRUE(runner.IsExitTurn());
    BTL_PLAY_SEQ* dead = runner.GetSeq();
    dead->Init();
    dead->seq_id = BPS_DEAD;
    // turn_exit is still set, but a death sequence in any state of progress holds the turn open.
    EXPECT_FALSE(runner.IsExitTurn());

    runner.MesNext();
    runner.mess_skip_flag = true;
    runner.MesNext();
    // Two calls were made and only the first counted, because the skip flag was set before the
    // second.
    EXPECT_EQ(runner.mes_stack, 1);
    runner.ResetMesStack();
    EXPECT_EQ(runner.mes_stack, 0);
}

TEST(PlaySeqTmpObj, NamesAreFoundAmongUsedEntriesOnly) {
    CBtlPlaySeq runner;
    BattleDebug::TakeErrors();
    // A name that is not found gives -1 and also reports an error, so a search is not a silent
    // test for presence.
    EXPECT_EQ(runner.SearchTmpObjID("fire"), -1);
    EXPECT_EQ(BattleDebug::TakeErrors().size(), 1u);
    for (const int scene_id : {166, 167, 168}) {
        BTL_TMP_OBJ_INFO* inf = runner.GetTmpObjInfo();
        inf->used = true;
        // Entries 166 and 168 share the name "fire" and 167 is "ice". Only 168 is still loading.
        inf->path = scene_id == 167 ? "ice" : "fire";
        inf->scene_id = scene_id;
        inf->loading = scene_id == 168 ? BPS_LOAD_STAT::NOWLOAD : BPS_LOAD_STAT::END;
    }
    std::array<int, 24> ids{};
    EXPECT_EQ(runner.SearchTmpObjID("fire", ids), 2);
    // The search goes by name alone, so it also returns 168, whose load is not finished.
    EXPECT_EQ(ids[1], 168);
    EXPECT_EQ(runner.SearchTmpObjID("ice"), 167);
    EXPECT_TRUE(runner.IsLoading());
    EXPECT_TRUE(runner.IsLoadWait());
    // An entry that is waiting no longer counts as loading but still keeps IsLoadWait true, so
    // only the latter tells that everything is done.
    runner.tmpobj[2].loading = BPS_LOAD_STAT::WAIT;
    EXPECT_FALSE(runner.IsLoading());
    EXPECT_TRUE(runner.IsLoadWait());
    runner.InitTmpObjAll();
    EXPECT_FALSE(runner.IsLoadWait());
    EXPECT_EQ(runner.GetTmpObjInfo(), &runner.tmpobj[0]);
}

TEST(PlaySeqFlags, InitFlagAllKeepsTheComboAndSkipSwitches) {
    CBtlPlaySeq runner;
    runner.combo_flag = runner.skip_flag = true;
    // The values are set against their defaults. end_flg is lowered here because its reset value
    // is true, unlike the other flags checked.
    runner.end_flg = false;
    runner.target_index = 3;
    // Class 4 and flag 7 are the last entries of their tables, so a reset loop that stopped one
    // short would be noticed.
    runner.impact_eff[4][1] = "spark";
    runner.gflg[7] = true;
    runner.InitFlagAll();
    EXPECT_TRUE(runner.combo_flag);
    EXPECT_TRUE(runner.skip_flag);
    EXPECT_TRUE(runner.end_flg);
    EXPECT_EQ(runner.target_index, 0);
    EXPECT_EQ(runner.impact_eff[4][1], "");
    EXPECT_FALSE(runner.gflg[7]);
}

}  // namespace
}  // namespace kx
