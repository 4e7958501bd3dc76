#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/bic_command.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "port/mg_memory.hpp"
#include "port/vu0_vector.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

class kxCScene;
class CCharacter2;
class CMapParts;
class CMapPiece;
class mgCFrame;
class CBtlStreamManager;
struct BTL_MOTION_INFO;

/// What kind of object a temporary object is.
enum class BTL_TMP_OBJ_TYPE : int32_t { NONE = -1, CHARA = 0, MOT = 1, CAM = 2, SE = 3, SKIN = 4, MOTINFO = 5 };
/// How far a temporary object's load has come.
enum class BPS_LOAD_STAT : int32_t { NONE = 0, WAIT = 1, NOWLOAD = 2, END = 3 };

/// One object loaded for the current visual command: an effect or camera character, extra motions, a sound bank, a
/// skin or extra motion instructions.
struct BTL_TMP_OBJ_INFO : CppClass {
    int32_t scene_id = -1;
    /// The name the instruction used; empty when the entry is free.
    std::string path;
    BTL_TMP_OBJ_TYPE type = BTL_TMP_OBJ_TYPE::NONE;
    int16_t tex_no = -1;  // texture block, -1 none
    BPS_LOAD_STAT loading = BPS_LOAD_STAT::NONE;
    bool used = false;
    Link<CCharacter2> chr;
    int32_t motinfo_id = -1;  // slot in the motion instruction manager
    FileBytePtr adr;          // the loaded bytes
    int32_t size = 0;
};

/// One play-sequence slot: the state of one running step. The runner holds 32, made once and reused.
struct BTL_PLAY_SEQ {
    static constexpr int kIprm = 24, kFprm = 4, kVec = 2, kStr = 32, kWork = 8;
    // What `obj_typ` says that `chara`, `parts` or `piece` holds.
    static constexpr int BPS_OBJ_CHARA = 0, BPS_OBJ_MAP_PARTS = 1, BPS_OBJ_MAP_PIECE = 2;

    BTL_PLAY_SEQ_ID seq_id = BPS_NONE;
    int32_t act_scene_id = -1;
    /// The slot's own copy; its target records are shared with the round's table, so impacts write through.
    VIS_COMMAND_OBJ vis_com_obj;
    /// The acting unit's motion instructions; a block of the motion instruction manager, which keeps its blocks for
    /// the whole run. Null for none.
    const BTL_MOTION_INFO* mot_info = nullptr;
    /// The slot's own copy of the instruction list, with its code cursor.
    BIC_COMMAND bic_com;
    bool first_mot = true;  // the command's first motion has not started yet
    int32_t code_step = 0;  // index of the current instruction in `bic_com`
    int32_t wait_step = 0;  // state of a start handler that waits
    float btl_dist = 0.0f;  // extra approach distance of moves
    bool turn_end = false;  // the end of the turn was already requested
    bool end_base_mot = false;
    int32_t shortcut_off = 0;
    /// The current instruction, with its argument cursor.
    BIC_CODE bic_code;
    int32_t step = 0;
    int32_t cnt = 0;
    /// The temporary object a loading step works on: one of the runner's 24. Null for none.
    BTL_TMP_OBJ_INFO* tmpobj_info = nullptr;
    std::array<int16_t, kIprm> iprm{};
    std::array<float, kFprm> fprm{};
    std::array<sceVu0FVECTOR, kVec> vec{};
    std::array<std::string, kStr> str;
    // The runner's two stacks when a loading step uses them; null for none.
    mgCStack* stack = nullptr;
    mgCStack* read_stack = nullptr;
    Link<mgCFrame> pf;
    int32_t obj_typ = -1;
    Link<CCharacter2> chara;
    Link<CMapParts> parts;
    Link<CMapPiece> piece;
    int32_t number = 0;  // the slot's index
    std::array<int32_t, kWork> work{};

    /// Frees the slot. `shortcut_off`, `tmpobj_info`, `number` and the values of `iprm`, `fprm`, `vec` and `work`
    /// stay as they are.
    void Init();
    /// The instruction cursor back on the first instruction, which becomes current; the state cleared as `Init`
    /// does, keeping the id, the actor, the visual command and the instructions.
    void Rewind();
    /// Hands the control state to `child`, whose id becomes `BPS_NONE` for the caller to set. Null does nothing.
    void Succee(BTL_PLAY_SEQ* child) const;
    /// Frees the slot, with the debug line first.
    void End();
    /// A copy of the current instruction, its argument cursor put back on the first argument.
    BIC_CODE GetBicCode();
    /// The instruction list, its cursor put back on the first instruction.
    BIC_COMMAND& GetBicCommand();
    bool IsFree() const { return seq_id == BPS_NONE; }
};

