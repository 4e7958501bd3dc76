// The spells, skills and items whose results are shown in an entry shape of their own.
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
using TT = ActionParam::AP_TARGET_TYPE;

namespace {

constexpr int kPartyScenes = 4;  // scene ids 0 to 3 are the party

// A short-cut: a turn that opens with a result of the kind becomes one entry without targets.
bool ShortCut(ActionResultSum& sum, bool (*holds)(const brsCAction&)) {
    // Declared outside the block because the entry is built from this result after the walk over
    // the list has gone.
    brsCAction* r = nullptr;
    {
        // The walk reads one result only. When it does not match, the walk's end closes the
        // cursor, so the next short-cut or the builder itself starts again at the first result.
        Pass pass(sum, 1);
        r = pass.Next();
        if (!r || !holds(*r)) return false;
        // On a match the cursor stays open while the entry is written from the result; the GetEnd
        // further down closes it.
        pass.Keep();
    }
    const Ref<VIS_COMMAND_OBJ> obj = Entry(sum, r, 0, 0);
    if (obj) {
        obj->threaten = THREATEN::NONE;
        // The entry has no target records, so the parameter is given none and the result is
        // written with the entry alone.
        ActionParam ap(obj.get(), nullptr);
        ap.CurrentTargetType = TT::NORMAL;
        btl_viscom::SetVisAction_All(sum, ap, r);
    }
    sum.act_rslt.GetEnd();
    // True even when no entry could be had: the turn counts as handled, and the builder must not
    // go on to its own shape.
    return true;
}

// The caster's own death by self-destruction, shown after the action; the entry, or null.
Ref<VIS_COMMAND_OBJ> SelfDestruction(ActionResultSum& sum) {
    // Opens a walk of its own over the shared result list, so a caller's earlier walk has to be
    // closed first; the builders see to that by keeping theirs in a block.
    Pass pass(sum, sum.total_num);
    while (brsCAction* r = pass.Next()) {
        const brsCDeath* death = r->GetDeathResult();
        // Deaths without the flag are passed over, and the first one that carries it ends the
        // search, so at most one such entry is made per turn.
        if (!death || !death->GetZibakuFlag()) continue;
        // No target records but room for one self-reaction, which is where the caster's death is
        // written instead of into a target.
        const Ref<VIS_COMMAND_OBJ> obj = Entry(sum, r, 0, 1);
        if (!obj) return nullptr;
        obj->action_tagid = JIBAKU;
        obj->action_count = obj->action_count_max = 1;
        obj->threaten = THREATEN::NONE;
        obj->hide_action_msg = true;
        const Ref<BTL_ACTION_TARGETINFO> self = sum.CreateVISSelfReaction(obj.get(), r);
        if (!self) {
            Debug::Assert(false, "btl_viscom: no self-reaction record");
            // The entry is still returned without its record, so a caller can go on adjusting it;
            // null is kept for no such death or no entry.
            return obj;
        }
        self->msg_info->hide_dead_msg = true;
        ActionParam ap(obj.get(), self.get());
        // The death is written as COUNTER, the type used for the self-reaction record, where
        // ordinary targets use NORMAL.
        ap.CurrentTargetType = TT::COUNTER;
        btl_viscom::SetVisAction_All(sum, ap, r);
        return obj;
    }
    return nullptr;
}

bool Reflected(const brsCAction& r) { return r.GetSpellReflect(); }

}  // namespace

bool btl_viscom::CreateVisCommand_NoActionResult(ActionResultSum& sum) {
    return ShortCut(sum, [](const brsCAction& r) { return r.GetNoActionResult() != nullptr; });
}

bool btl_viscom::CreateVisCommand_NGResult(ActionResultSum& sum) {
    return ShortCut(sum, [](const brsCAction& r) { return r.GetNGResult() != nullptr; });
}

