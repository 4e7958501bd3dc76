/*
 * Builds a linked queue of battle texts in a fixed pool, then plays it through two message
 * windows. A round runs RoundInit, add_meslist for each text, MakeEnd to rewind, then StepNext to
 * show an entry while Step, KeyInput and CheckEnd decide when it is done. list_now has two roles:
 * the tail while texts are queued, the entry on show during playback, so the two phases must not
 * be mixed without a rewind. key_input carries a tap from KeyInput to CheckEnd, which uses it up.
 * A regulation can halt playback at the end of one id's texts.
 */
#include "battle/present/btl_message.hpp"
#include "engine/core/trace.hpp"

#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/mloop.hpp"
#include "app/mloop_sub.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_mess.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "text/message_defs.hpp"
#include "text/table/message_manager.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {

namespace {

using MESLIST = CBtlMessage::MESLIST;
using MESTYPE = CBtlMessage::MESTYPE;
using MESPLAY = CBtlMessage::MESPLAY;

// The level-up fanfare holds the next text for this many checks, one a frame, whatever the frame rate.
constexpr int kLevelUpHold = 154;
// Compared after the count goes up, so the page-feed mark and the music come back on the 153rd
// check, while taps are still being dropped.
constexpr int kLevelUpMarkAt = 153;
// Compared before the count goes up: the checks see 0, 1, 2, so the fanfare starts on the third.
constexpr int kLevelUpFanfareAt = 2;
constexpr int kLevelUpJingle = 51;
constexpr int kTreasureSe = 39;
constexpr int kMendSe = 9, kWhistleSe = 21;
// -257 is ~256: every bit is set except bit 8.
constexpr int kSoundPortMask = -257;  // every port but the system's

int MaxLines() { return 4; }

// The field menu's "heal all" command shows each member's healing on a page of its own.
bool FieldMenuIsHealingEveryone() {
    // Both the manager and its menu can be absent, as in a battle, and then the answer is false.
    if (!FieldGUIManager::Get()) return false;
    const engine::Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu();
    return menu && menu->GetMenuCommand() == FieldMenuCommand::Main::HpFull;
}

}  // namespace

namespace kx_battle {
CBtlMessage& BtlMess() { return engine::Immortal<CBtlMessage>(); }
}  // namespace kx_battle

// The measuring engine is made here and not in AllocWorkOf, so MeasuringMessage can dereference it
// before any window exists.
CBtlMessage::CBtlMessage() : tmpCMes(std::make_unique<CMessage>()) { m_mesmake_info.Initialize(); }

// Defined here because the header only forward-declares CMessage, and destroying a unique_ptr
// needs the complete type.
CBtlMessage::~CBtlMessage() = default;

// Drops the windows altogether, so AllocWorkOf must run again before anything can be shown. The
// measuring engine is kept.
void CBtlMessage::GenerateInit() {
    m_flag = false;
    m_use_mode = BTLMES_MODE::BTL;
    for (auto& window : m_mes) window.reset();
    allocated = false;
    list_now = list_top = nullptr;
    m_work_string.clear();
}

void CBtlMessage::AllocWork() { kx_battle::BtlMess().AllocWorkOf(); }

// A window that already exists is only reset and keeps its controller. Without a manager the
// windows are still made, but with no controller; SetUpMode tries to bind them again later.
void CBtlMessage::AllocWorkOf() {
    // The windows and the measuring engine lay their texts out on the game's message window.
    const engine::Link<MessageWindowManager> manager = MessageWindowManager::Instance();
    for (auto& window : m_mes) {
        if (!window) {
            window = std::make_unique<CMessage>();
            if (manager) window->SetControl(manager->Controller());
        } else {
            window->Init();
        }
    }
    if (manager) tmpCMes->SetControl(manager->Controller());
    for (MESLIST& entry : meslist) ClearEntry(entry);
    allocated = true;
    m_work_string.clear();
}

// Empties the queue but keeps the window objects for the next AllocWork.
void CBtlMessage::ReleaseWork() {
    m_mesmake_info.Initialize();
    list_now = list_top = nullptr;
    // ShowEntry matches changes by entry address, and a null pointer equals no entry, so leftover
    // changes have no effect although chng_mode_cnt stays as it was.
    for (MODE_CHNG_STR& change : chng_mode_info) change.ptr = nullptr;
    for (auto& window : m_mes) {
        if (window) window->Init();
    }
    for (MESLIST& entry : meslist) ClearEntry(entry);
    m_work_string.clear();
}