/// Plays one visual command at a time as play sequences in 32 slots, stepped once a frame, with the objects loaded
/// for it and the switches its start handlers set.
class CBtlPlaySeq {
public:
    static constexpr int kFlagCategories = 5;  // impact categories of the impact effect tables

    bool turn_exit = false;
    std::array<BTL_PLAY_SEQ, 32> seq_obj_list;
    int32_t current_seq_number = 0;
    int32_t eff_num = 0;
    int32_t tex_num = 0;
    int32_t scn_id_num = 0;
    std::array<BTL_TMP_OBJ_INFO, 24> tmpobj;
    bool skip_flag = false;
    std::string skipstart_mot;
    float skipstart_step = 0.0f;
    std::string skipend_mot;
    float skipend_step = 0.0f;
    mgCStack read_stack;
    mgCStack copy_stack;
    // The last file a start handler loaded.
    BytePtr adr;
    int32_t size = 0;
    std::string filepath;
    /// Battle messages due to be advanced.
    int32_t mes_stack = 0;
    /// The command's extra sound bank; the error id when none.
    SND_ID snd_id = snd_def::SND_ERROR;
    bool impact_rot_flg = false;
    bool damage_popup_flg = true;
    bool end_flg = true;  // an exit-turn request is honoured
    bool camera_flg = true;
    bool shortcut_flg = true;
    int32_t target_index = 0;  // target of single-target impacts
    bool target_index_impact_flg = false;
    int32_t target_index_impact_add = 0;
    int32_t eff_index = 0;
    bool dead_through = false;  // deaths shown as plain damage
    int32_t se_id_offset = 0;
    bool recover_sword = false;
    bool relife_flag = false;
    bool combo_flag = false;
    bool mot2_skip_flg = false;
    bool cant_combo_flg = false;
    bool hit_se_flg = true;
    bool spellmirror_off_flag = false;
    bool mess_skip_flag = false;  // message advances are not counted
    bool impact_quake_flg = false;
    int32_t impact_quake_amp = 0;
    int32_t impact_quake_frm = 0;
    bool load_motinfo_flg = false;
    std::array<std::array<std::string, 2>, kFlagCategories> impact_eff;
    std::array<std::string, kFlagCategories> impact_mot;
    std::array<int32_t, kFlagCategories> impact_eff_delay{};
    std::array<int32_t, kFlagCategories> impact_eff_pos{};
    std::array<int32_t, kFlagCategories> impact_eff_rot{};
    bool steal_mode = false;
    std::array<sceVu0FVECTOR, 2> steal_tgt_pos{};
    std::array<sceVu0FVECTOR, 2> steal_tgt_rot{};
    std::array<bool, 8> gflg{};
    /// A visual command is being played: its end is forced once nothing runs and nothing will ask for it.
    bool watch_exit = false;
    /// Frames the current visual command has run from its start to the end of its turn, and the most that any took
    /// since the program started (for headless checks; nothing in the battle reads them).
    int32_t turn_frames = 0;
    int32_t longest_turn_frames = 0;
    /// A visual command that a battle played: the actor's unit id, its action, and whether the actor's control sequence
    /// played it or a simple motion did.
    struct PlayedTurn {
        int32_t unit = -1;
        int32_t action = -1;
        bool sequence = false;
    };
    /// Every visual command played since the program started, oldest first (for headless checks, like the two above).
    std::vector<PlayedTurn> played_turns;

    CBtlPlaySeq();

    /// Every slot and temporary object free, the counters and switches back to their defaults.
    void Init();
    /// Prepares for one visual command and runs the battle script's action programme, which starts the actor's
    /// control sequence.
    void Start(kxCScene& scene, VIS_COMMAND_OBJ& vis_com_obj);
    /// Steps every busy slot once, in slot order, then advances one due message.
    void Run(kxCScene& scene);
    /// The first free slot, its `number` set; null (with an error line) when all 32 are busy. The slot is not
    /// cleared: the caller runs `Init` or a parent's `Succee` and sets the id.
    BTL_PLAY_SEQ* GetSeq();
    /// The turn's end was requested and no death sequence still runs.
    bool IsExitTurn() const;
    /// Requests the end of the turn, while `end_flg` is set.
    void SetExitTurn(kxCScene& scene);
    /// No slot is busy.
    bool IsEmpty() const;
    /// A slot other than slot `number` is busy.
    bool anyOtherSequenceIsWorking(int number) const;
    /// The busy slots of that id.
    int SearchSeq(int seq_id) const;
    /// Lists up to `seq.size()` busy slots of that id in slot order; how many it listed.
    int SearchSeq(int seq_id, std::span<BTL_PLAY_SEQ*> seq);
    /// Frees every busy slot of that id, without its end line.
    void DeleteSeq(int seq_id);
    /// Frees every slot of that actor.
    void DeleteSeqFromActID(int act_scene_id);
    void InitSeqAll();
    /// Deletes the temporary objects and resets the runner, at the battle's end.
    void Exit(kxCScene& scene);
    /// The per-command switches to their defaults. `combo_flag` and `skip_flag` are kept.
    void InitFlagAll();
    void InitStealDrawInfo();