// Builds the blast on the targets first and, only with show_jibaku, the caster's own death as a
// second entry after it.
void btl_viscom::CreateVisCommand_SELFBLAST(ActionResultSum& sum, bool show_jibaku) {
    if (ShortCuts(sum)) return;
    {
        Pass pass(sum, sum.total_num);
        Ref<VIS_COMMAND_OBJ> main;
        while (brsCAction* r = pass.Next()) {
            // Standby and reflected results and those flagged as counter get no record here; the
            // caster's death is left to SelfDestruction.
            if (IsStandby(*r) || Reflected(*r) || r->GetCounterFlag()) continue;
            if (!r->GetDamageResult() && !r->GetDeathResult() && !r->GetFailedResult()) continue;
            if (!main) {
                // The entry is made at the first result that passes both filters, so a turn with
                // none of them makes no entry. Failing to get one ends this walk only; the
                // self-destruction below is still tried.
                main = Entry(sum, r, sum.tgt_num, 0);
                if (!main) break;
                main->is_damage_action = true;
            }
            BTL_ACTION_TARGETINFO* t = Fill(sum, main.get(), r);
            if (!t) break;
            // A failed result carries no damage of its own, so the record is told to fall back on
            // the damage effect. This comes after Fill because the record is only known then.
            if (r->GetFailedResult()) t->msg_info->default_effect = ACTION_EFFECT_E::DAMAGE;
        }
    }
    if (show_jibaku) SelfDestruction(sum);
}

// Entries are made in the order they are to follow one another: the caster, one per helped member,
// the self-destruction, then those standing aside. Each step walks the list anew, so each walk
// must be closed before the next begins.
void btl_viscom::CreateVisCommand_MARTYR(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    brsCAction* first = FirstResult(sum);
    if (!first) return;
    const Ref<VIS_COMMAND_OBJ> caster = Entry(sum, first, 1, 0);
    // A missing caster entry does not stop the builder; the members below are still shown.
    if (caster && sum.action_id == MARTYR_DANCE && sum.tgt_ndmg_v_num == 0) {
        // Nobody was helped: the dancer's own failure is shown.
        if (BTL_ACTION_TARGETINFO* t = Take(sum, caster.get(), first)) {
            // The record was taken for the first result, whose target need not be the dancer, so
            // scene id and character are both overwritten with those of the entry's actor.
            // Changing one without the other would leave the record naming two combatants.
            t->target_scene_id = caster->act_scene_id;
            t->p_chara_info = caster->p_chara_info;
            t->reaction = R::NO_REACT;
            t->msg_info->is_success = false;
        }
    }
    auto revived = [](const brsCAction& r) { return r.GetRevivalResult() != nullptr; };
    // A failure caused by SPELLMIRROR counts as healed too, so a member behind a mirror still gets
    // an entry; failures of other causes do not.
    auto healed = [](const brsCAction& r) {
        const brsCFailed* failed = r.GetFailedResult();
        return r.GetHealResult() || (failed && failed->GetFailedCause() == BTL_TARGET_STAT::SPELLMIRROR);
    };
    {
        Pass pass(sum, sum.total_num);
        while (brsCAction* r = pass.Next()) {
            if (IsStandby(*r) || Reflected(*r) || (!revived(*r) && !healed(*r))) continue;
            const Ref<VIS_COMMAND_OBJ> member = MemberEntry(sum, r, false);
            if (!member) break;
            // Revival is tested first: a result that holds both a revival and a heal is shown as
            // MARTYR_FUKKATSU.
            member->action_tagid = revived(*r) ? MARTYR_FUKKATSU : MARTYR_KAIFUKU;
            if (!Fill(sum, member.get(), r)) break;
        }
    }
    // The self-destruction entry carries JIBAKU as its shown action, so the chosen action is put
    // back as its original one.
    if (const Ref<VIS_COMMAND_OBJ> jibaku = SelfDestruction(sum)) jibaku->action_tagid_org = sum.action_id_org;

    Pass pass(sum, sum.total_num);
    while (brsCAction* r = pass.Next()) {
        // Narrower than the member walk: a mirror failure makes no entry here, only a real heal or
        // revival does.
        if (!IsStandby(*r) || (!r->GetHealResult() && !revived(*r))) continue;
        const Ref<VIS_COMMAND_OBJ> spill = SpillOverEntry(sum, r);
        if (!spill) break;
        spill->action_tagid = revived(*r) ? MARTYR_FUKKATSU : MARTYR_KAIFUKU;
        if (!FillSpillOver(sum, spill, r)) break;
    }
}

