/*
 * Steps the play sequences of a visual command from a fixed pool of slots, where a slot is free
 * exactly when its seq_id is BPS_NONE. Run looks up a handler by that id for each busy slot, then
 * advances a due message and checks whether the turn has to be ended. New sequences take a slot
 * from GetSeq, fill it through Init or Succee and set the id last; freeing goes through Init.
 * Temporary objects live in a second fixed pool with its own used flag and are looked up by name.
 */
#include "battle/playseq/btl_play_seq.hpp"

#include <fmt/format.h>

#include "battle/present/btl_message.hpp"
#include "debug/battle_debug.hpp"
#include "port/debug_defs.hpp"

namespace kx {

// ---- One slot ----

namespace {

// What a freed or rewound slot forgets: its runner state, its object references and its names.
void ClearRunState(BTL_PLAY_SEQ& seq) {
    // Init and Rewind share this, so it must leave alone what Rewind keeps: the id, the actor and
    // the command with its instructions.
    seq.step = seq.cnt = seq.code_step = seq.wait_step = 0;
    seq.btl_dist = 0.0f;
    seq.turn_end = seq.end_base_mot = false;
    seq.stack = seq.read_stack = nullptr;
    seq.pf = {};
    seq.parts = {};
    seq.piece = {};
    seq.chara = {};
    seq.first_mot = true;
    seq.obj_typ = -1;
    for (std::string& text : seq.str) text.clear();
}

}  // namespace

void BTL_PLAY_SEQ::Init() {
    // This assignment alone frees the slot, since IsFree looks at nothing else.
    seq_id = BPS_NONE;
    vis_com_obj.Clear();
    bic_com.Clear();
    mot_info = nullptr;
    bic_code.Clear();
    act_scene_id = -1;
    ClearRunState(*this);
}

void BTL_PLAY_SEQ::Rewind() {
    // The cursor goes back before GetCode, so that the copied instruction is the first one and
    // agrees with the code_step of 0 set below.
    bic_com.ResetCodeCnt();
    bic_code.Copy(bic_com.GetCode());
    // The motion instructions stay with the command they came from.
    ClearRunState(*this);
}

void BTL_PLAY_SEQ::Succee(BTL_PLAY_SEQ* child) const {
    // Without the self check the slot would free itself on the next line.
    if (!child || child == this) return;
    child->seq_id = BPS_NONE;
    child->vis_com_obj.Copy(vis_com_obj);
    child->bic_com.Copy(bic_com);
    child->mot_info = mot_info;
    child->bic_code.Copy(bic_code);
    // The child counts its own steps from 0 but inherits code_step. wait_step, pf, str and the
    // stacks are not handed over; a slot freed through Init already has them cleared.
    child->step = child->cnt = 0;
    child->first_mot = first_mot;
    child->code_step = code_step;
    child->btl_dist = btl_dist;
    child->turn_end = turn_end;
    child->end_base_mot = end_base_mot;
    child->act_scene_id = act_scene_id;
    child->obj_typ = obj_typ;
    child->chara = chara;
    child->parts = parts;
    child->piece = piece;
}

void BTL_PLAY_SEQ::End() {
    // The line is logged before Init, which wipes the code_step and seq_id it prints.
    if (DebugDefs::BATTLE_PLAYSEQ_LOG_OUT)
        BattleDebug::Log(
            fmt::format("BTL_PLAY_SEQ.End() {0}:{1} {2}\n", number, code_step, btl_playseqfunc::GetSeqIdName(seq_id)));
    Init();
}

BIC_CODE BTL_PLAY_SEQ::GetBicCode() {
    bic_code.ResetArgCnt();
    return bic_code;
}

BIC_COMMAND& BTL_PLAY_SEQ::GetBicCommand() {
    // Only the list's cursor moves; code_step keeps its value, so afterwards the two agree only if
    // code_step is 0.
    bic_com.ResetCodeCnt();
    return bic_com;
}

// ---- The runner ----

CBtlPlaySeq::CBtlPlaySeq() {
    // Init does not touch number, so setting it once here lasts for the life of the pool.
    for (size_t i = 0; i < seq_obj_list.size(); ++i) seq_obj_list[i].number = static_cast<int32_t>(i);
    Init();
}

void CBtlPlaySeq::Init() {
    InitSeqAll();
    turn_exit = false;
    // This only forgets the entries. Objects still in the scene have to be deleted first, as Exit
    // does.
    InitTmpObjAll();
    mes_stack = 0;
    scn_id_num = eff_num = tex_num = 0;
    InitFlagAll();
    InitStealDrawInfo();
    watch_exit = false;
    btl_playseqfunc::ClearGlobalMembers();
}

void CBtlPlaySeq::Run(kxCScene& scene) {
    // A handler that starts a sequence in a higher slot gets it stepped in this same pass, while
    // one in a lower slot waits for the next frame: slot 3 filling slot 5 runs now, slot 3 filling
    // slot 2 runs a frame later.
    for (size_t i = 0; i < seq_obj_list.size(); ++i) {
        current_seq_number = static_cast<int32_t>(i);
        BTL_PLAY_SEQ& seq = seq_obj_list[i];
        if (seq.IsFree()) continue;
        if (seq.seq_id < BPS_NONE || seq.seq_id >= BPS_ID_NUM) {  // no handler can have set it; free it all the same
            seq.End();
            continue;
        }
        if (DebugDefs::BATTLE_PLAYSEQ_LOG_OUT)
            BattleDebug::Log(fmt::format("PLAY SEQUENCE LOG <RUN> {0}:{3}: seq_id = {1}:{2}\n", i,
                                         btl_playseqfunc::GetSeqIdName(seq.seq_id), static_cast<int>(seq.seq_id),
                                         seq.code_step));
        // The handler may free or reuse its own slot, so nothing reads seq after this call.
        btl_playseqfunc::btl_play_seq_run[static_cast<size_t>(seq.seq_id)](scene, seq);
    }
    // Coming after the slots, this can advance a message that a handler counted in the same frame.
    MessageLoop();
    WatchExit();
    // The frame in which the turn ends is not counted: if the end comes during the 90th Run,
    // turn_frames stays at 89.
    if (watch_exit && !IsExitTurn()) longest_turn_frames = std::max(longest_turn_frames, ++turn_frames);
}

// Taking a slot does not reserve it. Until the caller sets seq_id, another call returns the same
// slot.
BTL_PLAY_SEQ* CBtlPlaySeq::GetSeq() {
    for (size_t i = 0; i < seq_obj_list.size(); ++i) {
        BTL_PLAY_SEQ& seq = seq_obj_list[i];
        if (!seq.IsFree()) continue;
        seq.number = static_cast<int32_t>(i);
        return &seq;
    }
    BattleDebug::LogError(
        fmt::format("ERROR : CBtlPlaySeq::GetSeq() : シーケンスオブジェクトが不足しています。（最大 : {0}）\n",
                    seq_obj_list.size()));
    return nullptr;
}

bool CBtlPlaySeq::IsExitTurn() const { return turn_exit && SearchSeq(BPS_DEAD) == 0; }

bool CBtlPlaySeq::IsEmpty() const {
    return std::ranges::all_of(seq_obj_list, [](const BTL_PLAY_SEQ& seq) { return seq.IsFree(); });
}

bool CBtlPlaySeq::anyOtherSequenceIsWorking(int number) const {
    for (size_t i = 0; i < seq_obj_list.size(); ++i) {
        // A number outside the pool, such as -1, excludes no slot, so the result is then simply
        // that some slot is busy.
        if (static_cast<int>(i) != number && !seq_obj_list[i].IsFree()) return true;
    }
    return false;
}

int CBtlPlaySeq::SearchSeq(int seq_id) const {
    // Free slots carry BPS_NONE, so without this check they would be counted as matches.
    if (seq_id == BPS_NONE) return 0;
    return static_cast<int>(
        std::ranges::count_if(seq_obj_list, [seq_id](const BTL_PLAY_SEQ& seq) { return seq.seq_id == seq_id; }));
}

int CBtlPlaySeq::SearchSeq(int seq_id, std::span<BTL_PLAY_SEQ*> seq) {
    if (seq_id == BPS_NONE) return 0;
    size_t found = 0;
    for (BTL_PLAY_SEQ& slot : seq_obj_list) {
        // Six matches with room for four give 4; with fewer matches the entries past the returned
        // count are left unwritten.
        if (found >= seq.size()) break;
        if (slot.seq_id == seq_id) seq[found++] = &slot;
    }
    return static_cast<int>(found);
}

void CBtlPlaySeq::DeleteSeq(int seq_id) {
    if (seq_id == BPS_NONE) return;
    for (BTL_PLAY_SEQ& seq : seq_obj_list) {
        if (seq.seq_id == seq_id) seq.Init();
    }
}

void CBtlPlaySeq::DeleteSeqFromActID(int act_scene_id) {
    for (BTL_PLAY_SEQ& seq : seq_obj_list) {
        if (!seq.IsFree() && seq.act_scene_id == act_scene_id) seq.Init();
    }
}

void CBtlPlaySeq::InitSeqAll() {
    for (BTL_PLAY_SEQ& seq : seq_obj_list) seq.Init();
}

void CBtlPlaySeq::Exit(kxCScene& scene) {
    // The objects go first, because deleting them needs the type, scene id and motion slot that
    // Init wipes.
    DeleteTmpObjAll(scene);
    Init();
}

void CBtlPlaySeq::InitFlagAll() {
    // Start calls this for each visual command, so a switch set by one command does not carry over
    // to the next.
    target_index = eff_index = se_id_offset = target_index_impact_add = 0;
    impact_quake_amp = impact_quake_frm = 0;
    dead_through = recover_sword = relife_flag = mot2_skip_flg = impact_rot_flg = cant_combo_flg = false;
    spellmirror_off_flag = mess_skip_flag = impact_quake_flg = target_index_impact_flg = load_motinfo_flg = false;
    // These are on by default. With end_flg off, SetExitTurn returns without doing anything.
    damage_popup_flg = end_flg = camera_flg = shortcut_flg = hit_se_flg = true;
    for (auto& names : impact_eff) names = {};
    for (std::string& name : impact_mot) name.clear();
    impact_eff_delay.fill(0);
    impact_eff_pos.fill(0);
    impact_eff_rot.fill(0);
    gflg.fill(false);
}

void CBtlPlaySeq::InitStealDrawInfo() {
    steal_mode = false;
    steal_tgt_pos.fill({0.0f, 0.0f, 0.0f, 0.0f});
    steal_tgt_rot.fill({0.0f, 0.0f, 0.0f, 0.0f});
}

void CBtlPlaySeq::MessageLoop() {
    if (mes_stack <= 0) return;
    CBtlMessage& messages = kx_battle::BtlMess();
    // The count drops only after this check, so a due message waits while the queue is busy. One
    // goes per call: three due messages need at least three frames.
    if (messages.IsBusy()) return;
    --mes_stack;
    messages.StepNext(1);
}

// ---- Temporary objects: finding them ----

BTL_TMP_OBJ_INFO* CBtlPlaySeq::GetTmpObjInfo() {
    for (BTL_TMP_OBJ_INFO& inf : tmpobj) {
        // The entry is returned still unused; the caller has to set used, or the next call finds
        // it again.
        if (!inf.used) return &inf;
    }
    return nullptr;
}

void CBtlPlaySeq::InitTmpObj(BTL_TMP_OBJ_INFO& inf) {
    inf.path.clear();
    inf.scene_id = -1;
    inf.type = BTL_TMP_OBJ_TYPE::NONE;
    // DeleteTmpObj releases a motion slot for ids from 0 up, so -1 keeps it from doing so for an
    // emptied entry.
    inf.motinfo_id = -1;
    inf.loading = BPS_LOAD_STAT::NONE;
    inf.used = false;
    inf.adr = {};
    inf.size = 0;
    inf.tex_no = -1;
    inf.chr = {};
}

void CBtlPlaySeq::InitTmpObjAll() {
    for (BTL_TMP_OBJ_INFO& inf : tmpobj) InitTmpObj(inf);
}

BTL_TMP_OBJ_INFO* CBtlPlaySeq::SearchTmpObj(std::string_view path) {
    for (BTL_TMP_OBJ_INFO& inf : tmpobj) {
        if (inf.used && inf.path == path) return &inf;
    }
    // A miss is logged as an error each time; the overload that fills a span stays silent.
    BattleDebug::LogError(
        fmt::format("error : CBtlPlaySeq::SearchTmpObj() : BTL_TMP_OBJ_INFO \"{0}\" の取得に失敗\n", path));
    return nullptr;
}

int CBtlPlaySeq::SearchTmpObjID(std::string_view path) {
    const BTL_TMP_OBJ_INFO* inf = SearchTmpObj(path);
    // -1 can also come from an entry that was found but has no scene id yet.
    return inf ? inf->scene_id : -1;
}

int CBtlPlaySeq::SearchTmpObjID(std::string_view path, std::span<int> scn_id) const {
    size_t found = 0;
    for (const BTL_TMP_OBJ_INFO& inf : tmpobj) {
        if (found >= scn_id.size()) break;
        if (inf.used && inf.path == path) scn_id[found++] = inf.scene_id;
    }
    return static_cast<int>(found);
}

bool CBtlPlaySeq::IsLoading() const {
    return std::ranges::any_of(
        tmpobj, [](const BTL_TMP_OBJ_INFO& inf) { return inf.used && inf.loading == BPS_LOAD_STAT::NOWLOAD; });
}

bool CBtlPlaySeq::IsLoadWait() const {
    // Wider than IsLoading: an entry in WAIT counts here but not there.
    return std::ranges::any_of(
        tmpobj, [](const BTL_TMP_OBJ_INFO& inf) { return inf.used && inf.loading != BPS_LOAD_STAT::END; });
}

}  // namespace kx