    void StartMessage() { mes_stack = 0; }
    /// Counts one due message, unless message advances are being skipped.
    void MesNext() {
        if (!mess_skip_flag) ++mes_stack;
    }
    void ResetMesStack() { mes_stack = 0; }
    /// Advances the battle messages by one due message, once the queue is not busy.
    void MessageLoop();

    /// The first free temporary object, or null.
    BTL_TMP_OBJ_INFO* GetTmpObjInfo();
    void InitTmpObj(BTL_TMP_OBJ_INFO& inf);
    void InitTmpObjAll();
    /// The first used temporary object of that name; null (logged) when none.
    BTL_TMP_OBJ_INFO* SearchTmpObj(std::string_view path);
    /// Its scene id; -1 when none.
    int SearchTmpObjID(std::string_view path);
    /// Writes the scene ids of up to `scn_id.size()` used objects of that name, in entry order; how many.
    int SearchTmpObjID(std::string_view path, std::span<int> scn_id) const;
    /// Some used object is loading.
    bool IsLoading() const;
    /// Some used object has not finished loading.
    bool IsLoadWait() const;
    /// Deletes every temporary object and lays the read and copy stacks over the battle read stack's free space.
    void StartTmpObjInfo(kxCScene& scene);
    /// Ends the turn of an entry that nothing runs for any more and whose battle script has ended, logged: its
    /// instructions had no end, or left the end switched off, or none started.
    void WatchExit();
    /// Deletes what the object made, by its type, and frees the entry. Null does nothing.
    void DeleteTmpObj(kxCScene& scene, BTL_TMP_OBJ_INFO* inf);
    void DeleteTmpObjAll(kxCScene& scene);
    /// Deletes the objects' characters, textures and extra motions, keeping the entries.
    void ClearTmpObjStack(kxCScene& scene);
};

namespace btl_playseq {
inline constexpr int BTL_PLAY_SEQ_NUM = 32;
inline constexpr int BTL_TMP_OBJ_NUM = 24;
inline constexpr int BTL_PLAY_SEQ_TMP_MOTION_INFO_NUM = 4;
inline constexpr int BTL_TMP_OBJ_EFF_TOP_ID = 166;  // first scene slot of effect objects
inline constexpr int BTL_TMP_OBJ_EFF_NUM = 14;
inline constexpr int BTL_CAMERA_OBJECT_ID = 182;
inline constexpr int BTL_TMP_OBJ_EFF_TEXB_TOP_NO = 242;  // first texture block of effect objects
/// Units of 16 bytes that the read and copy stacks share.
inline constexpr int kTmpObjStackUnits = 65536;

inline CBtlPlaySeq& BtlPlaySeq() { return engine::Immortal<CBtlPlaySeq>(); }
}  // namespace btl_playseq

/// The battle's voice streams: four slots of the drama stream player, each bound to the combatant speaking
/// through it. Without the manager every call does nothing and gives the value its line names.
namespace btl_strm {
CBtlStreamManager& GetBtlStreamMan();
/// Once per battle: slots 0 to 2 get the streams of handles 3 to 5, slot 3 none; every slot unbound.
void InitBtlStream();
/// Once a frame: closes the stopped voices that close by themselves, and unbinds their slots.
void StepBtlStream();
/// Opens the file on the first idle slot and binds it to the scene id, kept until played; the slot or -1.
int OpenBtlStream(int scene_id, std::string_view file_name);
/// Starts the voice bound to the scene id after `delay` frames (below 1: at once); it closes once it stops.
void PlayBtlStream(int scene_id, int delay);
/// Opens and starts the file on an idle slot bound to the scene id; closes once it stops.
void PlayBtlStream(int scene_id, std::string_view file_name, int delay);
void SyncBtlStream();
/// The status of the voice bound to the scene id (a `STRM_STAT`); -2 when none is bound.
int CheckStatusBtlStream(int scene_id);
/// Closes every slot's stream; every slot closes by itself again.
void CloseBtlStream();
void DeleteBtlStream();
/// No slot's stream is busy, playing, stopped or being deleted. True without the manager.
bool IsEnableDeleteBtlStream();
/// Some slot has a stream. True without the manager.
bool IsUsedBtlStrm();
/// Closes the game's stream of that handle (the event battle's own voice).
void CloseVoiceStream(int handle);
/// Every sound offset of the sequences back to none.
void ResetSoundOffsets();
}  // namespace btl_strm

}  // namespace kx