// Works in two walks: one entry gathers what was removed from all targets, then each target whose
// tame value fell gets a message-only entry tied to that one.
void btl_viscom::CreateVisCommand_ITETSUKU_HADOU(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    Ref<VIS_COMMAND_OBJ> main;
    {
        Pass pass(sum, sum.total_num);
        int removed = 0;
        while (brsCAction* r = pass.Next()) {
            // Standby targets are not filtered out in this walk, unlike in the second one.
            if (!r->GetStatusOnOffResult() && !r->GetTameResult() && !r->GetFailedResult()) continue;
            if (!main) {
                main = Entry(sum, r, sum.tgt_num, 0);
                if (!main) break;
                main->threaten = THREATEN::NONE;
            }
            BTL_ACTION_TARGETINFO* t = Fill(sum, main.get(), r);
            if (!t) break;
            // The count follows the record's status after Fill, not the kind of result: with five
            // records of which three have status 3, success_cnt becomes 3, and failed ones add
            // nothing.
            if (t->react_status == 3) ++removed;
        }
        if (main) main->success_cnt = static_cast<int8_t>(removed);
    }
    Pass pass(sum, sum.total_num);
    while (brsCAction* r = pass.Next()) {
        if (IsStandby(*r)) continue;
        const int before = r->GetBeforeInfo().GetTame();
        // Only a real drop is told: 3 to 0 makes an entry, while 0 to 0 or a rise makes none.
        if (r->GetAfterInfo().GetTame() >= before) continue;
        // The entry's actor is the result's target, since the line is about the one who loses
        // tension and not about the caster.
        const Ref<VIS_COMMAND_OBJ> member = MemberEntry(sum, r, true);
        if (!member) break;
        // Not null here: IsStandby also holds for a missing target, and those results were skipped
        // above.
        const BTL_CHARA_INFO* chara = TargetOf(*r);
        // The value before the action picks the line for the party: 3 gives TENSION_DOWN_P, while
        // 4 or more gives TENSION_SUPER_KAIJO2_P. For others the level makes no difference.
        if (!chara->IsHero())
            member->action_tagid = TENSION_DOWN_M;
        else
            member->action_tagid = before < 4 ? TENSION_DOWN_P : TENSION_SUPER_KAIJO2_P;
        // Take and not Fill, because the record is set by hand: the result may hold other effects,
        // but this entry tells of the tension alone.
        BTL_ACTION_TARGETINFO* t = Take(sum, member.get(), r);
        if (!t) break;
        t->msg_info->default_effect = ACTION_EFFECT_E::TENSION_SAGE;
        t->reaction = R::TENSION_SAGE;
        t->add_point = 0;
        t->msg_info->is_success = true;
        // Without a main entry the pointer is null and the line is queued under no other entry's
        // id.
        MessageOnly(*member, main.get());
    }
}

