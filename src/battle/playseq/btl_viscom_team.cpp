// The monster team: its call, its return, its joint spells with their spill-over onto the party standing aside, and
// its multi-hit techniques whose hits gather in one entry before the final blow.
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/playseq/btl_viscom.hpp"
#include "battle/playseq/btl_viscom_frame.hpp"
#include "port/debug.hpp"

namespace kx {

using namespace btl_viscom_frame;
using namespace action_list;
using R = BTL_DMG_REACT;

namespace {

constexpr int kCallTeamRecords = 4;  // the fourth carries the called team's id

// The one test for what counts as a strike, shared by the hit walks and the final blow, so both
// agree on which results they take.
bool HitOrMiss(const brsCAction& r) { return r.GetDamageResult() || r.GetFailedResult(); }

// After every hit of a multi-hit technique: a hit that landed always shows as one, a miss as a sidestep.
void HitReaction(BTL_ACTION_TARGETINFO& t, const brsCAction& r) {
    // Only the reactions that would show no hit are raised: NO_REACT and NODMG become DMG, and
    // NODMG2 becomes DMG2. Others, such as a death, stay as Fill set them.
    if (r.GetDamageResult()) {
        if (t.reaction == R::NO_REACT || t.reaction == R::NODMG)
            t.reaction = R::DMG;
        else if (t.reaction == R::NODMG2)
            t.reaction = R::DMG2;
    } else if (t.reaction != R::FAINT && t.reaction != R::FAINT2) {
        // A wide-range miss among several targets gives FAINT; a miss that is not wide-range, or
        // one with a lone target, gives FAINT2.
        t.reaction = !t.is_wide_range || t.is_alone ? R::FAINT2 : R::FAINT;
    }
    // Single hits are silent.
    t.msg_info->hide_msg = true;
}

// The final blow: the result after the hits, or the last one again when the list has ended.
brsCAction* FinalBlow(ActionResultSum& sum) {
    brsCActionResult& list = sum.act_rslt;
    // Reads on from wherever the hit walk stopped, so that walk must have kept the cursor open.
    // With three hits read and a fourth result left, this is the fourth; with none left, Back
    // returns to the third.
    brsCAction* r = list.Get();
    if (!r) {
        list.Back();
        r = list.Get();
    }
    // A result of another kind is not a blow, and the callers must be ready for null. The cursor
    // stays open in either case, and closing it is up to them.
    return r && HitOrMiss(*r) ? r : nullptr;
}

// The technique's own entry without targets, from the first result.
Ref<VIS_COMMAND_OBJ> TechniqueEntry(ActionResultSum& sum) {
    // Null for an empty list as well as for a full table; callers that need the entry stop on
    // either.
    brsCAction* first = FirstResult(sum);
    return first ? Entry(sum, first, 0, 0) : nullptr;
}

// An entry for one part of a technique, told as one action of one.
Ref<VIS_COMMAND_OBJ> PartEntry(ActionResultSum& sum, brsCAction* r, int target_num, ACTION_LIST_E shown) {
    Ref<VIS_COMMAND_OBJ> obj = Entry(sum, r, target_num, 0);
    if (!obj) return nullptr;
    obj->action_tagid = shown;
    obj->action_count = obj->action_count_max = 1;
    obj->threaten = THREATEN::NONE;
    return obj;
}

bool StatusOf(const brsCAction& r, ACTION_EFFECT_E effect) {
    // The status result may be absent, so it is checked before its type is read; a result without
    // one matches no effect.
    const brsCStatusOnOff* st = r.GetStatusOnOffResult();
    return st && st->GetEffectType() == effect;
}

// A spill-over pass: each standby result that `holds` gets an entry shown as `shown`.
void SpillOverPass(ActionResultSum& sum, bool (*holds)(const brsCAction&), ACTION_LIST_E shown, bool hide_msg,
                   int target_num = 1) {
    Pass pass(sum, sum.total_num);
    while (brsCAction* r = pass.Next()) {
        if (!IsStandby(*r) || !holds(*r)) continue;
        Ref<VIS_COMMAND_OBJ> spill;
        if (target_num == 1) {
            // SpillOverEntry holds a single record, so it serves only a count of one. For another
            // count the branch below sets the same single action, standby mark and hidden line by
            // hand.
            spill = SpillOverEntry(sum, r);
        } else if ((spill = Entry(sum, r, target_num, 0))) {
            spill->action_count = spill->action_count_max = 1;
            spill->threaten = THREATEN::NONE;
            spill->hide_action_msg = spill->is_okobore = true;
        }
        if (!spill) break;
        spill->action_tagid = shown;
        // An entry whose record did not succeed is freed again inside this call, and the walk goes
        // on; only a false return ends it.
        if (!FillSpillOver(sum, spill, r, hide_msg)) break;
    }
}

// Fills the entry's next record with the result, its own line hidden; false when no record could be had.
bool FillQuiet(ActionResultSum& sum, VIS_COMMAND_OBJ* obj, brsCAction* r) {
    BTL_ACTION_TARGETINFO* t = Fill(sum, obj, r);
    if (t) t->msg_info->hide_msg = true;
    return t != nullptr;
}

bool Heal(const brsCAction& r) { return r.GetHealResult() != nullptr; }
bool Revival(const brsCAction& r) { return r.GetRevivalResult() != nullptr; }
bool DefenceDown(const brsCAction& r) { return StatusOf(r, ACTION_EFFECT_E::DEFENCE_DOWN); }
bool MagicBarrier(const brsCAction& r) { return StatusOf(r, ACTION_EFFECT_E::MAGIC_BARRIER); }

// One status pass of the team's guarding spells: the first matching result makes the entry; false when it could not
// be had, which ends the builder.
bool StatusPass(ActionResultSum& sum, ACTION_EFFECT_E effect, ACTION_LIST_E shown, int special_id) {
    Pass pass(sum, sum.total_num);
    Ref<VIS_COMMAND_OBJ> obj;
    while (brsCAction* r = pass.Next()) {
        if (IsStandby(*r) || !StatusOf(*r, effect)) continue;
        if (!obj) {
            obj = PartEntry(sum, r, sum.tgt_num, shown);
            // Only a missing entry is reported as false. Finding no match, or running out of
            // records further down, still returns true, so the next part is built.
            if (!obj) return false;
            // The number tells the parts of one technique apart in the narration, since each is
            // narrated by the same chosen action.
            obj->msg_special_id = static_cast<int8_t>(special_id);
            NarrateByChosenAction(sum, *obj);
        }
        if (!FillQuiet(sum, obj.get(), r)) break;
    }
    return true;
}

// The hits of the members, one record per kept result, each with the hit reaction; the cursor stays open for the
// final blow.
Ref<VIS_COMMAND_OBJ> HitPass(ActionResultSum& sum, int results, int capacity, bool own_threat_none) {
    Pass pass(sum, results);
    // Without this the cursor would be closed at the end of the walk, and FinalBlow could not read
    // the result after the hits.
    pass.Keep();
    Ref<VIS_COMMAND_OBJ> hits;
    while (brsCAction* r = pass.Next()) {
        // A skipped result still uses up one of `results`: with four to read and one that is
        // neither damage nor failure, three records are filled, and the cursor still stands after
        // the fourth.
        if (!HitOrMiss(*r)) continue;
        if (!hits) {
            hits = Entry(sum, r, capacity, 0);
            if (!hits) break;
            if (own_threat_none) hits->threaten = THREATEN::NONE;
        }
        BTL_ACTION_TARGETINFO* t = Fill(sum, hits.get(), r);
        if (!t) break;
        HitReaction(*t, *r);
    }
    // Null when none of the results was a hit or a miss, or when no entry could be had.
    return hits;
}

// The final blow of the two techniques that take something after it: an entry of room for two.
void FinalBlowAndAfter(ActionResultSum& sum, ACTION_LIST_E (*shown)(ActionResultSum&),
                       bool (*after_holds)(const brsCAction&)) {
    // The returned entry is not needed here: it is already on the turn's list, and the blow gets
    // an entry of its own.
    HitPass(sum, sum.team_tech_num, sum.team_tech_num, false);
    Ref<VIS_COMMAND_OBJ> blow;
    if (brsCAction* r = FinalBlow(sum)) {
        // `shown` is called after the blow has been read, so it can look at the result that
        // follows it; one record is for the blow and one for that result.
        blow = PartEntry(sum, r, 2, shown(sum));
        if (blow) {
            blow->hide_action_msg = true;
            Fill(sum, blow.get(), r);
        }
    }
    if (!blow) {
        Debug::Assert(false, "btl_viscom: no final blow to add to");
        // The hit walk left the cursor open, so it has to be closed on this way out too.
        sum.act_rslt.GetEnd();
        return;
    }
    // The result directly after the blow joins the same entry if it is of the expected kind;
    // otherwise it is read and left out.
    if (brsCAction* r = sum.act_rslt.Get(); r && after_holds(*r)) Fill(sum, blow.get(), r);
    sum.act_rslt.GetEnd();
}

}  // namespace

void btl_viscom::CreateVisCommand_CALL_TEAM(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    const int team = sum.info.call_team_id;
    brsCAction* first = FirstResult(sum);
    if (!first) return;
    const Ref<VIS_COMMAND_OBJ> obj = Entry(sum, first, kCallTeamRecords, 0);
    if (!obj) return;
    obj->threaten = THREATEN::NONE;
    // All four records are taken for the same first result and differ only in result_point: for
    // team 12 they hold 0, 0, 0 and 12. The id has to be in the last one.
    for (int i = 0; i < kCallTeamRecords; ++i) {
        BTL_ACTION_TARGETINFO* t = Take(sum, obj.get(), first);
        if (!t) return;
        t->result_point = i == kCallTeamRecords - 1 ? team : 0;
    }
}

void btl_viscom::CreateVisCommand_TEAM_BACK(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    brsCAction* first = FirstResult(sum);
    if (!first) return;
    if (const Ref<VIS_COMMAND_OBJ> obj = Entry(sum, first, 0, 0)) obj->threaten = THREATEN::NONE;
}

void btl_viscom::CreateVisCommand_TEAM_MENDALL(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    {
        Pass pass(sum, sum.total_num);
        Ref<VIS_COMMAND_OBJ> obj;
        while (brsCAction* r = pass.Next()) {
            if (IsStandby(*r) || !Heal(*r)) continue;
            if (!obj) {
                // The main entry is shown by the action id of the result itself, while the
                // spill-over below uses the id of the turn.
                obj = PartEntry(sum, r, sum.tgt_num, r->GetActionID());
                if (!obj) break;
            }
            if (!Fill(sum, obj.get(), r)) break;
        }
    }
    // Every standby result is tried, not only heals; FillSpillOver then drops the entries that did
    // not succeed.
    SpillOverPass(
        sum, [](const brsCAction&) { return true; }, sum.action_id, false);
}

void btl_viscom::CreateVisCommand_TEAM_RELIFEALL(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    // Without the technique's own entry nothing else is shown, since the parts only follow it.
    if (!TechniqueEntry(sum)) return;
    {
        Pass pass(sum, sum.tgt_num);
        Ref<VIS_COMMAND_OBJ> obj;
        while (brsCAction* r = pass.Next()) {
            if (IsStandby(*r) || !Heal(*r)) continue;
            if (!obj) {
                obj = PartEntry(sum, r, sum.tgt_num, RELIFEALL_KAIFUKU);
                if (!obj) break;
                obj->hide_action_msg = true;
            }
            BTL_ACTION_TARGETINFO* t = Fill(sum, obj.get(), r);
            if (!t) break;
            // The reaction and the success mark are forced after Fill, so a member whose heal
            // changed nothing is shown healed all the same.
            t->reaction = R::HEAL;
            t->msg_info->is_success = true;
        }
    }
    // Revivals come before the heals of those standing aside, so a result with both gets its
    // revival entry first.
    SpillOverPass(sum, Revival, RELIFEALL_FUKKATSU, false);
    // The heals of those standing aside always stay.
    Pass pass(sum, sum.total_num);
    while (brsCAction* r = pass.Next()) {
        if (!IsStandby(*r) || !Heal(*r)) continue;
        const Ref<VIS_COMMAND_OBJ> spill = SpillOverEntry(sum, r);
        if (!spill) break;
        spill->action_tagid = RELIFEALL_KAIFUKU;
        BTL_ACTION_TARGETINFO* t = Fill(sum, spill.get(), r);
        if (!t) {
            // FillSpillOver would also free an entry that did not succeed, so plain Fill is used
            // here, and an entry left without a record has to be removed by hand.
            sum.RemoveVISObj(spill.get());
            break;
        }
        t->reaction = R::HEAL;
        t->msg_info->is_success = true;
    }
}

// Three parts for those taking part, then three for those standing aside. Each part has its own
// walk and entry, so the parts follow one another whatever order the results are in.
void btl_viscom::CreateVisCommand_TEAM_MASTERZONE(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    TechniqueEntry(sum);
    {
        Pass pass(sum, sum.total_num);
        Ref<VIS_COMMAND_OBJ> obj;
        while (brsCAction* r = pass.Next()) {
            // A missing target ends this walk altogether; in the two walks below IsStandby merely
            // skips such a result.
            if (!TargetOf(*r)) break;
            if (IsStandby(*r) || !Heal(*r)) continue;
            if (!obj) {
                obj = PartEntry(sum, r, sum.tgt_num, MASTERZONE_KAIFUKU);
                if (!obj) break;
                obj->msg_special_id = 2;
                NarrateByChosenAction(sum, *obj);
            }
            if (!FillQuiet(sum, obj.get(), r)) break;
        }
    }
    {
        Pass pass(sum, sum.total_num);
        Ref<VIS_COMMAND_OBJ> obj;
        while (brsCAction* r = pass.Next()) {
            if (IsStandby(*r) || !StatusOf(*r, ACTION_EFFECT_E::DEFENCE_UP)) continue;
            if (!obj) {
                obj = PartEntry(sum, r, sum.total_num, MASTERZONE_HARDENALL);
                // Ends the whole builder, with the softening and the spill-over parts left out,
                // whereas a missing heal entry above ends only its own walk.
                if (!obj) return;
                obj->hide_action_msg = true;
            }
            if (!FillQuiet(sum, obj.get(), r)) break;
        }
    }
    {
        Pass pass(sum, sum.total_num);
        Ref<VIS_COMMAND_OBJ> obj;
        while (brsCAction* r = pass.Next()) {
            // Failed results are let in as well, so that a target that resisted gets a record in
            // the same entry.
            if (IsStandby(*r) || (!DefenceDown(*r) && !r->GetFailedResult())) continue;
            if (!obj) {
                obj = PartEntry(sum, r, sum.tgt_num, MASTERZONE_SOFTENALL);
                if (!obj) return;
                obj->hide_action_msg = true;
            }
            // A foe that resisted is told with the action's own line.
            if (r->GetFailedResult()) obj->hide_action_msg = false;
            if (!Fill(sum, obj.get(), r)) break;
        }
    }
    SpillOverPass(sum, Revival, MASTERZONE_FUKKATSU, true);
    SpillOverPass(sum, Heal, MASTERZONE_KAIFUKU, true);
    // This part asks for tgt_num records per entry, so unless that is one it takes the branch of
    // SpillOverPass that makes the entry by hand.
    SpillOverPass(sum, DefenceDown, MASTERZONE_SOFTENALL, true, sum.tgt_num);
}

void btl_viscom::CreateVisCommand_TEAM_RADICAL_STOME(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    if (!TechniqueEntry(sum)) return;
    // A part whose entry could not be had ends the builder, spill-over included. A part that found
    // no matching result does not.
    if (!StatusPass(sum, ACTION_EFFECT_E::BREATHWARD, RADICALSTOME_BREATHWARD, 2)) return;
    if (!StatusPass(sum, ACTION_EFFECT_E::MAGIC_BARRIER, RADICALSTOME_MAGICBARRIER, 3)) return;
    SpillOverPass(sum, MagicBarrier, RADICALSTOME_MAGICBARRIER, true);
}

void btl_viscom::CreateVisCommand_TEAM_KURAYAMI_SONG(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    // The list ending early stops the builder: with a total_num of 4 and only three results, the
    // walk for the actor's side is not tried. CreateVisCommand_KAIONPA goes on in that case.
    if (SidePass(sum, false, [&](brsCAction* r) { return Entry(sum, r, sum.tgt_num, 0); })) return;
    SidePass(sum, true, [&](brsCAction* r) {
        Ref<VIS_COMMAND_OBJ> obj = PartEntry(sum, r, sum.tgt_num, TEAM_KURAYAMI_SONG_NEXTSTEP);
        if (obj) obj->hide_action_msg = true;
        return obj;
    });
}

void btl_viscom::CreateVisCommand_ReserveDamage_AddDamege(ActionResultSum& sum, ACTION_LIST_E exActionId,
                                                          int action_num) {
    if (ShortCuts(sum)) return;
    // An action_num of zero means that the strikes per member are those the list holds.
    const int hits = action_num > 0 ? action_num : sum.tgt_grp_actnum;
    // What the list really holds, which can be fewer than the strikes shown: with three members,
    // one result each and two hits, 3 results are read and the entry has room for 3 times 2, that
    // is 6 records.
    const int results = sum.tgt_grp_actnum * sum.team_tech_num;
    brsCActionResult& list = sum.act_rslt;
    // The cursor is put at the first result explicitly, because with no results to read no walk is
    // opened and FinalBlow reads from here.
    list.GetEnd();
    list.GetStart();
    if (results > 0) {
        Pass pass(sum, results);
        pass.Keep();
        Ref<VIS_COMMAND_OBJ> obj;
        while (brsCAction* r = pass.Next()) {
            if (!HitOrMiss(*r)) continue;
            if (!obj) {
                obj = Entry(sum, r, sum.team_tech_num * hits, 0);
                if (!obj) break;
            }
            // A miss of a member that strikes more often than the list has results for shows as every miss.
            const int copies = !r->GetDamageResult() && hits > sum.tgt_grp_actnum ? hits : 1;
            // Carries a failed Fill out of the inner loop so that the outer walk ends too.
            bool full = false;
            for (int i = 0; i < copies && !full; ++i) {
                BTL_ACTION_TARGETINFO* t = Fill(sum, obj.get(), r);
                if (!t)
                    full = true;
                else
                    HitReaction(*t, *r);
            }
            if (full) break;
        }
    }
    if (brsCAction* r = FinalBlow(sum)) {
        // The blow has its own entry with the technique's EX action; it is made even when the walk
        // above found no hit.
        if (const Ref<VIS_COMMAND_OBJ> blow = PartEntry(sum, r, sum.add_num + 1, exActionId)) {
            blow->hide_action_msg = true;
            Fill(sum, blow.get(), r);
        }
    }
    list.GetEnd();
}

void btl_viscom::CreateVisCommand_ReserveDamage(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    Ref<VIS_COMMAND_OBJ> hits;
    {
        Pass pass(sum, sum.team_tech_num);
        pass.Keep();
        // For any other technique the walk shows nothing, but it still has to read the results of
        // the members so that the cursor stands at the final blow.
        const bool shown = sum.action_id == TEAM_REPPPU_JUJINZAN;
        while (brsCAction* r = pass.Next()) {
            if (!shown) continue;
            if (!hits) {
                // The room covers the hits and also add_num + 1 more, because the final blow goes
                // into this same entry. It is made from the first result even if that one is
                // neither hit nor miss.
                hits = PartEntry(sum, r, sum.team_tech_num + sum.add_num + 1, sum.action_id);
                if (!hits) break;
            }
            if (!HitOrMiss(*r)) continue;
            BTL_ACTION_TARGETINFO* t = Fill(sum, hits.get(), r);
            if (!t) break;
            HitReaction(*t, *r);
        }
    }
    if (brsCAction* r = FinalBlow(sum)) {
        // Reached without an entry when the hits were not shown or none was made; the blow then
        // gets one of its own.
        if (!hits) hits = PartEntry(sum, r, sum.add_num + 1, sum.action_id);
        // No HitReaction here: the blow keeps the reaction and the line that Fill gave it.
        if (hits) Fill(sum, hits.get(), r);
    }
    sum.act_rslt.GetEnd();
}

void btl_viscom::CreateVisCommand_TEAM_NAGU_SOFTENALL(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    // The part after the blow is any status result; the shown action is fixed and does not depend
    // on it.
    FinalBlowAndAfter(
        sum, [](ActionResultSum&) { return NAGUSOFTENALL_SOFTENALL; },
        [](const brsCAction& r) { return r.GetStatusOnOffResult() != nullptr; });
}

void btl_viscom::CreateVisCommand_TEAM_NAGU_GOLD(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    FinalBlowAndAfter(
        sum,
        [](ActionResultSum& s) {
            // A look at the result after the blow, which stays to be read.
            brsCAction* next = s.act_rslt.Get();
            // The look has moved the cursor on, and stepping back lets FinalBlowAndAfter read the
            // same result again for the second record.
            s.act_rslt.Back();
            const brsCSteal* steal = next ? next->GetStealResult() : nullptr;
            // Only gold above zero picks NAGUGOLD_STEAL. A theft of 0 is shown with
            // TEAM_TRIPLE_SWORD_EX, yet its result still fills the second record, as the test
            // below asks only for a steal result.
            return steal && steal->GetStealGold() > 0 ? NAGUGOLD_STEAL : TEAM_TRIPLE_SWORD_EX;
        },
        [](const brsCAction& r) { return r.GetStealResult() != nullptr; });
}

void btl_viscom::CreateVisCommand_TEAM_MIND_BREAK(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    const int results = sum.team_tech_num * sum.tgt_grp_actnum;
    sum.act_rslt.GetEnd();
    sum.act_rslt.GetStart();
    Ref<VIS_COMMAND_OBJ> hits;
    // Two records beyond the hits: one for the final blow and one for the status after it, since
    // all share one entry. With three members and two results each, that is 8.
    if (results > 0) hits = HitPass(sum, results, results + 2, true);
    brsCAction* r = FinalBlow(sum);
    BTL_ACTION_TARGETINFO* blow = r ? Fill(sum, hits.get(), r) : nullptr;
    // A status that follows a killing blow is not shown.
    if (blow && blow->reaction != R::DEAD && blow->reaction != R::DEAD2) {
        if (brsCAction* next = sum.act_rslt.Get(); next && next->GetStatusOnOffResult()) Fill(sum, hits.get(), next);
    }
    sum.act_rslt.GetEnd();
}

// The shared builder tells the techniques apart by the turn's action id; unless that is
// TEAM_REPPPU_JUJINZAN, only the final blow is shown.
void btl_viscom::CreateVisCommand_TEAM_TRIPLE_SWORD(ActionResultSum& sum) { CreateVisCommand_ReserveDamage(sum); }
void btl_viscom::CreateVisCommand_TEAM_REPPPU_JUJINZAN(ActionResultSum& sum) { CreateVisCommand_ReserveDamage(sum); }
void btl_viscom::CreateVisCommand_TEAM_RIDERS_CARNIVAL(ActionResultSum& sum) {
    // Zero leaves the number of strikes to the results in the list, so a miss is never repeated.
    CreateVisCommand_ReserveDamage_AddDamege(sum, TEAM_RIDERS_CARNIVAL_EX, 0);
}
void btl_viscom::CreateVisCommand_TEAM_MACHINE_RUSH_2(ActionResultSum& sum) {
    CreateVisCommand_ReserveDamage_AddDamege(sum, TEAM_MACHINE_RUSH_2_EX, 0);
}
void btl_viscom::CreateVisCommand_TEAM_JET_KILLER_ATTACK(ActionResultSum& sum) {
    // Two strikes per member are shown whatever the list holds: with one result each, a miss fills
    // two records.
    CreateVisCommand_ReserveDamage_AddDamege(sum, TEAM_JET_KILLER_ATTACK_EX, 2);
}
void btl_viscom::CreateVisCommand_TEAM_SURA_STRIKE_2(ActionResultSum& sum) {
    CreateVisCommand_ReserveDamage_AddDamege(sum, TEAM_SURA_STRIKE_2_EX, 0);
}

}  // namespace kx
