#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/present/btl_mesmake_info.hpp"
#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "sound/se/snd_def.hpp"
#include "text/text_ops.hpp"

namespace kx {

class CMessage;
class CBtlResultList;
struct BTL_ACTION_TARGETINFO;
struct BTL_CHARA_INFO;
struct LVUP_INFO;
struct VIS_COMMAND_OBJ;

enum class BTLMES_MODE : int32_t { BTL = 0, NORMAL = 1 };
enum class BTLMES_WIN : int32_t { NONE = -1, NOWIN = 0, WINMODE = 1, WINMODE_EXT_00 = 2 };
/// How a shown text waits before the next: `AUTO` and `CNT` a number of frames, `KEY` a tap, `WAIT` for the caller.
enum class BTLMES_WAIT : int32_t {
    AUTO = 0,
    CNT = 1,
    KEY = 2,
    WAIT = 3,
    KEY_NEXTBPMENU = 4,
    KEY_NEXTMONS = 5,
    KEY_NEXTMONS_YESNO = 6,
};
enum class BTLMES_END : int32_t { LOOP = 0, OUTPUT = 1, BPMENU = 2, MOSJOIN = 3, MOSJOIN_YESNO = 4 };

/// The battle's narration: texts queued under the ids of the visual commands that they belong to, then shown one
/// after another in the battle's message windows while the round plays. Field commands use it too, in the mode
/// `NORMAL`. The one queue is `kx_battle::BtlMess()`.
class CBtlMessage : public CppClass {
public:
    static constexpr int MESLIST_NUM = 196;
    static constexpr int BTLMESS_MES_NUM = 2;
    static constexpr int MESLIST_BROTHER_NUM = 1;
    static constexpr int MESMAKESTR_WORK_MAX = 1024;
    static constexpr int16_t MSGWIN_DEFAULT_X = 20;
    /// The lower message window's place, 0.7166 of 960.
    static constexpr int16_t MSGWIN_DEFAULT_Y = 687;
    static constexpr int kModeChanges = 4;

    /// Where in an action a text stands.
    enum class MESTYPE : int32_t {
        NORMAL = 0,
        BEFORE_ACTION = 1,
        ACTION = 2,
        BEFORE_EFFECT = 3,
        EFFECT = 4,
        AFTER_EFFECT = 5,
        AFTER_ACTION = 6,
    };
    enum class MESPLAY : int32_t { NOT = 0, NOW = 1, END = 2, STAY = 3 };
    /// The sound cue of a text, played when it is shown.
    enum class BTLMES_SNDCTRL : int32_t {
        NONE = 0,
        LVUP = 1,
        BGMPLAY = 2,
        BGMFADEOUT = 3,
        BGMFADEIN = 4,
        OPEN_TREASURE_BOX = 5,
        SPELL = 6,
        MEND = 7,
        WHITLE = 8,
    };

    using BTL_MESMAKE_ARGINFO = kx::BTL_MESMAKE_ARGINFO;
    using BTL_MESMAKE_INFO = kx::BTL_MESMAKE_INFO;
    using CBTLMES_NAMEINFO = kx::CBTLMES_NAMEINFO;
    using CBTLMESS_EXTRACT_NAMEINFO = kx::CBTLMESS_EXTRACT_NAMEINFO;

    /// One queued text.
    struct MESLIST : CppClass {
        /// The visual command's id; -1 cleared; 0 the appearance, 10000 the end of a battle, 11000 and 11001 recipes.
        int32_t unique_id = -1;
        int32_t sub_unique_id = -1;  // the target's, 0 none
        int8_t mes_cls_no = 0;       // the window
        BTLMES_SNDCTRL snd_id = BTLMES_SNDCTRL::NONE;
        BTLMES_WAIT wait_cord = BTLMES_WAIT::CNT;
        int32_t wait_cnt = 0;
        int16_t value = 0;
        /// None: the entry is free. An empty text is a blank page.
        MaybeText message;
        MESTYPE mestype = MESTYPE::NORMAL;
        /// Goes on by itself, without a tap and without the page-feed mark.
        bool auto_scroll = false;
        int8_t message_id_type = 0;
        uint16_t message_id_no = 0;
        LVUP_INFO* p_lvup = nullptr;
        LVUP_INFO* p_lvup_point = nullptr;
        std::array<MESLIST*, MESLIST_BROTHER_NUM> brother{};
        MESLIST* next = nullptr;
        int32_t mes_no = 0;