// Three walks that depend on one another: the loss sets t1, the gain is capped by it, and a
// reflection then corrects both records. The order cannot be changed.
void btl_viscom::CreateVisCommand_SIPHON(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    // These point into entries whose local references end with their blocks; the entries stay on
    // the turn's list, and the last walk still writes through the pointers.
    BTL_ACTION_TARGETINFO* t1 = nullptr;
    BTL_ACTION_TARGETINFO* t2 = nullptr;
    {
        // The target's loss; the entry holds as many records as there were counters.
        Pass pass(sum, sum.total_num);
        Ref<VIS_COMMAND_OBJ> a;
        while (brsCAction* r = pass.Next()) {
            if (r->GetCounterFlag() || Reflected(*r) || (!r->GetMpDamageResult() && !r->GetFailedResult())) continue;
            if (!a) {
                a = Entry(sum, r, sum.ctr_num, 0);
                if (!a) break;
                a->threaten = THREATEN::NONE;
            }
            BTL_ACTION_TARGETINFO* t = Fill(sum, a.get(), r, TT::COUNTER);
            if (!t) break;
            // A loss of zero is shown as no reaction, and if the result still counted as a success
            // it gets special message 1. A mirrored record keeps its reaction.
            if (t->reaction != R::SPELLMIRROR && t->add_point == 0) {
                t->reaction = R::NO_REACT;
                if (t->msg_info->is_success) t->msg_special_id = 1;
            }
            // The last record wins when there are several, and it is the one the later walks
            // compare with and correct.
            t1 = t;
        }
    }
    {
        // The caster's gain, never more than the target lost.
        Pass pass(sum, sum.total_num);
        Ref<VIS_COMMAND_OBJ> b;
        while (brsCAction* r = pass.Next()) {
            if (!r->GetCounterFlag() || Reflected(*r) || (!r->GetMpHealResult() && !r->GetFailedResult())) continue;
            if (!b) {
                b = Entry(sum, r, sum.tgt_num, 0);
                if (!b) break;
                b->threaten = THREATEN::NONE;
                b->action_tagid = RECOVER_MP;
            }
            BTL_ACTION_TARGETINFO* t = Fill(sum, b.get(), r);
            if (!t) break;
            // The gain is silent as long as the drain worked; the reflection walk turns the line
            // on again when nothing was gained.
            t->msg_info->hide_msg = true;
            // With a loss of 5, a gain of 8 is cut to 5 and a gain of 3 stays 3. Without a loss
            // record the gain is left as filled.
            if (t1 && t->add_point > t1->add_point) t->add_point = t1->add_point;
            t2 = t;
        }
    }
    Pass pass(sum, sum.total_num);
    Ref<VIS_COMMAND_OBJ> c;
    while (brsCAction* r = pass.Next()) {
        if (!Reflected(*r) || (!r->GetMpHealResult() && !r->GetFailedResult())) continue;
        if (!c) {
            c = Entry(sum, r, sum.tgt_num, 0);
            if (!c) break;
            c->threaten = THREATEN::NONE;
            // The reflected form of an action is found by a fixed offset from its own id, so the
            // offset is added to the id that Entry has just set.
            c->action_tagid = static_cast<ACTION_LIST_E>(c->action_tagid + SPELLMIRROR_REFLECT_OFFSET);
            c->delete_reserved = true;
        }
        BTL_ACTION_TARGETINFO* t = Fill(sum, c.get(), r);
        if (!t) break;
        t->msg_info->hide_msg = true;
        // A reflected drain moves nothing, so the loss already recorded and this record are both
        // set to zero.
        if (t1) t1->add_point = t->add_point = 0;
        // The caster's record now carries the message: no reaction, special message 1, and the
        // line that was hidden in the second walk is shown.
        if (t2) {
            t2->add_point = 0;
            t2->reaction = R::NO_REACT;
            t2->msg_special_id = 1;
            t2->msg_info->hide_msg = false;
        }
    }
}