// Resets the windows and the mode but leaves the queue alone; the argument is not used.
void CBtlMessage::Initialize(int) {
    m_flag = false;
    m_use_mode = BTLMES_MODE::BTL;
    for (auto& window : m_mes) {
        if (window) window->InitAll();
    }
    m_work_string.clear();
}

// Hands the table only to windows that exist at this moment, so it has to follow AllocWork.
void CBtlMessage::SetMessFile(const FileBytePtr& file, int size) {
    const MessageTable table = MessageManager::LoadTable(file, size);
    for (auto& window : m_mes) {
        if (window) window->SetBuff(table);
    }
}

// An index outside 0 and 1 gives null, just like a window not yet made, so callers test one
// pointer for both cases.
CMessage* CBtlMessage::Window(int window) const {
    return window >= 0 && window < BTLMESS_MES_NUM ? m_mes[static_cast<size_t>(window)].get() : nullptr;
}

void CBtlMessage::ClearEntry(MESLIST& entry) {
    // Assigning a fresh entry removes the text, which is what makes it free, and also cuts its
    // link to the next one.
    entry = MESLIST{};
    entry.unique_id = -1;
    entry.sub_unique_id = -1;
}

// Must run before the texts of a round are queued, because it clears every entry and every
// reserved mode change. It needs m_use_mode set beforehand, since the window setup at the end
// depends on it.
void CBtlMessage::RoundInit() {
    enemy_appear_msg = false;
    m_play_state = MESPLAY::NOT;
    StepMesKinshiOff();
    // Step and Draw do nothing until this flag is set.
    m_flag = true;
    clip_flag = false;
    // Scaled by the player's speed rate and by the frame-rate step, so the factor must be taken
    // again when either changes; SetUpMode replaces the 2 with 3 for plain window mode.
    m_default_mes_speed = 2.0f * mloop::getMessDrawSpeedRate() * mloop_sub::GetStepRateByFrameRate();
    for (auto& window : m_mes) {
        if (!window) continue;
        CMessage& w = *window;
        w.Init();
        w.SetWindowMode(0);
        w.SetFontMode(font::FONT_MODE::LARGE);
        w.SetValueClearance(0);
        w.SetKXWinCP(0.5f, message::KXWINCY_DEF);
        w.FontW(17);
        w.FontH(26);
        w.SetFontDrawSpeed(0.0f);
        if (lang_func::GetLanguageCode() != LANG_JPN) {
            w.FontW(18);
        } else {
            w.SetDigitDrawMode(0);
        }
        w.SetAbsWinXY(MSGWIN_DEFAULT_X, MSGWIN_DEFAULT_Y);
        w.SetDrawSpeed(m_default_mes_speed);
    }
    m_mesmake_info.Initialize();
    list_now = list_top = nullptr;
    InitChangeWinMode();
    if (m_use_mode == BTLMES_MODE::NORMAL) {
        // The change can be tied to entry 0 before any text exists: search_meslist puts the first
        // text there, and clearing the entry below does not alter its address.
        ChangeWindowMode(BTLMES_WIN::WINMODE_EXT_00, &meslist[0]);
    } else if (CMessage* w = Window(0)) {
        w->SetAutoLinefeedW(message::AUTO_LINE_FEED_LEN_TALK);
        w->FontH(24);
    }
    m_work_string.clear();
    init_meslist();
    key_input = false;
}

// Ends the building phase. With list_now null and the state NOT, the next StepNext starts at entry
// 0.
void CBtlMessage::MakeEnd() {
    list_now = nullptr;
    m_play_state = MESPLAY::NOT;
    battle_wait = 0;
    // In field use the first entry carries a change to WINMODE_EXT_00. That differs from the
    // WINMODE set here, so ShowEntry takes its mode-change path and opens a new page.
    m_now_window_mode = m_use_mode == BTLMES_MODE::NORMAL ? BTLMES_WIN::WINMODE : BTLMES_WIN::NOWIN;
}

bool CBtlMessage::RoundEnd(bool force) {
    // Busy means drawing or counting down. A text that waits for a tap does not hold the round
    // open.
    if (IsBusy() && !force) return false;
    m_flag = false;
    for (auto& window : m_mes) {
        if (window) window->Init();
    }
    return true;
}