        bool IsFree() const { return !message.has_value(); }
    };

    /// A window-mode change that happens when its entry is shown.
    struct MODE_CHNG_STR {
        MESLIST* ptr = nullptr;
        BTLMES_WIN mode = BTLMES_WIN::NONE;
    };

    /// One row of the status-recovery texts: it applies when the bits ANDed with the mask equal `off_status`.
    struct STATUS_REV {
        int64_t mask_status = 0;
        int64_t off_status = 0;
        int32_t message_id = 0;
        STATUS_REV(int64_t mask, int64_t off, int32_t id) : mask_status(mask), off_status(off), message_id(id) {}
    };

    CBtlMessage();
    ~CBtlMessage();
    CBtlMessage(const CBtlMessage&) = delete;
    CBtlMessage& operator=(const CBtlMessage&) = delete;

    // Life.
    void GenerateInit();
    /// Makes the windows and the entries of the battle's queue the first time; later calls reset them.
    static void AllocWork();
    void AllocWorkOf();
    void ReleaseWork();
    void Initialize(int mode = 0);
    void SetUseMode(BTLMES_MODE mode) { m_use_mode = mode; }
    BTLMES_MODE GetUseMode() const { return m_use_mode; }
    void SetBtlSndID(SND_ID id) { btl_sndid = id; }
    /// A table that does not read is reported under the file's path, and the windows show nothing.
    void SetMessFile(const FileBytePtr& file, int size);
    void RoundInit();
    void MakeEnd();
    /// Refuses, unforced, while a text is still showing.
    bool RoundEnd(bool force);
    bool ResetOption();

    // Building.
    /// Queues `text` under `unique_id`, or appends it to `append` (then nothing is queued and the result is null).
    /// Null when no entry is free or the text is none.
    MESLIST* add_meslist(VIS_COMMAND_OBJ* visobj, int unique_id, int sub_unique_id, int mes_no, BTLMES_WAIT wait,
                         const MaybeText& text, MESTYPE type, int wait_cnt, MESLIST* append = nullptr);
    void add_meslist(MESLIST* entry, MESLIST* insert);
    void set_mestype(MESLIST* entry, MESTYPE type, bool set_wait);
    MESLIST* search_meslist();
    MESLIST* search_space_meslist();
    void init_meslist();
    void ChangeWindowMode(BTLMES_WIN mode, MESLIST* entry);
    void InitChangeWinMode();
    std::u16string get_strwork() const { return {}; }
    const MaybeText& copy_string(const MaybeText& text) const { return text; }
    void MakeMsgDirect(std::u16string_view text, int window, bool flag);
    BTL_MESMAKE_INFO& MesMakeInfo() { return m_mesmake_info; }
    void SetEnemyAppearMsg(bool on) { enemy_appear_msg = on; }
    void SetPlayState(MESPLAY state) { m_play_state = state; }

    // The end of a battle. The victory gives the experience, the level-ups and the won items; the vigour message
    // follows every defeat, victory and escape (`defeat` set for a defeat). The arena's own messages answer 0.
    int MakeMsgVictory(CBtlResultList& result);
    void MakeMsgGengki(CBtlResultList& result, bool defeat, MESLIST* parent);
    int MakeMsgLose_BattleLoad();
    int MakeMsgLose_BattleLoad_InMyParty();
    int MakeMsgVictory_BattleLoad();
    int MakeMsgVictory_BattleLoad_InMyParty();
    int MakeMsgHikiwake_BattleLoad();

