// The narration of an action that deals no damage: healing, statuses, buffs, reflections and tension, target by
// target, with a closing line when nothing changed.
#include "battle/ai/action_def.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"

namespace kx {

namespace {

using MESTYPE = CBtlMessage::MESTYPE;
using R = BTL_DMG_REACT;
using S = ACTION_MESSAGE_SCENE_TYPE;

// Actions with a treatment of their own.
constexpr int kRunawayP = 235, kThreatenP = 236, kRunawayFailure = 2120, kRunawayFailure2 = 2140;
constexpr int kTeamCall = 269, kMendAll = 62, kFullMendAll = 63, kMangetsusou = 561, kSekaijuShizuku = 572;
constexpr int kItetsukuHadou = 107;
constexpr int kRevivalFailedText = 614;  // of the action texts

MaybeText Extra(int id) { return btl_msg_act::GetBtlExtMessageText(id); }

// Without character info the side is -1, which matches neither the tests for 0 nor those for 1.
int Side(const BTL_ACTION_TARGETINFO& t) { return t.p_chara_info ? t.p_chara_info->IsSide() : -1; }

// The reactions that let the closing line of the narration say that nothing changed.
bool Unchanged(R r) { return r == R::NO_REACT || r == R::SPELLMIRROR || r == R::ABOUT_FAILURE || r == R::NOROI_GUARD; }

// A sub-effect of 0 asks for the effect records that match any sub-effect.
int SubEffectForLookup(int sub_effect) { return sub_effect == 0 ? -1 : sub_effect; }

}  // namespace

// Special actions are settled first and return early; the rest go through the targets one by one,
// with a closing line if none of them got a text. m_mesmake_info is shared working state, so it
// has to be filled for a line before that line is expanded.
void CBtlMessage::make_action_faction_not_damage(BTL_MESMAKE_ARGINFO& arg) {
    int count = 0;
    const auto& list = btl_mess::TargetList(arg, count);
    if (count < 1) return;
    VIS_COMMAND_OBJ& obj = *arg.visobj;
    const bool field = m_use_mode == BTLMES_MODE::NORMAL;
    const bool battle_play = m_use_mode == BTLMES_MODE::BTL;
    // Ids from 3000 up are folded back onto the base range: 3062 becomes 62 and is treated as
    // kMendAll. base_id is not folded.
    const int action_id = obj.action_tagid >= 3000 ? obj.action_tagid % 3000 : static_cast<int>(obj.action_tagid);
    const int base_id = obj.action_tagid_org;
    const ACTION_DATA* data = btl_mess::NarratedActionData(action_id, base_id);
    const int effect = data ? static_cast<int>(data->effectType) : 0;
    const int sub_effect = data ? static_cast<int>(data->subEffectType) : 0;
    // A summed action speaks for all its targets at once: normally only the first target with a
    // text gets a line, and its point value is passed as 0.
    const bool summed = data && (data->misc_flags & 0x10) != 0;
    const CActionMessageManager& tables = btl_msg_act::ActionMessageMan();

    if (action_id == kRunawayP || action_id == kThreatenP || action_id == kRunawayFailure ||
        action_id == kRunawayFailure2) {
        // These actions get no text here, and their target count is cleared in the command object
        // itself, which later readers of it will see.
        obj.target_idnum = 0;
        return;
    }
    if (action_id == kTeamCall) {
        const MaybeText text = tables.GetMessage(kTeamCall, S::M_OK, 0, field, 0);
        if (!text) return;
        BTL_CHARA_INFO* actor = arg.action_chara;
        // The command's own character is preferred for the name, with the acting character of the
        // argument as the fallback.
        btl_mess::automake_chara_name(obj.unit_id, obj.p_chara_info ? obj.p_chara_info : actor,
                                      m_mesmake_info.target_name, true);
        std::u16string out;
        btl_mess::make_btl_message(text, out, m_mesmake_info);
        Queue(arg, out, BTLMES_WAIT::CNT);
        return;
    }

    // Holds up to two names, from the first targets that are neither hidden nor blank, and is
    // handed to the expansion of every target's line.
    std::array<CBTLMES_NAMEINFO, 2> names;
    int named = 0, visible = 0;
    for (int i = 0; i < count; ++i) {
        const BTL_ACTION_TARGETINFO& t = *list[static_cast<size_t>(i)];
        if (t.msg_info->hide_msg) continue;
        // Blank targets count as visible though they give no name. Only when every target is
        // hidden does the narration end here, without a closing line.
        ++visible;
        if (t.msg_info->show_blank_msg || named >= 2) continue;
        btl_mess::automake_chara_name(t.target_unit_id, t.p_chara_info, names[static_cast<size_t>(named++)], true);
    }
    if (visible == 0) return;
    const int first_side = Side(*list[0]);

    const auto queue_expanded = [&](const MaybeText& text, BTLMES_WAIT wait) {
        std::u16string out;
        btl_mess::make_btl_message(text, out, m_mesmake_info);
        Queue(arg, out, wait);
    };
    if (action_id == kMendAll || action_id == kFullMendAll || action_id == kMangetsusou ||
        action_id == kSekaijuShizuku) {
        // If such an action succeeded on nobody and is used up in the current mode, one failure
        // line replaces the narration by target. Otherwise it goes on to the loop below like any
        // other action.
        const ACTION_RADIUS consumed = battle_play ? ACTION_RADIUS::CONSUME_ON_BATTLE : ACTION_RADIUS::CONSUME_ON_FIELD;
        if (obj.success_cnt <= 0 && data && Overlaps(data->actionRadius, consumed)) {
            arg.summary_action_effect = 0;
            btl_mess::convert_mesmake_info(arg, m_mesmake_info, false, true, false, false, false);
            const MaybeText text = tables.GetMessage(base_id, S::P_NG, 1, field, 0);
            if (text) queue_expanded(text, BTLMES_WAIT::CNT);
            return;
        }
    } else if (action_id == kItetsukuHadou) {
        arg.summary_action_effect = 0;
        btl_mess::convert_mesmake_info(arg, m_mesmake_info, false, true, false, false, false);
        const bool success = obj.success_cnt >= 1;
        // One line covers all targets, with the wording chosen by the side of the first target in
        // the list: side 1 without a success gives M_NG, an unknown side gives plain OK or NG.
        const int scene = first_side == 0   ? (success ? S::P_OK : S::P_NG)
                          : first_side == 1 ? (success ? S::M_OK : S::M_NG)
                                            : (success ? S::OK : S::NG);
        const MaybeText text = tables.GetMessage(base_id, scene, 0, field, 0);
        if (text) queue_expanded(text, BTLMES_WAIT::CNT);
        return;
    }

    // Counts the targets that had a text. It decides who still gets a line and whether the closing
    // line is due; blank targets do not raise it.
    int messaged = 0;
    for (int i = 0; i < count; ++i) {
        BTL_ACTION_TARGETINFO& t = *list[static_cast<size_t>(i)];
        const TARGET_MSG_INFO& msg = *t.msg_info;
        if (msg.hide_msg) continue;
        if (msg.show_blank_msg) {
            make_blank_msg(arg);
            continue;
        }
        bool personal = !obj.need_total_msg && (obj.need_personal_msg || !summed);
        // With a summed action on three targets the first one with a text speaks and the other two
        // are passed over, except for the cases let through below.
        bool wanted = messaged == 0 || (!arg.for_selfreaction && !summed);
        // A death on side 0 is always told by name, even when the action is summed or a total
        // message is asked for.
        if ((t.reaction == R::DEAD || t.reaction == R::DEAD2) && Side(t) == 0) personal = wanted = true;
        if (!wanted && t.reaction != R::SPELLMIRROR) continue;

        arg.summary_action_effect = 0;
        if (personal || t.reaction == R::SPELLMIRROR) {
            btl_mess::convert_mesmake_info(arg, m_mesmake_info, false, false, false, false, false);
            btl_mess::automake_chara_name(t.target_unit_id, t.p_chara_info, m_mesmake_info.target_name, true);
        } else {
            btl_mess::convert_mesmake_info(arg, m_mesmake_info, true, true, false, false, false);
        }

        // The text is settled by precedence: the reaction first, then the two overrides after the
        // switch, and the message tables only if nothing has been found by then.
        MaybeText text;
        int wait_count = 0;
        switch (t.reaction) {
            case R::DEAD_ALREADY:
                // With several targets no text is set here, so the table lookup below decides.
                if (count == 1) text = Extra(521);
                break;
            case R::ACCUMLATE:
                // Level 1 gives text 270, level 2 gives 271; level 0 is left to the table lookup.
                if (t.tame_level >= 1) text = Extra(269 + t.tame_level);
                break;
            case R::HUKKATSU_FAIL: text = btl_msg_act::GetBtlActionMessageText(kRevivalFailedText); break;
            case R::SPELLMIRROR:
                text = Extra(Side(t) == 1 ? btlmes_id::SP_REFLECT_SPELLMIRROR_M : btlmes_id::SP_REFLECT_SPELLMIRROR_P);
                wait_count = btl_mess::BTLMES_WAITTIME_CNT_SPELLMIRROR();
                break;
            case R::TENSION_SAGE:
                text = Extra(t.tame_level > 0 ? btlmes_id::TENSION_SAGE : btlmes_id::TENSION_RESET);
                break;
            default:
                text = btl_mess::get_reaction_str(static_cast<int>(t.reaction), arg, &t);
                // An empty string counts as no text; otherwise it would block the table lookup.
                if (text && text->empty()) text.reset();
                break;
        }
        if (msg.is_mikawashi) {
            text = Extra(511);
            // Drops the longer wait that a reflection may have set, since its text has been
            // replaced.
            wait_count = 0;
        }
        if (t.target_scene_id != obj.act_scene_id && (t.result_status & ai_param::BTL_STATUS_DARK_BARRIER) != 0) {
            text = Extra(30010);
        }

        // Only a text from the tables can have follow-up lines; texts set by reaction or override
        // stay single.
        bool looked_up = false;
        const int scene = btl_mess::GetMessageSceneType(t);
        if (!text) {
            int own_effect = effect, own_sub = sub_effect;
            // The target's own default effect, when it has one, replaces the effect pair of the
            // action for this lookup.
            if (static_cast<int>(msg.default_effect) >= 1) {
                own_effect = static_cast<int>(msg.default_effect);
                own_sub = static_cast<int>(msg.default_sub_effect);
            }
            const int action = msg.is_use_action_id_target ? static_cast<int>(msg.action_id_target) : action_id;
            if (msg.is_use_only_default_effect) {
                text = tables.GetMessage(0, static_cast<int>(msg.default_effect),
                                         SubEffectForLookup(static_cast<int>(msg.default_sub_effect)), scene,
                                         t.msg_special_id, field, 0);
            } else {
                // Ids above 2000 are tried by action alone, with effect and sub-effect 0. If that
                // finds nothing, the base id is looked up with the effect pair.
                if (action > 2000) text = tables.GetMessage(action, 0, 0, scene, t.msg_special_id, field, 0);
                if (!text) {
                    text = tables.GetMessage(base_id, own_effect, SubEffectForLookup(own_sub), scene, t.msg_special_id,
                                             field, 0);
                }
            }
            looked_up = text.has_value();
        }
        // The counter is not raised here, so the next target is still treated as the first.
        if (!text) continue;

        m_mesmake_info.SetValue(0, summed ? 0 : t.add_point, 0);
        // A line about one target takes the fixed wait for single lines, which outranks the wait
        // set for a reflection.
        const int count_of_line = personal || t.is_alone ? btl_mess::BTLMES_WAITTIME_CNT_ACTION_ALONE() : wait_count;
        MESLIST* last = nullptr;
        if (!msg.hide_standard_msg) {
            // Step 0 queues the text already found; from step 1 on the follow-up lines are fetched
            // until a step has none.
            for (int progress = 0;; ++progress) {
                MaybeText line = progress == 0 ? text : std::nullopt;
                if (progress > 0) {
                    if (!looked_up) break;
                    line = LookUp(action_id, base_id, scene, t.msg_special_id, effect, sub_effect, field, progress);
                    if (!line) break;
                }
                std::u16string out;
                btl_mess::make_btl_message(line, out, m_mesmake_info, &names);
                if (MESLIST* entry =
                        Queue(arg, out, BTLMES_WAIT::CNT, MESTYPE::NORMAL, count_of_line, t.sub_unique_id)) {
                    last = entry;
                    if ((action_id == kMendAll || action_id == kFullMendAll) && !battle_play) entry->auto_scroll = true;
                }
            }
        }
        const bool healing =
            data && (data->effectType == ACTION_EFFECT_E::KAIFUKU || data->effectType == ACTION_EFFECT_E::ZENKAIFUKU);
        // The sound goes on the last line queued for this target, so it needs a standard line to
        // exist.
        if (last && action_id <= 700 && field && healing && t.reaction == R::HEAL) last->snd_id = BTLMES_SNDCTRL::MEND;

        if (!msg.hide_extended_msg) {
            const int level = static_cast<int>(t.tension_level);
            const int tension_text = level == 3 ? btlmes_id::TENSION_FULL : level == 4 ? 279 : 0;
            if (tension_text != 0) {
                // Two blanks stand in for the hidden standard line ahead of the tension text.
                if (msg.hide_standard_msg) {
                    make_blank_msg(arg);
                    make_blank_msg(arg);
                }
                std::u16string out;
                btl_mess::make_btl_message(Extra(tension_text), out, m_mesmake_info);
                Queue(arg, out, BTLMES_WAIT::CNT, MESTYPE::AFTER_EFFECT, 0, t.sub_unique_id);
            }
        }
        ++messaged;
    }

    // Needs at least two targets, none with a text. A single hidden target, or one with a reaction
    // outside Unchanged, is enough to suppress the line.
    if (count >= 2 && messaged == 0) {
        bool all_unchanged = true;
        for (int i = 0; i < count; ++i) {
            const BTL_ACTION_TARGETINFO& t = *list[static_cast<size_t>(i)];
            if (t.msg_info->hide_msg || !Unchanged(t.reaction)) all_unchanged = false;
        }
        if (all_unchanged) queue_expanded(Extra(btlmes_id::SP_NOTCHANGE_VALUE_0), BTLMES_WAIT::CNT);
    }
}

}  // namespace kx