// Turns the queued texts into ones that wait for a tap, then rewinds. False means that nothing was
// queued.
bool CBtlMessage::ResetOption() {
    if (!list_top) return false;
    MESLIST* last_with_text = nullptr;
    for (MESLIST* e = list_top; e; e = e->next) {
        if (e->message) last_with_text = e;
    }
    for (MESLIST* e = list_top; e; e = e->next) {
        e->wait_cord = BTLMES_WAIT::KEY;
        e->wait_cnt = 0;
        // Entries after the last one with text keep their waits. If no entry has text, the whole
        // chain is changed.
        if (e == last_with_text) break;
    }
    list_now = nullptr;
    return true;
}

// The entry returned still counts as free until its caller gives it a text, so two calls in a row
// without one return the same entry.
MESLIST* CBtlMessage::search_space_meslist() {
    for (MESLIST& entry : meslist) {
        if (entry.IsFree()) {
            ClearEntry(entry);
            return &entry;
        }
    }
    return nullptr;
}

MESLIST* CBtlMessage::search_meslist() {
    // A null list_now starts a new queue at entry 0, whatever that entry held before. Playback
    // relies on this, since StepNext also begins at entry 0.
    if (!list_now) {
        MESLIST& first = meslist[0];
        ClearEntry(first);
        list_top = list_now = &first;
        return &first;
    }
    // Takes the first free slot, so array order need not be play order; only the next links give
    // that. With all 196 entries in use the result is null and the queue stays unchanged.
    MESLIST* entry = search_space_meslist();
    if (!entry) return nullptr;
    list_now->next = entry;
    list_now = entry;
    return entry;
}

void CBtlMessage::init_meslist() {
    for (MESLIST& entry : meslist) ClearEntry(entry);
}

// With set_wait the type's own count replaces whatever wait_cnt held, so a count chosen by the
// caller must be passed with false.
void CBtlMessage::set_mestype(MESLIST* entry, MESTYPE type, bool set_wait) {
    if (!entry) return;
    entry->mestype = type;
    if (set_wait) entry->wait_cnt = btl_mess::WaitCountOfType(static_cast<int>(type));
}

MESLIST* CBtlMessage::add_meslist(VIS_COMMAND_OBJ* visobj, int unique_id, int sub_unique_id, int, BTLMES_WAIT wait,
                                  const MaybeText& text, MESTYPE type, int wait_cnt, MESLIST* append) {
    // Joins the text to an entry that is already queued, on a new line. The entry keeps its id,
    // type and wait, and no message counter goes up.
    if (append) {
        if (text) append->message = append->message.value_or(u"") + u"\n" + *text;
        return nullptr;
    }
    // An entry without text would count as free and be taken again, linked after itself.
    if (!text) return nullptr;
    MESLIST* entry = search_meslist();
    if (!entry) return nullptr;
    entry->unique_id = unique_id;
    entry->sub_unique_id = sub_unique_id;
    entry->mes_cls_no = 0;
    entry->wait_cord = wait;
    entry->wait_cnt = wait == BTLMES_WAIT::AUTO || wait == BTLMES_WAIT::CNT ? btl_mess::BTLMES_WAITTIME_CNT_AUTO() : 0;
    entry->message = *text;
    // A count of 1 or more from the caller wins. With 0 or less the count comes from the text's
    // type: a wait_cnt of 30 stays 30, while 0 is looked up.
    if (wait_cnt >= 1) {
        entry->wait_cnt = wait_cnt;
        set_mestype(entry, type, false);
    } else {
        set_mestype(entry, type, true);
    }

    // Keeps the command's tallies in step with the queue. msg_cnt_t counts every text; beyond that
    // a text counts either for its target or for the command itself, never for both.
    if (visobj) {
        BTL_ACTION_TARGETINFO* target = nullptr;
        if (sub_unique_id >= 1) {
            // target_idnum may exceed the array, so the smaller of the two bounds the search.
            const int count = std::min(visobj->target_idnum, static_cast<int32_t>(visobj->target_info.size()));
            for (int i = 0; i < count; ++i) {
                BTL_ACTION_TARGETINFO& t = *visobj->target_info[static_cast<size_t>(i)];
                // Only the low 16 bits are compared, so 65537 would match 1.
                if (static_cast<int16_t>(t.sub_unique_id) == static_cast<int16_t>(sub_unique_id)) {
                    target = &t;
                    break;
                }
            }
        }
        ++visobj->msg_cnt_t;
        // A sub id that matches no target falls through to the command's own counters, as does a
        // sub id of 0.
        if (target) {
            ++target->msg_cnt;
            switch (type) {
                case MESTYPE::NORMAL: ++target->msg_cnt_n; break;
                case MESTYPE::BEFORE_EFFECT: ++target->msg_cnt_be; break;
                case MESTYPE::EFFECT: ++target->msg_cnt_e; break;
                case MESTYPE::AFTER_EFFECT: ++target->msg_cnt_ae; break;
                // The action types have no counter on a target; such a text raises only msg_cnt
                // and the command's total.
                default: break;
            }
        } else {
            ++visobj->msg_cnt;
            switch (type) {
                case MESTYPE::NORMAL: ++visobj->msg_cnt_n; break;
                case MESTYPE::BEFORE_ACTION: ++visobj->msg_cnt_ba; break;
                case MESTYPE::ACTION: ++visobj->msg_cnt_a; break;
                case MESTYPE::BEFORE_EFFECT: ++visobj->msg_cnt_be; break;
                case MESTYPE::EFFECT: ++visobj->msg_cnt_e; break;
                case MESTYPE::AFTER_EFFECT: ++visobj->msg_cnt_ae; break;
                case MESTYPE::AFTER_ACTION: ++visobj->msg_cnt_aa; break;
            }
        }
    }
    return entry;
}