    // The narration of a visual command's action and of the notices around it. Each queues its texts under the
    // argument record's entry and id; the shared build record is `MesMakeInfo()`.
    void MakeActionMsg(BTL_MESMAKE_ARGINFO& arg);
    void MakeSpecialActionMsg(BTL_MESMAKE_ARGINFO& arg);
    void make_blank_msg(BTL_MESMAKE_ARGINFO& arg);
    void make_beginaction_state(BTL_MESMAKE_ARGINFO& arg);
    void make_befor_effect_msg(BTL_MESMAKE_ARGINFO& arg);
    void make_action_disable(BTL_MESMAKE_ARGINFO& arg, int end_status, BTL_CHARA_INFO* end_status_supplier);
    void make_action_exeerr(BTL_MESMAKE_ARGINFO& arg, int err);
    void make_threaten_msg(BTL_MESMAKE_ARGINFO& arg, int err);
    void make_action_status_recover(BTL_MESMAKE_ARGINFO& arg, int call, int64_t status_bit);
    void make_drop_item_msg(BTL_MESMAKE_ARGINFO& arg, int take_item_id, BTL_CHARA_INFO* take_item_actor,
                            BTL_CHARA_INFO* take_item_target, bool take_item_in_hukuro);
    void make_break_item_msg(BTL_MESMAKE_ARGINFO& arg, int break_item_id);
    void make_happen_nothing(BTL_MESMAKE_ARGINFO& arg, int mode);
    void make_tension_down(BTL_MESMAKE_ARGINFO& arg, int mode);
    void make_self_recover_hp(BTL_MESMAKE_ARGINFO& arg, BTL_ACTION_TARGETINFO* pVisTarget);
    void make_self_recover_mp(BTL_MESMAKE_ARGINFO& arg, BTL_ACTION_TARGETINFO* pVisTarget);
    void make_kairyu_event(BTL_MESMAKE_ARGINFO& arg);
    void make_malgrim_event_kenja_fail(BTL_MESMAKE_ARGINFO& arg);
    void make_malgrim_event_kenja_success(BTL_MESMAKE_ARGINFO& arg);
    // The texts that open and close a battle.
    /// The monsters come forth and, by `first_attack` (0 none, 1 the party, 2 the monsters), who strikes first.
    int MakeMsgAppear(int first_attack, bool boss_battle);
    int MakeMsgSpecialAppear(int monster_group_id);
    int MakeMsgLose();
    /// An escape is not told.
    int MakeMsgEscape() { return 1; }
    /// Appends the note of a recipe and its hint; false when no entry is free.
    bool AddRecipeMessage(int recipe_no);
    /// Inserts one line per grown action after `after`; the last line inserted, or null.
    MESLIST* MakeMsgPowerupSkill(int member, std::span<const int> action_ids, int count, MESLIST* after, int unique_id);

    /// What the last line of a damage narration told; only `damage` lets a defeat line join it.
    enum class current_msg_is : int32_t { none = 0, damage, sokushi, miss, mikawashi, spellmirror, kaishin };
    /// The results of a damaging action for every target of its list.
    void make_action_faction_damage(BTL_MESMAKE_ARGINFO& arg);
    /// The miss lines of one target; false when the barrier text is missing.
    bool make_action_faction_damage_INTERNAL_MAKE_DAMAE_MISS_MESSAGE(BTL_MESMAKE_ARGINFO& arg,
                                                                     BTL_ACTION_TARGETINFO& target, int action_id,
                                                                     int base_id, bool is_dark_barrier, bool is_field,
                                                                     current_msg_is& last, bool& changed,
                                                                     bool& already_miss_msg);
    /// The results of an action that deals no damage, for every target of its list.
    void make_action_faction_not_damage(BTL_MESMAKE_ARGINFO& arg);
    /// The two-step lookup: a message-only action's own text, else the base action's with the effect.
    static MaybeText LookUp(int action_id, int base_id, int scene, int special, int effect, int sub_effect, bool field,
                            int progress);
    /// Whether the text takes more than two lines of the window.
    bool CheckMessageGyou(const std::u16string& text);