void btl_viscom::CreateVisCommand_MPGIFT(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    Ref<VIS_COMMAND_OBJ> main;
    BTL_ACTION_TARGETINFO* t1 = nullptr;
    BTL_ACTION_TARGETINFO* t2 = nullptr;
    bool gained = false;
    {
        // The giver's loss.
        Pass pass(sum, sum.total_num);
        while (brsCAction* r = pass.Next()) {
            // The flag reads the other way round from CreateVisCommand_SIPHON: here the counter
            // results hold the loss, and those without the flag hold the gain.
            if (!r->GetCounterFlag() || Reflected(*r) || (!r->GetMpDamageResult() && !r->GetFailedResult())) continue;
            if (!main) {
                // Room for two, the giver and the ally, because the second walk fills into this
                // same entry.
                main = Entry(sum, r, 2, 0);
                if (!main) break;
                main->threaten = THREATEN::NONE;
            }
            BTL_ACTION_TARGETINFO* t = Fill(sum, main.get(), r, TT::COUNTER);
            if (!t) break;
            t->msg_info->hide_msg = true;
            t1 = t;
        }
    }
    {
        // The ally's gain, in the same entry: the giver loses what the ally gains.
        Pass pass(sum, sum.total_num);
        while (brsCAction* r = pass.Next()) {
            if (r->GetCounterFlag() || Reflected(*r) || (!r->GetMpHealResult() && !r->GetFailedResult())) continue;
            // Set before the entry is checked, so the reflection below knows of a gain result even
            // when there was no entry to record it in.
            gained = true;
            if (!main) continue;
            BTL_ACTION_TARGETINFO* t = Fill(sum, main.get(), r);
            if (!t) break;
            if (t1) {
                // The giver chose itself: both records are set to zero without reaction, and only
                // the second one speaks, with special message 1.
                if (t1->target_scene_id == t->target_scene_id) {
                    t1->add_point = 0;
                    t1->reaction = R::NO_REACT;
                    t->add_point = 0;
                    t->reaction = R::NO_REACT;
                    t->msg_special_id = 1;
                } else if (t->reaction != R::SPELLMIRROR) {
                    t1->result_point += t->add_point - t1->add_point;
                    t1->add_point = t->add_point;
                    // When the ally gained nothing, the giver still reacts as losing MP, while the
                    // ally shows no reaction and special message 1.
                    if (t1->add_point == 0) {
                        t1->reaction = R::MP_DAMAGE;
                        t->reaction = R::NO_REACT;
                        t->msg_special_id = 1;
                    }
                }
            }
            t2 = t;
        }
    }
    Pass pass(sum, sum.total_num);
    Ref<VIS_COMMAND_OBJ> reflected;
    while (brsCAction* r = pass.Next()) {
        if (!Reflected(*r) || (!r->GetMpHealResult() && !r->GetFailedResult())) continue;
        if (!reflected) {
            reflected = Entry(sum, r, sum.tgt_num, 0);
            if (!reflected) break;
            reflected->threaten = THREATEN::NONE;
            reflected->action_tagid = static_cast<ACTION_LIST_E>(reflected->action_tagid + SPELLMIRROR_REFLECT_OFFSET);
            // Called once, when the entry is made. It goes under the main entry only when a gain
            // result was seen; otherwise it stands on its own.
            MessageOnly(*reflected, gained ? main.get() : nullptr);
        }
        BTL_ACTION_TARGETINFO* t = Fill(sum, reflected.get(), r);
        if (!t) break;
        if (t1) {
            t1->result_point -= t1->add_point;
            t1->add_point = 0;
        }
        // With a gain result seen, the ally's and the reflected record are both cleared and the
        // message tells of no effect. Without one, the reflected record keeps the amount that Fill
        // gave it.
        if (gained) {
            if (t2) t2->add_point = 0;
            t->add_point = 0;
            t->reaction = R::NO_REACT;
            t->msg_special_id = 1;
        }
    }
}

void btl_viscom::CreateVisCommand_BANISH(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    // Reads at most tgt_num results and fills one record for each, so the walk cannot ask for more
    // records than the entry was made for.
    Pass pass(sum, sum.tgt_num);
    Ref<VIS_COMMAND_OBJ> obj;
    while (brsCAction* r = pass.Next()) {
        if (!obj) {
            obj = Entry(sum, r, sum.tgt_num, 0);
            if (!obj) break;
        }
        BTL_ACTION_TARGETINFO* t = Take(sum, obj.get(), r);
        if (!t) break;
        // One flag decides for the whole turn, not the single results: with three targets, either
        // all three are banished and success_cnt ends at 3, or all three fail and it stays as it
        // was.
        if (sum.info.banish_success) {
            t->reaction = R::BANISH_SUCCESS;
            t->msg_info->is_success = true;
            ++obj->success_cnt;
        } else {
            t->reaction = R::BANISH_FAILURE;
            t->msg_info->is_success = false;
        }
    }
}