// Links the entry in directly after the given one and keeps the rest of the chain behind it.
// list_now does not move.
void CBtlMessage::add_meslist(MESLIST* entry, MESLIST* insert) {
    if (!entry || !insert) return;
    insert->next = entry->next;
    entry->next = insert;
}

void CBtlMessage::ChangeWindowMode(BTLMES_WIN mode, MESLIST* entry) {
    // There is room for four changes in a round; a fifth is dropped without a word.
    if (chng_mode_cnt >= kModeChanges) return;
    chng_mode_info[static_cast<size_t>(chng_mode_cnt++)] = {entry, mode};
}

void CBtlMessage::InitChangeWinMode() {
    chng_mode_cnt = 0;
    chng_mode_info.fill({});
}

// Writes straight to the window and bypasses the queue, so no wait, cue or id goes with the text.
void CBtlMessage::MakeMsgDirect(std::u16string_view text, int window, bool) {
    if (CMessage* w = Window(window)) w->MakeMesWinAdd(std::u16string(text) + u"\n");
}

// Sets both windows up for a mode, or neither when one is missing. ShowEntry calls it before it
// writes the text, so the text is laid out with the new fonts and limits.
void CBtlMessage::SetUpMode(BTLMES_WIN mode) {
    CMessage* w0 = Window(0);
    CMessage* w1 = Window(1);
    if (!w0 || !w1) return;
    const engine::Link<MessageWindowManager> manager = MessageWindowManager::Instance();
    const auto bind = [&](CMessage& w) {
        if (manager) w.SetControl(manager->Controller());
    };
    w0->ResetAbsWinXY();
    w1->ResetAbsWinXY();
    w0->FontW(17);
    w0->FontH(26);
    w0->SetKXWinCP(0.5f, message::KXWINCY_DEF);
    w0->Set_Kagikakko_NonVoiceSe_Flg(true);
    w1->FontW(17);
    w1->Set_Kagikakko_NonVoiceSe_Flg(true);
    w1->SetAutoLinefeedGyouMax(MaxLines());
    if (mode == BTLMES_WIN::WINMODE_EXT_00) {
        w0->SetWindowMode(10);
        w1->SetWindowMode(10);
    } else {
        w0->SetWindowMode(1);
        w1->SetWindowMode(1);
        // In the two event battles against a loaded team the flag set above is taken back on both
        // windows.
        if (kx_ctrl_ext::IsRunEventBattle()) {
            const EVBTL kind = kx_ctrl_ext::GetRunEventBtlInfo().btl_type;
            if (kind == EVBTL_BTLLOAD_MYTEAM || kind == EVBTL_BTLLOAD_ENEMY) {
                w0->Set_Kagikakko_NonVoiceSe_Flg(false);
                w1->Set_Kagikakko_NonVoiceSe_Flg(false);
            }
        }
        m_default_mes_speed = 3.0f * mloop::getMessDrawSpeedRate() * mloop_sub::GetStepRateByFrameRate();
        w0->SetFontDrawSpeed(3.0f);
        w1->SetFontDrawSpeed(3.0f);
    }
    w0->SetAutoLinefeedW();
    w0->SetAutoLinefeedGyouMax(MaxLines());
    bind(*w0);
    bind(*w1);
}

