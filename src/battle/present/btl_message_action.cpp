// The narration of an action and of the notices around it: the announcement, disabled actions, execution errors,
// confusion, substitutes, threats, statuses that wore off, dropped and broken items, lost tension, self recovery and
// the story events.
#include "app/field/kx_main_save.hpp"
#include "arena/monster_team_data.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"

namespace kx {

namespace {

using MESTYPE = CBtlMessage::MESTYPE;
using S = ACTION_MESSAGE_SCENE_TYPE;
using namespace ai_param;

// Caps the line loop in QueueActionLines, which otherwise ends at the first progress number for
// which neither table has a text.
constexpr int kMostLines = 20;
constexpr int kNoticeStatus = 2122;  // the status notice of a round's end is never announced
constexpr int kWhistleAction = 257;
constexpr int kBreakingItem = 228;    // the only item that breaks
constexpr int kEventLineFrames = 50;  // the story events' lines wait this many frames at any frame rate

// The result is optional. Callers that queue it raw or test it still see a missing text, while
// Expanded turns the answer into a plain string.
MaybeText Extra(int id) { return btl_msg_act::GetBtlExtMessageText(id); }

// Returns a string even when the text is missing, so a line queued through here is never an absent
// one. Callers that must tell the two apart test the text first.
std::u16string Expanded(const MaybeText& text, const BTL_MESMAKE_INFO& inf) {
    std::u16string out;
    btl_mess::make_btl_message(text, out, inf);
    return out;
}

// Folds ids of 3000 and above back into 0 to 2999: 3257 becomes 257, 2999 stays as it is, and 3000
// becomes 0, which MakeActionMsg then refuses to announce.
int Mod3000(int id) { return id >= 3000 ? id % 3000 : id; }

// A null character counts as not a monster here. make_tension_down wants the opposite for a
// missing actor and tests for null itself.
bool MonsterSide(const BTL_CHARA_INFO* chara) { return chara && chara->IsSide() == 1; }

// The status rows of the worn-off notices, in the order they are told. A row applies when all its bits are set.
constexpr std::array<std::pair<int64_t, int>, 28> kStatusRecovery = {{
    {BTL_STATUS_IRONHIDE, 452},      {BTL_STATUS_PARALYSIS | BTL_STATUS_SLEEP, 453},
    {BTL_STATUS_PARALYSIS, 453},     {BTL_STATUS_CONFUSE | BTL_STATUS_SLEEP, 468},
    {BTL_STATUS_CONFUSE, 468},       {BTL_STATUS_SLEEP, 454},
    {BTL_STATUS_SPIRITUALS, 455},    {BTL_STATUS_MIRAGE, 456},
    {BTL_STATUS_CLOUD_DUST, 457},    {BTL_STATUS_GLARE, 458},
    {BTL_STATUS_EMPOWR, 459},        {BTL_STATUS_BREATHWARD, 460},
    {BTL_STATUS_SPELLMIRROR, 461},   {BTL_STATUS_ODORIFUUJI, 464},
    {BTL_STATUS_HUSH, 465},          {BTL_STATUS_DRAGORAM, 466},
    {BTL_STATUS_MIMICRY, 467},       {BTL_STATUS_MAGICBARRIER, 470},
    {BTL_STATUS_POISON_HIGH, 471},   {BTL_STATUS_POISON, 472},
    {BTL_STATUS_CHG_DEFENCE, 473},   {BTL_STATUS_CHG_AGILITY, 474},
    {BTL_STATUS_FIRESHIELD, 476},    {BTL_STATUS_ICESHIELD, 477},
    {BTL_STATUS_BUKIMI_HIKARI, 478}, {BTL_STATUS_TREMBLE, 485},
    {BTL_STATUS_DIVINE_SPELL, 486},  {BTL_STATUS_DARK_SONG, 487},
}};

}  // namespace

// Fills in the command object and unique id from arg. The command object may be null here, and the
// returned entry can be null too, so callers that keep it check it first.
CBtlMessage::MESLIST* CBtlMessage::Queue(const BTL_MESMAKE_ARGINFO& arg, const MaybeText& text, BTLMES_WAIT wait,
                                         MESTYPE type, int count, int sub_unique_id) {
    return add_meslist(arg.visobj.get(), arg.unique_id, sub_unique_id, 0, wait, text, type, count);
}

// The lines of one announcement pass: first the message-only action's own lines, else the base action's and its
// effect's.
void CBtlMessage::QueueActionLines(const BTL_MESMAKE_ARGINFO& arg, int scene, int special, BTLMES_WAIT wait, bool cue) {
    const VIS_COMMAND_OBJ& obj = *arg.visobj;
    // The message id overrides the action's own tag when its flag is set. The base id below is not
    // folded and serves as the fallback for the table lookup.
    const int action_id =
        Mod3000(obj.msg_info_act.is_use_action_id_msg ? obj.msg_info_act.action_id_msg : obj.action_tagid);
    const int base_id = obj.action_tagid_org;
    // An action without data is looked up with effect and sub effect 0 rather than skipped.
    const ACTION_DATA* data = btl_mess::NarratedActionData(action_id, base_id);
    const int effect = data ? static_cast<int>(data->effectType) : 0;
    const int sub_effect = data ? static_cast<int>(data->subEffectType) : 0;
    const bool field = m_use_mode == BTLMES_MODE::NORMAL;
    const CActionMessageManager& tables = btl_msg_act::ActionMessageMan();
    MESLIST* last = nullptr;
    // The choice between the two tables is made anew for each progress number. Ids up to 2000 go
    // straight to the base action's texts, and the first number with no text in either table ends
    // the pass.
    for (int progress = 0; progress < kMostLines; ++progress) {
        MaybeText text;
        if (action_id > 2000) text = tables.GetMessage(action_id, 0, 0, scene, special, field, progress);
        if (!text) text = tables.GetMessage(base_id, effect, sub_effect, scene, special, field, progress);
        if (!text) break;
        // The pointer moves on only for an entry that was really queued, so the sound below lands
        // on the last line that exists.
        if (MESLIST* entry = Queue(arg, Expanded(text, m_mesmake_info), wait)) last = entry;
    }
    // A sound is attached only in a pass that asks for it, with at least one line queued and in
    // normal mode. That keeps the second pass of MakeActionMsg from playing it again.
    if (!cue || !last || !field) return;
    // The whistle is tested before the action data is looked up, so it keeps its own sound even if
    // its data calls it a spell. The lookup uses the folded message id, not the base id.
    if (action_id == kWhistleAction) {
        last->snd_id = BTLMES_SNDCTRL::WHITLE;
    } else if (const ACTION_DATA* own = kx_battle::monsterAI().getActionDataPtr(action_id);
               own && own->actionType == ACTION_TYPE::SPELL) {
        last->snd_id = BTLMES_SNDCTRL::SPELL;
    }
}

// Announces the action in two passes over the same tables. The names are converted before the
// blank and id checks, so m_mesmake_info is refreshed even when no line follows.
void CBtlMessage::MakeActionMsg(BTL_MESMAKE_ARGINFO& arg) {
    if (!arg.visobj || arg.visobj->hide_action_msg) return;
    const VIS_COMMAND_OBJ& obj = *arg.visobj;
    arg.summary_action_effect = 0;
    btl_mess::convert_mesmake_info(arg, m_mesmake_info, true, false, false, false, false);
    if (obj.is_blank_msg) return make_blank_msg(arg);
    const int action_id =
        Mod3000(obj.msg_info_act.is_use_action_id_msg ? obj.msg_info_act.action_id_msg : obj.action_tagid);
    // Multiples of 3000 fold to 0 and stop here, as does an unset id.
    if (action_id < 1 || action_id == kNoticeStatus) return;
    const BTL_CHARA_INFO* actor = arg.action_chara;
    // Without an actor the neutral scene is used. Otherwise side and success pick one of four: a
    // monster whose success_cnt is 0 gets ACT_NG_M, a hero with 2 successes gets ACT_P.
    int scene = S::ACT;
    if (actor) {
        const bool monster = MonsterSide(actor);
        scene = obj.success_cnt > 0 ? (monster ? S::ACT_M : S::ACT_P) : (monster ? S::ACT_NG_M : S::ACT_NG_P);
    }
    // The first pass takes the command's own special id, the automatic wait and the sound. The
    // second asks for special id 1 with a counted wait and stays silent.
    QueueActionLines(arg, scene, obj.msg_special_id, BTLMES_WAIT::AUTO, true);
    QueueActionLines(arg, scene, 1, BTLMES_WAIT::CNT, false);
}

// Speaks only for commands that carry a separate message id or a blank line; an ordinary action
// gets nothing. The message id is tested first, and a command with both flags still ends as a
// blank line, because MakeActionMsg checks for that too.
void CBtlMessage::MakeSpecialActionMsg(BTL_MESMAKE_ARGINFO& arg) {
    if (!arg.visobj || arg.visobj->hide_action_msg) return;
    if (arg.visobj->msg_info_act.is_use_action_id_msg) return MakeActionMsg(arg);
    if (arg.visobj->is_blank_msg) make_blank_msg(arg);
}

// Queues spaces instead of an empty string, with a wait count of 1. LANG_JPN and LANG_NIPPON get
// two spaces, other languages one.
void CBtlMessage::make_blank_msg(BTL_MESMAKE_ARGINFO& arg) {
    const int lang = lang_func::GetLanguageCode();
    Queue(arg, std::u16string(lang == LANG_JPN || lang == LANG_NIPPON ? u"  " : u" "), BTLMES_WAIT::CNT,
          MESTYPE::NORMAL, 1);
}

// Queued as BEFORE_ACTION, unlike the announcement, which keeps Queue's default type. An actor is
// required, but a command object is not.
void CBtlMessage::make_beginaction_state(BTL_MESMAKE_ARGINFO& arg) {
    if (!arg.action_chara || !arg.action_chara->ai_params.is_confused_action) return;
    btl_mess::convert_mesmake_info(arg, m_mesmake_info, true, false, false, false, false);
    Queue(arg, Expanded(Extra(btlmes_id::SP_ALREADY_KONRAN_ACTION), m_mesmake_info), BTLMES_WAIT::CNT,
          MESTYPE::BEFORE_ACTION, btl_mess::BTLMES_WAITTIME_CNT_CONFUSE());
}

// Tells who stepped in for whom, one line per target that has a migawari_from. The lines are typed
// BEFORE_EFFECT to set them apart from the result lines.
void CBtlMessage::make_befor_effect_msg(BTL_MESMAKE_ARGINFO& arg) {
    if (!arg.visobj) return;
    const VIS_COMMAND_OBJ& obj = *arg.visobj;
    // The smaller of the stated number and the stored records is used, so the index stays inside
    // the list. A negative number runs the loop zero times.
    const int count = std::min(obj.target_idnum, static_cast<int32_t>(obj.target_info.size()));
    for (int i = 0; i < count; ++i) {
        const BTL_ACTION_TARGETINFO& t = *obj.target_info[static_cast<size_t>(i)];
        if (t.msg_info->hide_msg || t.msg_info->show_blank_msg || !t.migawari_from) continue;
        arg.summary_action_effect = 0;
        // The shared info is rebuilt for each target because both names change with it. The text
        // is expanded at once, so a later rebuild cannot alter a line already queued.
        btl_mess::convert_mesmake_info_for_migawari(arg, m_mesmake_info, t.p_chara_info, t.migawari_from);
        Queue(arg, Expanded(Extra(btlmes_id::SP_MIGAWARI), m_mesmake_info), BTLMES_WAIT::CNT, MESTYPE::BEFORE_EFFECT,
              btl_mess::BTLMES_WAITTIME_CNT_MIGAWARI());
    }
}

// Tells why the actor could not act. end_status is an offset into blocks of texts, and the status
// also decides how the names are put into the line.
void CBtlMessage::make_action_disable(BTL_MESMAKE_ARGINFO& arg, int end_status, BTL_CHARA_INFO* supplier) {
    arg.summary_action_effect = 0;
    btl_mess::convert_mesmake_info(arg, m_mesmake_info, true, false, false, false, false);
    // Comes after the conversion, so the supplier's name is the one that stands as the target in
    // the text.
    if (supplier) btl_mess::automake_chara_name(supplier->unit_id, supplier, m_mesmake_info.target_name, true);
    const bool special = arg.visobj && arg.visobj->msg_special_id >= 1;
    // A special id of 1 or more switches both lines to the special blocks. The offset stays the
    // same: status 5 reads entry 5 of each block chosen.
    const MaybeText main = Extra((special ? btlmes_id::END_STATUS_SP : btlmes_id::END_STATUS) + end_status);
    const MaybeText second = Extra((special ? btlmes_id::END_STATUS_SP_L2 : btlmes_id::END_STATUS_L2) + end_status);

    using E = BTL_END_STAT;
    const auto is = [&](E state) { return end_status == static_cast<int>(state); };
    // Stays empty when the status has no text. The entry is queued below all the same.
    std::u16string text;
    if (is(E::RUNAWAY_NG)) {
        // Works on a copy, because the name and number changed here must not leak into
        // m_mesmake_info, which later lines may expand.
        BTL_MESMAKE_INFO local;
        local.Initialize();
        local.Copy(m_mesmake_info);
        local.action_chara_num = 1;
        // With two or more heroes chosen, the name is extended to stand for the group. The number
        // becomes 2 whatever the real size, so a party of four also counts as 2.
        if (kx_battle::btlChrMan().ChooseGroup(static_cast<int>(GROUP_ID::HEROES), {}, 32, true, false, false, -1,
                                               false) >= 2) {
            const int lang = lang_func::GetLanguageCode();
            const bool chinese_or_korean = lang == LANG_KAN || lang == LANG_HAN || lang == LANG_KOR;
            // LANG_KAN, LANG_HAN and LANG_KOR append the party word, the others the plural suffix.
            // If that word is missing, the name is left unchanged.
            local.actor_name.m_name +=
                (chinese_or_korean ? btl_mess::get_party_word() : btl_mess::get_plural_suffix()).value_or(u"");
            local.action_chara_num = 2;
        }
        text = Expanded(main, local);
    } else if ((end_status >= static_cast<int>(E::PARALYSIS) && end_status <= static_cast<int>(E::NOREACTION)) ||
               (end_status >= static_cast<int>(E::ODOROKI2) && end_status <= static_cast<int>(E::KOORITSUKI))) {
        text = Expanded(main, m_mesmake_info);
    } else if (is(E::ODOROKI)) {
        if (arg.action_chara) {
            // With an actor present the text depends on its side and the status block is bypassed.
            // Without one the block's own text is used.
            text = Expanded(Extra(MonsterSide(arg.action_chara) ? 709 : 725), m_mesmake_info);
        } else {
            text = Expanded(main, m_mesmake_info);
        }
    } else if (is(E::STANDBY)) {
        // This branch keeps the status from reaching the general case below, so its first line is
        // queued empty even if the block has a text for it.
        text.clear();
    } else if (main) {
        // The remaining statuses have texts with printf-style places instead of name tags. They
        // are filled in order, actor first and target second, from the bare base names.
        CBTLMESS_EXTRACT_NAMEINFO actor, target;
        btl_mess::make_convert_name(m_mesmake_info.actor_name, actor);
        btl_mess::make_convert_name(m_mesmake_info.target_name, target);
        const std::array<std::u16string, 2> names = {actor.base_name, target.base_name};
        btl_mess::ReplaceSprintf(*main, text, 3, names);
    }
    Queue(arg, text, BTLMES_WAIT::AUTO);
    // The second line is queued as stored, without expanding names, and is dropped when empty,
    // unlike the first.
    if (second && !second->empty()) Queue(arg, second, BTLMES_WAIT::AUTO);
}

// Tells why an action could not be carried out. Only errors 1, 2 and 4 have names to fill in;
// other texts are queued as they are stored.
void CBtlMessage::make_action_exeerr(BTL_MESMAKE_ARGINFO& arg, int err) {
    const MaybeText text = Extra(btlmes_id::ACT_ERR + err);
    if (!text || text->empty()) {
        // An error without a text still gets an empty entry, so the caller's request leaves one
        // entry either way.
        Queue(arg, std::u16string(), BTLMES_WAIT::AUTO);
        return;
    }
    BTL_MESMAKE_INFO local;
    local.Initialize();
    std::u16string out = *text;
    if (err == 1 || err == 2) {
        btl_mess::convert_mesmake_info(arg, local, true, false, false, false, false);
        out = Expanded(text, local);
    } else if (err == 4) {
        // The team that could not come is the fourth target's; an entry with fewer targets names none.
        const VIS_COMMAND_OBJ* obj = arg.visobj.get();
        if (obj && obj->target_idnum >= 4 && obj->target_info.size() >= 4) {
            // The record at index 3 carries the team's number in result_point. If the check above
            // fails, the text is still expanded, with the team name left as Initialize set it.
            local.team_name = kx_main::SaveData().MonsterTeam.GetTeamName(obj->target_info[3]->result_point);
        }
        out = Expanded(text, local);
    }
    Queue(arg, out, BTLMES_WAIT::AUTO);
}

// Any value other than ATTACK returns before arg or m_mesmake_info is touched.
void CBtlMessage::make_threaten_msg(BTL_MESMAKE_ARGINFO& arg, int err) {
    if (err != static_cast<int>(THREATEN::ATTACK)) return;
    arg.summary_action_effect = 0;
    btl_mess::convert_mesmake_info(arg, m_mesmake_info, true, false, false, false, false);
    Queue(arg, Expanded(Extra(413), m_mesmake_info), BTLMES_WAIT::AUTO, MESTYPE::BEFORE_ACTION,
          btl_mess::BTLMES_WAITTIME_CNT_IKINARI_OSOU());
}

void CBtlMessage::make_action_status_recover(BTL_MESMAKE_ARGINFO& arg, int, int64_t status_bit) {
    const BTL_CHARA_INFO* actor = arg.action_chara;
    if (status_bit == 0 || !actor) return;
    BTL_MESMAKE_INFO local;
    local.Initialize();
    // The unit id comes from the command when there is one, while the character passed with it is
    // still the actor.
    const int unit_id = arg.visobj ? arg.visobj->unit_id : actor->unit_id;
    btl_mess::automake_chara_name(unit_id, actor, local.actor_name, true);
    for (const auto& [bits, text] : kStatusRecovery) {
        // The loop does not stop at the first match, so several statuses ending together each get
        // a line in table order. A mask holding BTL_STATUS_IRONHIDE and BTL_STATUS_HUSH queues
        // text 452 and then 465.
        if ((status_bit & bits) == bits) Queue(arg, Expanded(Extra(text), local), BTLMES_WAIT::CNT);
    }
}

// The taker fills the actor's place in both texts and the dropper the target's, so both are
// required. An item id of 0 or less means nothing was dropped.
void CBtlMessage::make_drop_item_msg(BTL_MESMAKE_ARGINFO& arg, int take_item_id, BTL_CHARA_INFO* taker,
                                     BTL_CHARA_INFO* dropper, bool in_hukuro) {
    if (take_item_id <= 0 || !taker || !dropper) return;
    BTL_MESMAKE_INFO local;
    local.Initialize();
    btl_mess::automake_chara_name(dropper->unit_id, dropper, local.target_name, true);
    local.item_name.m_unit_id = take_item_id;
    itemdata::GetItemNameString(take_item_id, local.item_name.m_name, 0);
    // Called once the item's id and name are both in place.
    local.item_name.SetWordInfo();
    btl_mess::GetBtlCharaName(taker->unit_id, local.actor_name.m_name, static_cast<int>(GROUP_ABSID::PLAYER));
    // Both lines wait for a key. The find is told first, then where the item went, 251 or 252
    // depending on in_hukuro.
    Queue(arg, Expanded(Extra(btlmes_id::TREASURE), local), BTLMES_WAIT::KEY);
    Queue(arg, Expanded(Extra(in_hukuro ? 251 : 252), local), BTLMES_WAIT::KEY);
}

// The text names nobody, so it is queued without expansion. Ids other than kBreakingItem are
// ignored.
void CBtlMessage::make_break_item_msg(BTL_MESMAKE_ARGINFO& arg, int break_item_id) {
    if (break_item_id != kBreakingItem) return;
    Queue(arg, Extra(btlmes_id::BREAK_ITEM), BTLMES_WAIT::CNT, MESTYPE::AFTER_ACTION);
}

// Modes other than 0 and 1 queue nothing.
void CBtlMessage::make_happen_nothing(BTL_MESMAKE_ARGINFO& arg, int mode) {
    if (mode == 1) Queue(arg, Extra(btlmes_id::MANTAN_FAILURE), BTLMES_WAIT::CNT);
    if (mode == 0) Queue(arg, Extra(btlmes_id::DMG_REACTION), BTLMES_WAIT::CNT);
}

// Tells either the sage effect's own line with its change in points, or the plain reset line. The
// plain one is also the fallback when the effect table has no text.
void CBtlMessage::make_tension_down(BTL_MESMAKE_ARGINFO& arg, int) {
    const BTL_CHARA_INFO* actor = arg.action_chara;
    const int unit_id = arg.visobj ? arg.visobj->unit_id : (actor ? actor->unit_id : 0);
    BTL_MESMAKE_INFO local;
    local.Initialize();
    btl_mess::automake_chara_name(unit_id, actor, local.target_name, true);
    const VIS_COMMAND_OBJ* obj = arg.visobj.get();
    // Guards both the stated number and the list itself, so index 0 is read only when a record is
    // there.
    const BTL_ACTION_TARGETINFO* first =
        obj && obj->target_idnum > 0 && !obj->target_info.empty() ? obj->target_info[0].get() : nullptr;
    if (first && !first->msg_info->is_tame_reset &&
        (first->tame_level > 0 || first->msg_info->default_effect == ACTION_EFFECT_E::TENSION_SAGE)) {
        // A missing actor is told as a monster. The record's success then picks the scene: a hero
        // who succeeded gives P_OK, a monster who failed M_NG.
        const bool monster = !actor || MonsterSide(actor);
        const int scene = first->msg_info->is_success ? (monster ? S::M_OK : S::P_OK) : (monster ? S::M_NG : S::P_NG);
        const MaybeText text = btl_msg_act::ActionMessageMan().GetMessage(
            static_cast<int>(ACTION_EFFECT_E::TENSION_SAGE), 0, scene, 0, false, 0);
        if (text) {
            local.SetValue(0, first->GetChngPoint(), 0);
            Queue(arg, Expanded(text, local), BTLMES_WAIT::AUTO);
            return;
        }
    }
    Queue(arg, Expanded(Extra(btlmes_id::TENSION_RESET), local), BTLMES_WAIT::CNT);
}

// Shared by the HP and MP notices, which differ only in the text id. The recovered amount is the
// record's add_point.
void CBtlMessage::SelfRecover(BTL_MESMAKE_ARGINFO& arg, BTL_ACTION_TARGETINFO* target, int text_id) {
    if (!target) return;
    BTL_MESMAKE_INFO local;
    local.Initialize();
    btl_mess::convert_mesmake_info(arg, local, false, false, false, false, false);
    // Set after the conversion so that this record's name stands. The average header is cleared
    // below because the line tells one character's own value.
    btl_mess::automake_chara_name(target->target_unit_id, target->p_chara_info, local.target_name, true);
    local.SetValue(0, target->add_point, 0);
    local.avg_header.clear();
    Queue(arg, Expanded(Extra(text_id), local), BTLMES_WAIT::CNT, MESTYPE::NORMAL, 0, target->sub_unique_id);
}

void CBtlMessage::make_self_recover_hp(BTL_MESMAKE_ARGINFO& arg, BTL_ACTION_TARGETINFO* target) {
    SelfRecover(arg, target, btlmes_id::HP_RECOVER);
}

void CBtlMessage::make_self_recover_mp(BTL_MESMAKE_ARGINFO& arg, BTL_ACTION_TARGETINFO* target) {
    SelfRecover(arg, target, btlmes_id::MP_RECOVER);
}

// A line whose one "%s" is the actor's battle name.
void CBtlMessage::QueueEventLine(const BTL_MESMAKE_ARGINFO& arg, int text_id, int count) {
    const BTL_CHARA_INFO* actor = arg.action_chara;
    std::u16string name;
    // Without an actor the name is asked for with unit 0 and side -1.
    btl_mess::GetBtlCharaName(actor ? actor->unit_id : 0, name, actor ? actor->IsSide() : -1);
    std::u16string out;
    // A missing text leaves the line empty, and it is queued anyway with the wait the caller asked
    // for.
    if (const MaybeText text = Extra(text_id)) btl_mess::ReplaceSprintf(*text, out, 2, std::span(&name, 1));
    Queue(arg, out, BTLMES_WAIT::CNT, MESTYPE::NORMAL, count);
}

// The opening line has no name in it and is queued as stored. The second goes through
// QueueEventLine for the actor's name, and both wait the same number of frames.
void CBtlMessage::make_kairyu_event(BTL_MESMAKE_ARGINFO& arg) {
    Queue(arg, Extra(btlmes_id::SP_KAIRYU_EVENT), BTLMES_WAIT::CNT, MESTYPE::NORMAL, kEventLineFrames);
    QueueEventLine(arg, 30001, kEventLineFrames);
}

void CBtlMessage::make_malgrim_event_kenja_fail(BTL_MESMAKE_ARGINFO& arg) { QueueEventLine(arg, 30011, 0); }

// Two fixed lines whose order of queuing is the order of the story. Neither takes a name, so no
// actor is needed here.
void CBtlMessage::make_malgrim_event_kenja_success(BTL_MESMAKE_ARGINFO& arg) {
    Queue(arg, Extra(30012), BTLMES_WAIT::CNT);
    Queue(arg, Extra(30013), BTLMES_WAIT::CNT);
}

// Lays the text out in tmpCMes to count its lines, which discards whatever that shared object held
// before. Two lines give false, three give true.
bool CBtlMessage::CheckMessageGyou(const std::u16string& text) {
    tmpCMes->Init();
    tmpCMes->MakeMesWin(text);
    return tmpCMes->GetGyouW(1) > 2;
}

}  // namespace kx
