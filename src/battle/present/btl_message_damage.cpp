// The narration of a damaging action's results: the critical notice, summary or per-target damage lines, defeats,
// misses, dodges, reflections and the additional effects.
#include "battle/ai/action_def.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"

namespace kx {

namespace {

using MESTYPE = CBtlMessage::MESTYPE;
using Kind = CBtlMessage::current_msg_is;
using R = BTL_DMG_REACT;
using S = ACTION_MESSAGE_SCENE_TYPE;

// Caps the loops that count progress upwards through the damage texts. They normally end at the
// first number without a text.
constexpr int kMostLines = 20;
// For this action the speaker of the summary line is picked by points gained instead of by
// reaction.
constexpr int kTeamMindBreak = 649;
// For this action a group miss takes its scene from the target's side, not from
// GetMessageSceneType.
constexpr int kNoroiAttack = 436;
constexpr int kDarkBarrierText = 30010;
constexpr int kDodgeText = 511;

MaybeText Extra(int id) { return btl_msg_act::GetBtlExtMessageText(id); }

std::u16string Expanded(const MaybeText& text, const BTL_MESMAKE_INFO& inf) {
    std::u16string out;
    btl_mess::make_btl_message(text, out, inf);
    return out;
}

// Relies on the order of the enumerators. A reaction added between the bounds used by IsNoDamage
// would count as no damage without any change here.
bool Between(R r, R low, R high) { return r >= low && r <= high; }
bool IsHit(R r) { return r == R::DMG || r == R::DMG2; }
bool IsDead(R r) { return r == R::DEAD || r == R::DEAD2; }
bool IsFaint(R r) { return r == R::FAINT || r == R::FAINT2; }
bool IsNoDamage(R r) { return Between(r, R::NODMG, R::NODMG2_SHIELD_NON); }

// Gives -1 when the record has no character. That is neither the party's 0 nor the monsters' 1, so
// such a target follows the non-party paths below.
int Side(const BTL_ACTION_TARGETINFO& t) { return t.p_chara_info ? t.p_chara_info->IsSide() : -1; }
bool PartySide(int side) { return side == 0; }

// A missing text counts as having no break, so it does not by itself prevent joining.
bool HasLineBreak(const MaybeText& text) { return text && text->find(u'\n') != std::u16string::npos; }

// Who among the damage targets was hit, killed, missed or dodged, and what stands for them.
struct Tally {
    // The counts overlap: a target killed by damage is both a defeat and a hit, while an instant
    // defeat is not a hit.
    int defeats = 0, instant_defeats = 0, hits = 0, misses = 0, dodges = 0, criticals = 0;
    bool barrier = false;
    // These point into the command's target records and own nothing. Each is null while its count
    // is 0 and otherwise keeps the first match in list order.
    BTL_ACTION_TARGETINFO *first_defeated = nullptr, *first_hit = nullptr, *first_missed = nullptr,
                          *first_dodging = nullptr;
};

// Makes one pass before any line is queued, because the choice between group lines depends on
// every target's result.
Tally Count(const VIS_COMMAND_OBJ::TargetRecords& list, int count, int actor_scene) {
    Tally tally;
    for (int i = 0; i < count; ++i) {
        BTL_ACTION_TARGETINFO& t = *list[static_cast<size_t>(i)];
        const ACTION_EFFECT_E effect = t.msg_info->default_effect;
        // Records of other effects are left out, so a stat change or an ailment cannot make the
        // action look like a hit or a miss.
        if (effect != ACTION_EFFECT_E::DAMAGE && effect != ACTION_EFFECT_E::SOKUSHI) continue;
        if (IsDead(t.reaction)) {
            ++tally.defeats;
            if (!tally.first_defeated) tally.first_defeated = &t;
            if (effect == ACTION_EFFECT_E::SOKUSHI) ++tally.instant_defeats;
        }
        // With one target hit, one killed by damage and one killed by an instant effect, this
        // gives 2 defeats, 1 instant defeat and 2 hits.
        if (IsHit(t.reaction) || (IsDead(t.reaction) && effect != ACTION_EFFECT_E::SOKUSHI)) {
            ++tally.hits;
            if (!tally.first_hit) tally.first_hit = &t;
        }
        // FAINT splits on is_mikawashi: without the flag it is a miss here, with it a dodge below.
        // No target is counted as both.
        if (IsNoDamage(t.reaction) || (IsFaint(t.reaction) && !t.msg_info->is_mikawashi)) {
            ++tally.misses;
            if (!tally.first_missed) tally.first_missed = &t;
        }
        if (IsFaint(t.reaction) && t.msg_info->is_mikawashi) {
            ++tally.dodges;
            if (!tally.first_dodging) tally.first_dodging = &t;
        }
        tally.criticals += t.kaishin_flag ? 1 : 0;
        // The target must be in a different scene from the actor. One such target sets the flag,
        // and the barrier text then replaces the miss text for the whole action.
        if (t.target_scene_id != actor_scene && (t.result_status & ai_param::BTL_STATUS_DARK_BARRIER) != 0) {
            tally.barrier = true;
        }
    }
    return tally;
}

// The defeat text of a scene: the message-only action's, the base action's, its plain variant, else `fallback` for
// the defeated name.
MaybeText DefeatText(int action_id, int base_id, int scene, int special) {
    const CActionMessageManager& tables = btl_msg_act::ActionMessageMan();
    MaybeText text;
    // At every step an empty text counts as missing, which is stricter than LookUp. The result is
    // therefore either a usable text or nothing, and callers need only one test before falling
    // back to the plain defeat line.
    if (action_id >= 2001) text = tables.GetMessage(action_id, 0, 0, scene, special, false, 0);
    const int damage = static_cast<int>(ACTION_EFFECT_E::DAMAGE);
    if (!text || text->empty()) text = tables.GetMessage(base_id, damage, 0, scene, special, false, 0);
    // Drops the special id, so a special variant without a defeat text of its own uses the
    // action's ordinary one.
    if (!text || text->empty()) text = tables.GetMessage(base_id, damage, 0, scene, 0, false, 0);
    if (text && text->empty()) text.reset();
    return text;
}

}  // namespace

// The fallback to the base action is decided separately for each progress number. An own text that
// exists but is empty is kept and does not fall back.
MaybeText CBtlMessage::LookUp(int action_id, int base_id, int scene, int special, int effect, int sub_effect,
                              bool field, int progress) {
    const CActionMessageManager& tables = btl_msg_act::ActionMessageMan();
    MaybeText text;
    if (action_id > 2000) text = tables.GetMessage(action_id, 0, 0, scene, special, field, progress);
    if (!text) text = tables.GetMessage(base_id, effect, sub_effect, scene, special, field, progress);
    return text;
}

// Tells one target's miss and updates the caller's state. It returns false only when the barrier
// text is missing, and then last, changed and already_miss_msg keep their values.
bool CBtlMessage::make_action_faction_damage_INTERNAL_MAKE_DAMAE_MISS_MESSAGE(
    BTL_MESMAKE_ARGINFO& arg, BTL_ACTION_TARGETINFO& target, int action_id, int base_id, bool is_dark_barrier,
    bool is_field, current_msg_is& last, bool& changed, bool& already_miss_msg) {
    // Writes the name into the shared m_mesmake_info, so the lines expanded below speak of this
    // target.
    btl_mess::automake_chara_name(target.target_unit_id, target.p_chara_info, m_mesmake_info.target_name, true);
    const int count = btl_mess::BTLMES_WAITTIME_CNT_ATTACK_ALONE();
    if (is_dark_barrier) {
        const MaybeText text = Extra(kDarkBarrierText);
        if (!text) return false;
        Queue(arg, Expanded(text, m_mesmake_info), BTLMES_WAIT::CNT, MESTYPE::NORMAL, count, target.sub_unique_id);
    } else {
        const int scene = btl_mess::GetMessageSceneType(target);
        for (int progress = 0; progress < kMostLines; ++progress) {
            const MaybeText text = LookUp(action_id, base_id, scene, target.msg_special_id,
                                          static_cast<int>(ACTION_EFFECT_E::DAMAGE), 0, is_field, progress);
            if (!text) break;
            Queue(arg, Expanded(text, m_mesmake_info), BTLMES_WAIT::CNT, MESTYPE::NORMAL, count, target.sub_unique_id);
        }
    }
    // Must be worked out before last is overwritten on the next line, since it compares the
    // previous kind of message with a miss.
    changed = last != current_msg_is::miss;
    last = current_msg_is::miss;
    already_miss_msg = true;
    return true;
}

// Queues the lines for one action's targets in list order. The tally decides which group lines are
// wanted, flags keep each of them to one telling, and the target loop mixes them with the lines
// told per target. In summary mode the additional effects follow in a loop of their own.
void CBtlMessage::make_action_faction_damage(BTL_MESMAKE_ARGINFO& arg) {
    int count = 0;
    const auto& list = btl_mess::TargetList(arg, count);
    if (count < 1) return;
    VIS_COMMAND_OBJ& obj = *arg.visobj;
    const bool field = m_use_mode == BTLMES_MODE::NORMAL;
    const int action_id = obj.action_tagid >= 3000 ? obj.action_tagid % 3000 : static_cast<int>(obj.action_tagid);
    const int base_id = obj.action_tagid_org;
    const ACTION_DATA* data = btl_mess::NarratedActionData(action_id, base_id);
    // Each target is told separately only if the action has data, its 0x10 flag is clear and this
    // is not a self reaction. Otherwise, including when the data is missing, the results are
    // summed up.
    const bool per_target = !arg.for_selfreaction && data && (data->misc_flags & 0x10) == 0;
    const bool summary = !per_target;
    const int acting_unit = obj.unit_id;

    const Tally tally = Count(list, count, obj.act_scene_id);
    BTL_ACTION_TARGETINFO* representative = tally.first_hit;
    if (action_id == kTeamMindBreak) {
        for (int i = 0; i < count; ++i) {
            BTL_ACTION_TARGETINFO& t = *list[static_cast<size_t>(i)];
            // Takes the first target that did not evade and has points above 0. If there is none,
            // the first target hit keeps the role.
            if (!IsFaint(t.reaction) && t.add_point > 0) {
                representative = &t;
                break;
            }
        }
    }
    const bool want_summary = summary && tally.hits >= 1 && representative;
    // At least one defeat must come from damage. With 2 defeats that are both instant there is no
    // group line.
    const bool want_group_defeat =
        summary && tally.defeats >= 1 && tally.defeats > tally.instant_defeats && tally.first_defeated;
    // One hit or one defeat among the targets is enough to keep a group miss from being told.
    const bool want_group_miss =
        summary && tally.hits == 0 && tally.defeats == 0 && tally.misses >= 1 && tally.first_missed;
    // Misses outrank dodges: with 1 miss and 2 dodges the miss is told for the group and the group
    // dodge line is not.
    const bool want_group_dodge = summary && tally.hits == 0 && tally.defeats == 0 && tally.misses == 0 &&
                                  tally.dodges >= 1 && tally.first_dodging;
    // Chosen once for the whole action, so with two or more hits even lines about a single target
    // use the wide attack's wait.
    const int damage_count =
        tally.hits >= 2 ? btl_mess::BTLMES_WAITTIME_CNT_ATTACK_WIDE() : btl_mess::BTLMES_WAITTIME_CNT_ATTACK_ALONE();
    const int alone = btl_mess::BTLMES_WAITTIME_CNT_ATTACK_ALONE();

    bool critical_said = false, summary_said = false, group_defeat_said = false, group_dodge_said = false,
         miss_said = false, defeat_said = false;
    // Together with last_damage this decides whether a defeat may be joined. The entry alone is
    // not enough, because a miss or a dodge may have been told since.
    current_msg_is last = current_msg_is::none;
    MESLIST* last_damage = nullptr;
    const auto queue_damage = [&](const std::u16string& text, int sub) {
        // A null entry leaves the previous one in place, so last_damage always points to a line
        // that was queued.
        if (MESLIST* entry = Queue(arg, text, BTLMES_WAIT::CNT, MESTYPE::NORMAL, damage_count, sub))
            last_damage = entry;
    };
    // A defeat joins the damage line before it when both are one line long.
    const auto can_join = [&](const MaybeText& raw) {
        // The damage line is tested as queued, but the defeat text before its names are filled in.
        return last_damage && last == current_msg_is::damage && !HasLineBreak(last_damage->message) &&
               !HasLineBreak(raw);
    };
    const auto queue_defeat = [&](const MaybeText& raw, const std::u16string& text, int sub, bool join_allowed) {
        if (!can_join(raw)) {
            // Forgetting the damage line here stops a later defeat from attaching itself to one
            // told before this entry.
            last_damage = nullptr;
            last = current_msg_is::none;
            Queue(arg, text, BTLMES_WAIT::CNT, MESTYPE::NORMAL, alone, sub);
        } else if (join_allowed) {
            // Passing last_damage as the parent is what joins the two. The other branches go
            // through Queue, which has no parent to give.
            add_meslist(arg.visobj.get(), arg.unique_id, sub, 0, BTLMES_WAIT::CNT, text, MESTYPE::NORMAL, alone,
                        last_damage);
        } else {
            Queue(arg, text, BTLMES_WAIT::CNT, MESTYPE::NORMAL, alone, sub);
        }
    };
    // The additional effect lines of a target, from the effect table alone.
    const auto effect_lines = [&](BTL_ACTION_TARGETINFO& t, int sub) {
        // Uses its own info, so the names and values in m_mesmake_info stay as the damage lines
        // left them.
        BTL_MESMAKE_INFO local;
        local.Initialize();
        btl_mess::convert_mesmake_info(arg, local, false, true, false, false, true);
        btl_mess::automake_chara_name(t.target_unit_id, t.p_chara_info, local.target_name, true);
        local.SetValue(0, t.add_point, 0);
        const int scene = btl_mess::GetMessageSceneType(t);
        const CActionMessageManager& tables = btl_msg_act::ActionMessageMan();
        // Ends only at the first progress number for which the table has no text.
        for (int progress = 0;; ++progress) {
            const MaybeText text = tables.GetMessage(static_cast<int>(t.msg_info->default_effect),
                                                     static_cast<int>(t.msg_info->default_sub_effect), scene,
                                                     t.msg_special_id, field, progress);
            if (!text) break;
            Queue(arg, Expanded(text, local), BTLMES_WAIT::AUTO, MESTYPE::NORMAL, 0, sub);
        }
    };
    const auto other_effect = [](const BTL_ACTION_TARGETINFO& t) {
        // An additional effect is one that is neither damage nor an instant defeat, and it must
        // have succeeded to be told.
        const ACTION_EFFECT_E effect = t.msg_info->default_effect;
        return static_cast<int>(effect) >= 0 && effect != ACTION_EFFECT_E::DAMAGE &&
               effect != ACTION_EFFECT_E::SOKUSHI && t.msg_info->is_success;
    };

    const auto failed_extra = [](const BTL_ACTION_TARGETINFO& t) {
        // The failed counterpart of other_effect. It demands an effect above 0, where other_effect
        // also accepts 0.
        const ACTION_EFFECT_E effect = t.msg_info->default_effect;
        return static_cast<int>(effect) > 0 && effect != ACTION_EFFECT_E::DAMAGE &&
               effect != ACTION_EFFECT_E::SOKUSHI && !t.msg_info->is_success;
    };

    // Group lines are told at the first target that is not skipped, so they come before that
    // target's own lines. For one target the order is critical, damage, defeat, miss or dodge,
    // then the additional effect.
    for (int i = 0; i < count; ++i) {
        BTL_ACTION_TARGETINFO& t = *list[static_cast<size_t>(i)];
        const TARGET_MSG_INFO& msg = *t.msg_info;
        if (msg.hide_msg || t.reaction == R::DEAD_ALREADY) continue;
        if (msg.show_blank_msg) {
            // Queues a blank for every such target and moves on, so a blank target never triggers
            // a group line.
            make_blank_msg(arg);
            continue;
        }
        const int side = Side(t);

        // Told once however many targets took a critical, and only for a hero's action. Its
        // BEFORE_EFFECT type sets it apart from the damage lines that follow.
        if (tally.criticals >= 1 && !critical_said &&
            btl_chrinfo::get_unit_category(acting_unit) == UNIT_CATEGORY::HERO) {
            Queue(arg, Extra(btlmes_id::KAISHIN), BTLMES_WAIT::CNT, MESTYPE::BEFORE_EFFECT,
                  btl_mess::BTLMES_WAITTIME_CNT_KAISHIN());
            critical_said = true;
        }

        if (want_summary && !summary_said && !obj.hide_damage_msg) {
            // Set before the conversion, which receives arg. The other group lines put it back to
            // 0 before their own conversions where they need it.
            arg.summary_action_effect = 1;
            btl_mess::convert_mesmake_info(arg, m_mesmake_info, true, true, false, false, true);
            const int scene = btl_mess::GetMessageSceneType(*representative);
            // Counts targets whose points are not 0. Points of 0, 35 and 0 give 1, so the line is
            // worded as a single hit even though three targets were aimed at.
            int non_zero = 0;
            for (int k = 0; k < count; ++k) non_zero += list[static_cast<size_t>(k)]->add_point != 0 ? 1 : 0;
            const bool single = count == 1 || non_zero == 1;
            const MaybeText summary_caption = btl_mess::get_summary_caption();
            const bool total =
                !m_mesmake_info.avg_header.empty() && summary_caption && m_mesmake_info.avg_header == *summary_caption;
            const CActionMessageManager& tables = btl_msg_act::ActionMessageMan();
            for (int progress = 0; progress < kMostLines; ++progress) {
                MaybeText text = LookUp(action_id, base_id, scene, representative->msg_special_id,
                                        static_cast<int>(ACTION_EFFECT_E::DAMAGE), 0, field, progress);
                if (!text) break;
                if (single || total) {
                    // A group text that tells one hit is said as the single attack's.
                    if (text == tables.GetMessage(action_list::ATTACK_BOOMERANG, S::M_OK, 0, false, 0)) {
                        text = tables.GetMessage(action_list::ATTACK, S::M_OK, 0, false, 0);
                    }
                    if (text == tables.GetMessage(action_list::SEAR, S::P_OK, 0, false, 0)) {
                        text = tables.GetMessage(action_list::CINDER, S::P_OK, 0, false, 0);
                    }
                }
                queue_damage(Expanded(text, m_mesmake_info), representative->sub_unique_id);
            }
            last = current_msg_is::damage;
            // Set even if no text was found, so later targets do not repeat the search.
            summary_said = true;
        }

        // Covers targets outside the party only. Party members are always named one by one further
        // down, even in summary mode.
        if (want_group_defeat && !group_defeat_said && !PartySide(side)) {
            arg.summary_action_effect = 0;
            btl_mess::convert_mesmake_info(arg, m_mesmake_info, true, false, true, false, false);
            MaybeText raw = DefeatText(action_id, base_id, S::DEAD_M, tally.first_defeated->msg_special_id);
            if (!raw) {
                // Without a defeat text the name itself is turned into its defeated form and put
                // into the plain line. This must happen before raw is expanded, since the
                // expansion reads that name.
                std::u16string dead;
                btl_mess::make_dead_charaname(m_mesmake_info.target_name, dead);
                m_mesmake_info.target_name.m_name = dead;
                raw = Extra(211);
            }
            queue_defeat(raw, Expanded(raw, m_mesmake_info), tally.first_defeated->sub_unique_id, true);
            // Setting defeat_said as well keeps a party member's defeat later in the loop from
            // being joined to the same damage line.
            group_defeat_said = defeat_said = true;
        }

        const bool instant = msg.default_effect == ACTION_EFFECT_E::SOKUSHI;
        // An instant defeat is told per target even in summary mode, and hide_damage_msg does not
        // silence it.
        if ((IsHit(t.reaction) || IsDead(t.reaction)) && ((per_target && !obj.hide_damage_msg) || instant)) {
            const int effect = static_cast<int>(instant ? ACTION_EFFECT_E::SOKUSHI : ACTION_EFFECT_E::DAMAGE);
            // Removes the header a summary conversion may have left, which would make one target's
            // value read as an average or total.
            m_mesmake_info.avg_header.clear();
            btl_mess::automake_chara_name(t.target_unit_id, t.p_chara_info, m_mesmake_info.target_name, true);
            m_mesmake_info.SetValue(0, t.add_point, 0);
            const int scene = btl_mess::GetMessageSceneType(t);
            for (int progress = 0; progress < kMostLines; ++progress) {
                const MaybeText text = LookUp(action_id, base_id, scene, t.msg_special_id, effect, 0, field, progress);
                if (!text) break;
                queue_damage(Expanded(text, m_mesmake_info), t.sub_unique_id);
            }
            // An instant defeat is not recorded as damage, so the defeat line that follows cannot
            // join it and gets an entry of its own.
            last = instant ? current_msg_is::sokushi : current_msg_is::damage;
            if (!instant) summary_said = true;
        }

        // In summary mode other targets are covered by the group line above, so only party members
        // pass. hide_dead_msg silences this line alone, not the damage.
        if (IsDead(t.reaction) && (per_target || PartySide(side)) && !msg.hide_dead_msg) {
            btl_mess::automake_chara_name(t.target_unit_id, t.p_chara_info, m_mesmake_info.target_name, true);
            const int scene = PartySide(side) ? S::DEAD_P : S::DEAD_M;
            MaybeText raw = DefeatText(action_id, base_id, scene, t.msg_special_id);
            if (!raw) {
                std::u16string dead;
                btl_mess::make_dead_charaname(m_mesmake_info.target_name, dead);
                m_mesmake_info.target_name.m_name = dead;
                raw = Extra(PartySide(side) ? 210 : 211);
            }
            // Only the first defeat may be joined. If two targets fall in turn, the first defeat
            // attaches to its damage line and the second stands alone after its own.
            queue_defeat(raw, Expanded(raw, m_mesmake_info), t.sub_unique_id, !defeat_said);
            defeat_said = true;
        }

        if (want_group_miss && !miss_said) {
            arg.summary_action_effect = 0;
            btl_mess::convert_mesmake_info(arg, m_mesmake_info, true, false, false, false, false);
            BTL_ACTION_TARGETINFO& missed = *tally.first_missed;
            // One target behind the barrier is enough for the barrier text to stand for the whole
            // group's miss.
            if (tally.barrier) {
                const MaybeText text = Extra(kDarkBarrierText);
                // A missing text leaves the loop over the targets, so later targets are not told
                // in it. The effect loop of summary mode still runs.
                if (!text) break;
                Queue(arg, Expanded(text, m_mesmake_info), BTLMES_WAIT::CNT, MESTYPE::NORMAL, alone,
                      missed.sub_unique_id);
            } else {
                int scene = btl_mess::GetMessageSceneType(missed);
                // The scene is forced to the failure of the target's side. A target without a
                // character counts as the party's here.
                if (action_id == kNoroiAttack) scene = Side(missed) == 1 ? S::M_NG : S::P_NG;
                for (int progress = 0; progress < kMostLines; ++progress) {
                    const MaybeText text = LookUp(action_id, base_id, scene, missed.msg_special_id,
                                                  static_cast<int>(ACTION_EFFECT_E::DAMAGE), 0, field, progress);
                    if (!text) break;
                    Queue(arg, Expanded(text, m_mesmake_info), BTLMES_WAIT::CNT, MESTYPE::NORMAL, alone,
                          missed.sub_unique_id);
                }
            }
            last = current_msg_is::miss;
            miss_said = true;
        }

        if (want_group_dodge && !group_dodge_said) {
            btl_mess::convert_mesmake_info(arg, m_mesmake_info, true, false, false, false, false);
            Queue(arg, Expanded(Extra(kDodgeText), m_mesmake_info), BTLMES_WAIT::CNT, MESTYPE::NORMAL, alone,
                  tally.first_dodging->sub_unique_id);
            // Recording the dodge keeps a defeat told later from joining a damage line that came
            // before it.
            last = current_msg_is::mikawashi;
            group_dodge_said = true;
        }

        bool changed = false;
        if (IsNoDamage(t.reaction) || (t.reaction == R::NO_REACT && t.react_status == 0)) {
            // A blow's extra effect that did not take (a bite's sleep) is no miss of the blow: telling it with the
            // damage's miss text would contradict the damage line just said.
            if (per_target && !(t.reaction == R::NO_REACT && failed_extra(t))) {
                make_action_faction_damage_INTERNAL_MAKE_DAMAE_MISS_MESSAGE(arg, t, action_id, base_id, tally.barrier,
                                                                            field, last, changed, miss_said);
            }
        } else if (IsFaint(t.reaction) && per_target) {
            if (!msg.is_mikawashi) {
                make_action_faction_damage_INTERNAL_MAKE_DAMAE_MISS_MESSAGE(arg, t, action_id, base_id, tally.barrier,
                                                                            field, last, changed, miss_said);
            }
            btl_mess::automake_chara_name(t.target_unit_id, t.p_chara_info, m_mesmake_info.target_name, true);
            if (t.reaction == R::FAINT2) {
                btl_mess::convert_mesmake_info(arg, m_mesmake_info, true, false, false, false, false);
            }
            const MaybeText text = Extra(kDodgeText);
            if (!text) break;
            Queue(arg, Expanded(text, m_mesmake_info), BTLMES_WAIT::CNT, MESTYPE::NORMAL, alone, t.sub_unique_id);
            last = current_msg_is::mikawashi;
            group_dodge_said = true;
        } else if (t.reaction == R::SPELLMIRROR && per_target) {
            // Passes only the name string, where the other branches hand over the whole
            // target_name.
            btl_mess::automake_chara_name(t.target_unit_id, t.p_chara_info, m_mesmake_info.target_name.m_name, true);
            const MaybeText text =
                Extra(PartySide(side) ? btlmes_id::SP_REFLECT_SPELLMIRROR_P : btlmes_id::SP_REFLECT_SPELLMIRROR_M);
            if (!text) break;
            Queue(arg, Expanded(text, m_mesmake_info), BTLMES_WAIT::CNT, MESTYPE::NORMAL,
                  btl_mess::BTLMES_WAITTIME_CNT_SPELLMIRROR(), t.sub_unique_id);
            last = current_msg_is::spellmirror;
        }

        // These reactions already had their turn above, so telling the effect as well would
        // describe the same target twice. What is left are targets whose result is the additional
        // effect itself.
        const bool told_above = IsNoDamage(t.reaction) || IsHit(t.reaction) || IsDead(t.reaction) ||
                                t.reaction == R::SPELLMIRROR || (t.reaction == R::NO_REACT && t.react_status == 0);
        if (per_target && !told_above && other_effect(t)) effect_lines(t, t.sub_unique_id);
    }

    if (summary) {
        // Runs after the group lines, so the shared result is told before what happened to
        // individual targets. Hidden and blank targets are skipped here again because this loop
        // goes through the list from the start.
        for (int i = 0; i < count; ++i) {
            BTL_ACTION_TARGETINFO& t = *list[static_cast<size_t>(i)];
            if (t.msg_info->hide_msg || t.msg_info->show_blank_msg || !other_effect(t)) continue;
            const bool alive = t.p_chara_info && t.p_chara_info->GetHp() > 0;
            // A target that has fallen gets no effect line, except for a theft, which is still
            // told. The lines carry sub id 0 and are not tied to a single target's record.
            if (alive || t.msg_info->default_effect == ACTION_EFFECT_E::STEAL) effect_lines(t, 0);
        }
    }
}

}  // namespace kx