// Moves playback on by one entry and shows it. END is final here: nothing more is shown until
// another method sets the state back.
void CBtlMessage::StepNext(int) {
    if (m_play_state == MESPLAY::END) return;
    bool append_mode;
    if (list_now) {
        if (list_now->unique_id < 0) {
            m_play_state = MESPLAY::END;
            return;
        }
        MESLIST* next = list_now->next;
        // Holds before the first text of another id. With regulation on id 5 and the queue 5, 5,
        // 6, the second 5 is shown, then the state becomes STAY and list_now remains on it.
        if (regulation && !reserve_regulation && next && next->unique_id != regulation_unique_id) {
            m_play_state = MESPLAY::STAY;
            return;
        }
        if (!next || !next->message || next->unique_id < 0) {
            m_play_state = MESPLAY::END;
            // The end of the chain clears list_now, so CheckEnd answers OUTPUT from then on. At a
            // next entry that is cleared, list_now stays.
            if (!next) list_now = nullptr;
            return;
        }
        list_now = next;
        append_mode = true;
    } else {
        // A null list_now means a start only in the state NOT; in any other state the queue has
        // already run out.
        if (m_play_state != MESPLAY::NOT) {
            m_play_state = MESPLAY::END;
            return;
        }
        list_now = &meslist[0];
        m_play_state = MESPLAY::NOW;
        // An empty queue ends here, since a cleared entry has id -1 and no text.
        if (list_now->unique_id < 0 || !list_now->message) {
            m_play_state = MESPLAY::END;
            return;
        }
        append_mode = false;
    }
    if (regulation && reserve_regulation) {
        // A reserved regulation learns its id only now, from the entry just reached, and from here
        // on playback halts when that id ends.
        reserve_regulation = false;
        regulation_unique_id = list_now->unique_id;
    }
    ShowEntry(!append_mode);
}

namespace {

// The narration's line on the window, for the trace: since when it stands.
struct ShownLine {
    std::string text;
    int since = 0;
};

ShownLine& shownLine() { return engine::Immortal<ShownLine>(); }

void TraceLineShown(const CBtlMessage::MESLIST& entry) {
    if (!engine::trace::On(engine::trace::Channel::Battle)) return;
    ShownLine& last = shownLine();
    const int now = engine::clock::FrameCount();
    // The first line has no predecessor to report, and neither does one that follows a blank text.
    // A line shown at frame 100 and replaced at 160 is traced as having stood 60 frames.
    if (!last.text.empty()) {
        engine::trace::Line(engine::trace::Channel::Battle, "line stood {} frames: {}", now - last.since, last.text);
    }
    last = {entry.message ? engine::ToUtf8(*entry.message) : "", now};
    engine::trace::Line(engine::trace::Channel::Battle, "line {} shown (wait {} count {}): {}", entry.unique_id,
                        static_cast<int>(entry.wait_cord), entry.wait_cnt, last.text);
}

}  // namespace