void btl_viscom::CreateVisCommand_CHANGE_RINRIN_LV5(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    Pass pass(sum, sum.tgt_num);
    Ref<VIS_COMMAND_OBJ> obj;
    while (brsCAction* r = pass.Next()) {
        if (!obj) {
            // Only the first result is filled in full, and its entry also has room for one
            // self-reaction. The results after it add no more than a unit id each.
            obj = Entry(sum, r, sum.tgt_num, 1);
            if (!obj || !Fill(sum, obj.get(), r)) break;
            continue;
        }
        const brsCMetamorphose* change = r->GetMetamorphoseResult();
        if (!change) {
            Debug::Assert(false, "CreateVisCommand_CHANGE_RINRIN_LV5: a later result without a change");
            // The walk ends here, but the records written so far stay in the entry.
            break;
        }
        BTL_ACTION_TARGETINFO* t = Take(sum, obj.get(), r);
        if (!t) break;
        // The id goes into the record taken for this same result, so the records keep the order of
        // the results: with three targets, the second and third records hold the new ids.
        t->metamorphose_unit_id = change->GetNewUnitID();
    }
}

void btl_viscom::CreateVisCommand_TENSHI_CHEESE(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    brsCAction* first = FirstResult(sum);
    if (!first) return;
    // May be null without ending the builder; the places that use it later check for that.
    const Ref<VIS_COMMAND_OBJ> item = Entry(sum, first, 0, 0);
    int revived = 0;
    {
        Pass pass(sum, sum.total_num);
        while (brsCAction* r = pass.Next()) {
            if (IsStandby(*r) || (!r->GetRevivalResult() && !r->GetFailedResult())) continue;
            const Ref<VIS_COMMAND_OBJ> member = MemberEntry(sum, r, false);
            if (!member) break;
            member->action_tagid = RELIFEALL_FUKKATSU;
            BTL_ACTION_TARGETINFO* t = Take(sum, member.get(), r);
            if (!t) break;
            // Set between taking the record and writing the result, an order that Fill leaves no
            // room for; hence Take and the explicit SetVisAction_All.
            t->msg_info->default_effect = ACTION_EFFECT_E::FUKKATSU;
            ActionParam ap(member.get(), t);
            ap.CurrentTargetType = TT::NORMAL;
            SetVisAction_All(sum, ap, r);
            // Only the written record tells whether the member rose. An entry without reaction is
            // removed and not counted, so if all are removed the closing line below is made.
            if (t->reaction == R::NO_REACT)
                sum.RemoveVISObj(member.get());
            else
                ++revived;
        }
    }
    if (revived > 0) return;
    // Nobody rose: one line says that the item did nothing.
    const Ref<VIS_COMMAND_OBJ> none = Entry(sum, first, 1, 0);
    if (!none) return;
    none->action_tagid = NULL_;
    // The item's entry is preferred as the source of the original action; the turn's own id stands
    // in when that entry could not be had.
    none->action_tagid_org = item ? item->action_tagid_org : sum.action_id_org;
    none->action_count = none->action_count_max = 1;
    none->threaten = THREATEN::NONE;
    none->hide_action_msg = true;
    MessageOnly(*none, item.get());
    if (BTL_ACTION_TARGETINFO* t = Take(sum, none.get(), first)) {
        t->reaction = R::NO_REACT;
        t->msg_info->is_success = false;
    }
}

void btl_viscom::CreateVisCommand_KAIONPA(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    // The return value is dropped on purpose of the flow: the actor's side is walked next whether
    // or not the list ended early, and its entry follows the one for the other side.
    SidePass(sum, false, [&](brsCAction* r) { return Entry(sum, r, sum.total_num, 0); });
    SidePass(sum, true, [&](brsCAction* r) {
        Ref<VIS_COMMAND_OBJ> obj = Entry(sum, r, sum.tgt_num, 0);
        // A null entry is handed back as it is, which SidePass takes as the end of its walk.
        if (obj) {
            obj->action_tagid = KAI_ONPA_NEXTSTEP;
            obj->action_count = obj->action_count_max = 1;
            obj->threaten = THREATEN::NONE;
            obj->hide_action_msg = true;
        }
        return obj;
    });
}