    // Playback.
    void StepNext(int step = 0);
    BTLMES_END CheckEnd();
    bool CheckEnd(int unique_id);
    bool CheckAllEnd();
    bool IsBusy() const;
    void Step();
    void Draw();
    void KeyInput();
    /// Closes the narration that the round left on the message window, when its last text asked to close at the end:
    /// the command turn reads no tap on it, and one would hold the window's lock until the next round spoke.
    void CloseLeftWindow();
    void KeyInput(bool pressed) {
        if (pressed) key_input = true;
    }
    bool IsKeyInput() const { return key_input; }
    void SetBattleWait() { battle_wait = 1; }
    void OkuriCursorSwitch(bool on, int window);
    void OkuriCursorSwitch(bool on);
    int GetNowUniqueMessID() const { return list_now ? list_now->unique_id : 0; }
    MESLIST* GetMesListNow() const { return list_now; }
    MESPLAY GetPlayState() const { return m_play_state; }
    int GetMesListValue() const { return list_now ? list_now->value : 0; }
    int GetMesState(int window) const;
    bool IsLastMessage() const { return list_now && !list_now->next; }
    bool IsUsing() const { return m_flag; }
    void SetDrawFlag(bool on) { m_flag = on; }
    bool ApplyEnforcePosition() const { return m_applyEnforcePosition; }
    void ApplyEnforcePosition(bool on) { m_applyEnforcePosition = on; }
    void BeginClip() { clip_flag = true; }
    void EndClip() { clip_flag = false; }
    bool IsClip() const { return clip_flag; }
    void ReserveRegulation();
    void SetRegulation(int unique_id, bool predecessor);
    void ResetRegulation();
    void StepMesKinshiOff() {
        mes_step_kinshi_flag = false;
        mes_step_list = nullptr;
    }
    void SetWinNoneActive(bool) {}
    void DebugPrint() const {}

    /// The window engines, 0 and 1; null before `AllocWork`.
    CMessage* Window(int window) const;
    /// The engine that measures how many lines a text takes.
    CMessage& MeasuringMessage() { return *tmpCMes; }
    std::span<const MESLIST> Entries() const { return meslist; }
    BTLMES_WIN GetNowWindowMode() const { return m_now_window_mode; }

private:
    void ClearEntry(MESLIST& entry);
    void SetUpWindows();
    void SetUpMode(BTLMES_WIN mode);
    void ShowEntry(bool new_mode_page);
    void PlayCue(const MESLIST& entry);
    void PlayPageFeed(const MESLIST& entry) const;
    MESLIST* Queue(const BTL_MESMAKE_ARGINFO& arg, const MaybeText& text, BTLMES_WAIT wait,
                   MESTYPE type = MESTYPE::NORMAL, int count = 0, int sub_unique_id = 0);
    void QueueActionLines(const BTL_MESMAKE_ARGINFO& arg, int scene, int special, BTLMES_WAIT wait, bool cue);
    void QueueEventLine(const BTL_MESMAKE_ARGINFO& arg, int text_id, int count);
    void ResetForOpening();
    MESLIST* QueueClosing(const MaybeText& text);
    void SetArenaTeam();
    void SelfRecover(BTL_MESMAKE_ARGINFO& arg, BTL_ACTION_TARGETINFO* target, int text_id);

    bool m_flag = false;
    bool clip_flag = false;
    bool enemy_appear_msg = false;
    BTLMES_MODE m_use_mode = BTLMES_MODE::BTL;
    float m_default_mes_speed = 0.0f;
    std::array<std::unique_ptr<CMessage>, BTLMESS_MES_NUM> m_mes;
    std::vector<std::u16string> m_work_string;
    BTL_MESMAKE_INFO m_mesmake_info;
    bool key_input = false;
    int8_t battle_wait = 0;
    int16_t snd_cnt = 0;
    SND_ID btl_sndid = snd_def::SND_ERROR;
    bool mes_step_kinshi_flag = false;
    MESLIST* mes_step_list = nullptr;
    std::array<MESLIST, MESLIST_NUM> meslist{};
    bool allocated = false;
    MESLIST* list_now = nullptr;
    MESLIST* list_top = nullptr;
    bool regulation = false;
    bool reserve_regulation = false;
    int32_t regulation_unique_id = -1;
    MESPLAY m_play_state = MESPLAY::NOT;
    BTLMES_WIN m_now_window_mode = BTLMES_WIN::NONE;
    int32_t chng_mode_cnt = 0;
    std::array<MODE_CHNG_STR, kModeChanges> chng_mode_info{};
    std::unique_ptr<CMessage> tmpCMes;
    bool m_applyEnforcePosition = false;
};

namespace kx_battle {
/// The battle's narration queue.
CBtlMessage& BtlMess();
}  // namespace kx_battle

}  // namespace kx