// Puts the current entry on its window. Needs list_now set and its text present, which StepNext
// has checked.
void CBtlMessage::ShowEntry(bool new_mode_page) {
    MESLIST& entry = *list_now;
    TraceLineShown(entry);
    CMessage* window = Window(entry.mes_cls_no);
    CMessage* w0 = Window(0);
    CMessage* w1 = Window(1);
    if (!window || !w0 || !w1) return;

    BTLMES_WIN new_mode = BTLMES_WIN::NONE;
    for (int i = 0; i < std::min(chng_mode_cnt, kModeChanges); ++i) {
        const MODE_CHNG_STR& change = chng_mode_info[static_cast<size_t>(i)];
        // The address ties a change to its entry, and the first match wins. Any mode other than
        // the two window modes is taken as WINMODE.
        if (change.ptr == &entry) {
            new_mode = change.mode == BTLMES_WIN::WINMODE || change.mode == BTLMES_WIN::WINMODE_EXT_00
                           ? change.mode
                           : BTLMES_WIN::WINMODE;
            SetUpMode(new_mode);
            break;
        }
    }
    // Window 1 only ever shows a blank page.
    if (entry.mes_cls_no == 0) w1->MakeMesWin(std::u16string(u" "));
    window->SetAutoLinefeedGyouMax(MaxLines());

    const bool has_next = entry.next != nullptr;
    const bool windowed = m_now_window_mode == BTLMES_WIN::WINMODE || m_now_window_mode == BTLMES_WIN::WINMODE_EXT_00;
    const bool field_play = m_use_mode == BTLMES_MODE::NORMAL;
    const std::u16string& text = *entry.message;
    // No change of mode: in a window the text is added below the earlier ones, or opens a page if
    // it is the first. Without a window each text replaces the one before.
    if (new_mode == BTLMES_WIN::NONE || new_mode == m_now_window_mode) {
        OkuriCursorSwitch(has_next && (windowed || entry.wait_cord == BTLMES_WAIT::KEY), entry.mes_cls_no);
        if (field_play || windowed) {
            if (new_mode_page) {
                window->MakeMesWin(text + u"\n");
            } else {
                window->MakeMesWinAdd(text + u"\n");
            }
        } else {
            w0->SetDrawSpeed(m_default_mes_speed);
            // The appearance message keeps the position it was given; other texts go back to the
            // default place.
            if (!enemy_appear_msg) w0->SetAbsWinXY(MSGWIN_DEFAULT_X, MSGWIN_DEFAULT_Y);
            window->MakeMesWin(text);
        }
    } else {
        OkuriCursorSwitch(has_next, entry.mes_cls_no);
        const bool now_windowed = new_mode == BTLMES_WIN::WINMODE || new_mode == BTLMES_WIN::WINMODE_EXT_00;
        if (now_windowed || field_play) {
            // A new mode starts a new page even when the entry is not the first, so earlier lines
            // do not carry over.
            window->MakeMesWin(text + u"\n");
            if (has_next && FieldMenuIsHealingEveryone()) window->SetPageWaitFlg(true);
        } else {
            window->MakeMesWin(text);
        }
        m_now_window_mode = new_mode;
    }
    // Comes after the choices above because it overrides them: a text that goes on by itself, or
    // the last one, shows no mark.
    if (entry.auto_scroll || !has_next) OkuriCursorSwitch(false, entry.mes_cls_no);
    PlayCue(entry);
    // The tap that ended the previous text must not dismiss this one too.
    key_input = false;
}

void CBtlMessage::PlayCue(const MESLIST& entry) {
    kxCScene& scene = mloop::GetMainScene();
    switch (entry.snd_id) {
        case BTLMES_SNDCTRL::LVUP:
            // Starts the hold that CheckEnd counts. The music paused here resumes only there, so
            // CheckEnd must keep being called.
            snd_cnt = 0;
            scene.PauseBGM();
            OkuriCursorSwitch(false, entry.mes_cls_no);
            kx_sound::OpenStreamingMe(kLevelUpJingle, false);
            kx_battle::SetBattleReadBGWaitCount(kLevelUpHold);
            break;
        case BTLMES_SNDCTRL::BGMPLAY:
            scene.SndCtrlFadeIn(kSoundPortMask, 0.5f, 0.0f, 1.0f, 0.0f);
            scene.SetMasterVolBGM(1.0f);
            break;
        case BTLMES_SNDCTRL::OPEN_TREASURE_BOX: kx_sound::SystemSePlay(kTreasureSe); break;
        case BTLMES_SNDCTRL::MEND:
            // The battle sounds play only after SetBtlSndID has supplied a valid id.
            if (!snd_def::SND_CHK_ERR(btl_sndid)) snd_mngr::sndSePlay(btl_sndid, kMendSe);
            break;
        case BTLMES_SNDCTRL::WHITLE:
            if (!snd_def::SND_CHK_ERR(btl_sndid)) snd_mngr::sndSePlay(btl_sndid, kWhistleSe);
            break;
        default: break;
    }
}

void CBtlMessage::PlayPageFeed(const MESLIST& entry) const {
    // A feed sound means that a tap leads on to another text, so the last entry and self-advancing
    // ones stay silent.
    if (entry.next && !entry.auto_scroll) kx_sound::SystemSePlay(btl_mess::BTLMES_SE_MESOKURI);
}