void btl_viscom::CreateVisCommand_LOVE_STORY(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    brsCAction* first = FirstResult(sum);
    if (!first) return;
    const Ref<VIS_COMMAND_OBJ> teller = Entry(sum, first, 1, 0);
    // The listener is named in the first record, which is not counted, so that the teller can face it.
    if (teller && !teller->target_info.empty())
        teller->target_info[0]->target_scene_id = static_cast<int16_t>(first->GetTargetInfoID());
    Pass pass(sum, sum.total_num);
    while (brsCAction* r = pass.Next()) {
        const Ref<VIS_COMMAND_OBJ> member = MemberEntry(sum, r, false);
        if (!member) break;
        const int scene = r->GetTargetInfoID();
        // The scene id is used as an offset: scene 0 gives LOVE_STORY_HERO, scene 2 the id two
        // after it, and 4 or a negative id gives LOVE_STORY_TANSY. The four ids from
        // LOVE_STORY_HERO on must therefore stay consecutive and in scene order.
        member->action_tagid =
            scene >= 0 && scene < kPartyScenes ? static_cast<ACTION_LIST_E>(LOVE_STORY_HERO + scene) : LOVE_STORY_TANSY;
        if (!Fill(sum, member.get(), r)) break;
    }
}

void btl_viscom::CreateVisCommand_FELMAR_SUZU(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    int fled = 0;
    {
        Pass pass(sum, sum.total_num);
        Ref<VIS_COMMAND_OBJ> obj;
        while (brsCAction* r = pass.Next()) {
            if (!r->GetEscapeResult()) continue;
            if (!obj) {
                obj = Entry(sum, r, sum.tgt_num + 1, 0);
                if (!obj) break;
            }
            BTL_ACTION_TARGETINFO* t = Fill(sum, obj.get(), r);
            if (!t) break;
            // Overwrites what Fill derived: whoever has an escape result is shown fleeing and
            // counts as a success.
            t->reaction = R::ESCAPE;
            t->msg_info->is_success = true;
            ++obj->success_cnt;
            ++fled;
        }
    }
    // Counts records, not escape results, so the fallback below also runs when an escape was found
    // but no entry or record could be had.
    if (fled > 0) return;
    brsCAction* first = FirstResult(sum);
    if (!first) return;
    const Ref<VIS_COMMAND_OBJ> obj = Entry(sum, first, 1, 0);
    if (!obj) return;
    if (BTL_ACTION_TARGETINFO* t = Take(sum, obj.get(), first)) t->reaction = R::NO_REACT;
}

void btl_viscom::CreateVisCommand_OnlyEffectiveAction(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    Ref<VIS_COMMAND_OBJ> obj;
    brsCAction* last = nullptr;
    {
        Pass pass(sum, sum.total_num);
        while (brsCAction* r = pass.Next()) {
            // Remembered before the standby check, so it is the last result read of whatever kind;
            // it serves only to carry the empty record at the end.
            last = r;
            if (IsStandby(*r)) continue;
            if (!obj) {
                obj = Entry(sum, r, sum.total_num, 0);
                if (!obj) break;
            }
            BTL_ACTION_TARGETINFO* t = Fill(sum, obj.get(), r);
            if (!t) break;
            t->msg_info->is_use_only_default_effect = true;
            // The record is filled first because only then is its success known, and is taken out
            // again if it had no effect. A target that was dead already keeps its record. With
            // four results, one working and one on the dead, two records remain.
            if (!t->msg_info->is_success && t->reaction != R::DEAD_ALREADY) sum.RemoveVISTarget(obj.get());
        }
    }
    // The item is shown used on nobody.
    if (obj && obj->target_idnum == 0 && last)
        if (BTL_ACTION_TARGETINFO* t = Take(sum, obj.get(), last)) t->reaction = R::NO_REACT;
}

}  // namespace kx