// Reports whether the current text is done. It is not a plain query: it advances the level-up
// hold, turns pages and uses up taps, so it should be called once a frame. With nothing on show it
// answers OUTPUT.
BTLMES_END CBtlMessage::CheckEnd() {
    if (!list_now) return BTLMES_END::OUTPUT;
    MESLIST& entry = *list_now;
    if (entry.snd_id == BTLMES_SNDCTRL::LVUP) {
        kxCScene& scene = mloop::GetMainScene();
        if (snd_cnt == kLevelUpFanfareAt && scene.GetLvUpMe()) {
            // The port is deleted and set up again before the load, so the fanfare does not go
            // into a port still in use.
            snd_mngr::sndDeletePort(SND_PORT::SP);
            snd_mngr::sndInitPort(SND_PORT::SP);
            const SND_ID fanfare = snd_mngr::sndLoadSound(SND_PORT::SP, scene.GetLvUpMe());
            if (!snd_def::SND_CHK_ERR(fanfare)) snd_mngr::sndSePlay(fanfare, 0);
        }
        // Checks 1 to 154 end with a count of at most 154 and return LOOP. Check 155 makes it 155
        // and falls through; the count then stays there, so later checks go straight on.
        if (snd_cnt <= kLevelUpHold) {
            ++snd_cnt;
            if (snd_cnt == kLevelUpMarkAt) {
                OkuriCursorSwitch(true, entry.mes_no);
                scene.SndCtrlFadeIn(kSoundPortMask, 0.25f, 0.0f, 1.0f, 0.0f);
                scene.RePlayBGM();
            }
        }
        if (snd_cnt < kLevelUpHold + 1) {
            key_input = false;
            return BTLMES_END::LOOP;
        }
    }
    CMessage* window = Window(entry.mes_cls_no);
    // A missing window counts as finished, so it cannot stall playback.
    const int state = window ? window->State() : CMessage::kFinished;
    if (state == CMessage::kFinished) {
        // SetBattleWait overrides the entry's own wait once: even a timed text then needs a tap.
        if (battle_wait) {
            if (!key_input) return BTLMES_END::LOOP;
            key_input = false;
            battle_wait = 0;
            return BTLMES_END::OUTPUT;
        }
        switch (entry.wait_cord) {
            case BTLMES_WAIT::AUTO:
            // The count is only read here; Step lowers it.
            case BTLMES_WAIT::CNT: return entry.wait_cnt > 0 ? BTLMES_END::LOOP : BTLMES_END::OUTPUT;
            case BTLMES_WAIT::KEY:
                if (!key_input) return BTLMES_END::LOOP;
                PlayPageFeed(entry);
                key_input = false;
                return BTLMES_END::OUTPUT;
            case BTLMES_WAIT::WAIT: return BTLMES_END::LOOP;
            // The three menu answers come as soon as the text is finished, without a tap, and
            // repeat on each check until the caller moves on.
            case BTLMES_WAIT::KEY_NEXTBPMENU: return BTLMES_END::BPMENU;
            case BTLMES_WAIT::KEY_NEXTMONS: return BTLMES_END::MOSJOIN;
            case BTLMES_WAIT::KEY_NEXTMONS_YESNO: return BTLMES_END::MOSJOIN_YESNO;
        }
        return BTLMES_END::OUTPUT;
    }
    if (state == CMessage::kPageWait) {
        OkuriCursorSwitch(true, entry.mes_cls_no);
        if (key_input) {
            key_input = false;
            PlayPageFeed(entry);
            window->GoNextPage();
        }
        return BTLMES_END::LOOP;
    }
    // A tap made while the text is still being drawn is thrown away, so it cannot count as the
    // answer once the text is finished.
    key_input = false;
    return BTLMES_END::LOOP;
}

// Plays all texts of one id and is true when the last of them is done. With 7, 7, 8 and the id 7,
// the end of the first 7 steps to the second and gives false; the end of the second gives true. An
// id that is not on show is true at once.
bool CBtlMessage::CheckEnd(int unique_id) {
    if (!list_now || list_now->unique_id != unique_id) return true;
    if (CheckEnd() == BTLMES_END::LOOP) return false;
    if (list_now->next && list_now->next->unique_id == unique_id) {
        StepNext();
        return false;
    }
    return true;
}

bool CBtlMessage::CheckAllEnd() {
    if (!list_now || m_play_state == MESPLAY::END) return true;
    // While another entry follows, CheckEnd is not called, so this neither uses a tap nor advances
    // the hold.
    return !list_now->next && CheckEnd() != BTLMES_END::LOOP;
}

bool CBtlMessage::IsBusy() const {
    if (!m_flag || !list_now || list_now->unique_id < 0) return false;
    const CMessage* window = Window(list_now->mes_cls_no);
    if (!window) return false;
    const int state = window->State();
    if (state == CMessage::kDrawing) return true;
    const bool counting = list_now->wait_cord == BTLMES_WAIT::AUTO || list_now->wait_cord == BTLMES_WAIT::CNT;
    // Finished texts are busy only while a timed count runs. Waiting for a tap or at a page break
    // is not busy.
    return state == CMessage::kFinished && counting && list_now->wait_cnt > 0;
}

void CBtlMessage::Step() {
    if (!m_flag) return;
    for (auto& window : m_mes) {
        if (window) window->Step();
    }
    if (!list_now) return;
    const CMessage* window = Window(list_now->mes_cls_no);
    const bool counting = list_now->wait_cord == BTLMES_WAIT::AUTO || list_now->wait_cord == BTLMES_WAIT::CNT;
    // The windows step first, so a text that finishes in this call already loses one count. The
    // count stops at 0.
    if (window && window->State() == CMessage::kFinished && counting && list_now->wait_cnt > 0) --list_now->wait_cnt;
}

void CBtlMessage::Draw() {
    if (!m_flag) return;
    if (CMessage* w0 = Window(0)) w0->Draw();
    // With an enforced position only window 0 is drawn.
    if (CMessage* w1 = Window(1); w1 && !m_applyEnforcePosition) w1->Draw();
}

void CBtlMessage::KeyInput() {
    // Overwrites the flag, so an unused tap lasts only until the next call. The overload that
    // takes a bool can only add a tap.
    key_input = mloop::GetMainPadCtrl().Btn(pad_def::BTN_MES_NEXT);
    // A self-advancing entry is given a tap on every call, which also turns its inner pages. The
    // last entry gets none and needs a real one.
    if (list_now && list_now->auto_scroll && list_now->next) key_input = true;
}

void CBtlMessage::CloseLeftWindow() {
    const engine::Link<MessageWindowManager> manager = MessageWindowManager::Instance();
    const auto control = manager ? manager->Controller() : nullptr;
    if (!control) return;
    for (const auto& window : m_mes) {
        // The controller is shared, so a window is closed only if it owns the controller now;
        // another owner's message is left alone.
        if (window && control->Owner().get() == window.get()) window->CloseMesWin();
    }
}

void CBtlMessage::OkuriCursorSwitch(bool on, int window) {
    CMessage* w = Window(window);
    if (!w) return;
    // Mark and closing are opposites: a shown mark means that more follows, so the window must not
    // close after this text.
    w->SetWindowCloseFlg(!on);
    w->DrawOkuri(on);
}

void CBtlMessage::OkuriCursorSwitch(bool on) {
    if (list_now) OkuriCursorSwitch(on, list_now->mes_cls_no);
}

int CBtlMessage::GetMesState(int window) const {
    const CMessage* w = Window(window);
    return w ? w->State() : 0;
}

void CBtlMessage::ReserveRegulation() {
    regulation = true;
    reserve_regulation = true;
    regulation_unique_id = -1;
    // Lifts a halt, so that the next StepNext can cross into the following id and adopt it.
    if (m_play_state == MESPLAY::STAY) m_play_state = MESPLAY::NOW;
}

// Places playback at the first queued text with this id and limits it to that id. An id not found
// leaves position and regulation as they were, though a halt is still lifted.
void CBtlMessage::SetRegulation(int unique_id, bool predecessor) {
    if (m_play_state == MESPLAY::STAY) m_play_state = MESPLAY::NOW;
    MESLIST* before = nullptr;
    MESLIST* found = nullptr;
    for (MESLIST* e = &meslist[0]; e; before = e, e = e->next) {
        if (e->message && e->unique_id == unique_id) {
            found = e;
            break;
        }
        if (!e->next) break;
    }
    if (!found) return;
    if (predecessor) {
        // Stands one entry earlier, so that the next StepNext shows the found text and adopts its
        // id. For entry 0 there is none earlier, and the null works as a start only in the state
        // NOT.
        list_now = found == &meslist[0] ? nullptr : before;
        regulation = true;
        reserve_regulation = true;
        regulation_unique_id = -1;
    } else {
        // Stands on the found text itself without showing it; the next StepNext goes on to the
        // entry after it.
        list_now = found;
        regulation = true;
        reserve_regulation = false;
        regulation_unique_id = unique_id;
    }
}

// Playback then runs through all ids again, from the entry where it stood.
void CBtlMessage::ResetRegulation() {
    regulation = false;
    reserve_regulation = false;
    regulation_unique_id = -1;
    if (m_play_state == MESPLAY::STAY) m_play_state = MESPLAY::NOW;
}

}  // namespace kx
