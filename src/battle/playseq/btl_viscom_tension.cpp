// The actions that change other combatants' tension: the action itself, then member by member those that reached
// high or super high tension or lost it.
#include "battle/action/result/brs_action.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/playseq/btl_viscom.hpp"
#include "battle/playseq/btl_viscom_frame.hpp"

namespace kx {

using namespace btl_viscom_frame;
using namespace action_list;
using R = BTL_DMG_REACT;

namespace {

constexpr int kSuperHighTension = 4;  // an effective level from here is super high tension

// Asks for the combatant's own level, not the one stored in the result, and matches exactly these
// two values, so another level such as OVER_SUPER gives false.
bool HighOrSuper(const BTL_CHARA_INFO& chara) {
    const auto level = static_cast<TENSION_LEVEL>(chara.GetTensionLevel());
    return level == TENSION_LEVEL::HIGH || level == TENSION_LEVEL::SUPER;
}

// Reads the tame result without a null check, so callers must first have skipped results that
// carry none.
bool Super(const brsCAction& r) { return r.GetTameResult()->GetEffectiveTame() >= kSuperHighTension; }

bool TeamMember(const BTL_CHARA_INFO& chara) { return chara.GetUnitCategory() == UNIT_CATEGORY::MONSTER_EX; }

}  // namespace

// Walks the same results four times: one shared entry for those present, own entries for members
// now at high or super, one entry for each standby target, and last the standby heroes at high or
// super.
void btl_viscom::CreateVisCommand_TensionUp(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    const bool boost = sum.action_id == TEAM_TENSION_BOOST;
    Ref<VIS_COMMAND_OBJ> main;
    {
        // The block ends this pass before the next one is made over the same results.
        Pass pass(sum, sum.total_num);
        while (brsCAction* r = pass.Next()) {
            // A failed result stays in, so a target whose tension did not rise still gets its
            // record in the shared entry.
            if (IsStandby(*r) || (!r->GetTameResult() && !r->GetFailedResult())) continue;
            if (!main) {
                // Made on the first result that qualifies; when none does, main stays null and
                // this pass leaves no entry.
                main = Entry(sum, r, 4 * sum.tgt_num, 0);
                if (!main) break;
                main->threaten = THREATEN::NONE;
            }
            BTL_ACTION_TARGETINFO* t = Fill(sum, main.get(), r);
            if (!t) break;
            t->msg_info->hide_extended_msg = true;
            const BTL_CHARA_INFO& chara = *TargetOf(*r);
            // A team member's rise is told by its own entry.
            if (boost && TeamMember(chara) && HighOrSuper(chara)) t->msg_info->hide_standard_msg = true;
        }
    }
    {
        Pass pass(sum, sum.total_num);
        while (brsCAction* r = pass.Next()) {
            // Failures drop out here, because Super below reads the tame result.
            if (IsStandby(*r) || !r->GetTameResult()) continue;
            const BTL_CHARA_INFO& chara = *TargetOf(*r);
            if (!HighOrSuper(chara)) continue;
            if (boost && TeamMember(chara)) {
                const Ref<VIS_COMMAND_OBJ> member = MemberEntry(sum, r, true);
                if (!member) break;
                member->action_tagid = Super(*r) ? TENSION_SUPER_UP3_P : TENSION_HIGH_UP3_P;
                BTL_ACTION_TARGETINFO* t = Fill(sum, member.get(), r);
                if (!t) break;
                // Counterpart of the hiding in the first pass: the shared entry is silent about
                // this member, so the message has to be on here.
                t->msg_info->hide_standard_msg = false;
                continue;
            }
            // Other combatants are covered by their record in the shared entry.
            if (!chara.IsHero()) continue;
            const Ref<VIS_COMMAND_OBJ> member = MemberEntry(sum, r, true);
            if (!member) break;
            // An effective 3 gives the high tag. At 4 or more the save flag decides between the
            // two super tags, and asking also sets that flag, so ask once for a rise.
            if (!Super(*r))
                member->action_tagid = TENSION_HIGH_UP2_P;
            else
                member->action_tagid = _check_is_super_high_tension_visualsp(chara.scene_id)
                                           ? TENSION_SUPER_UP_P
                                           : TENSION_SUPER_UP_P_NORMAL;
            BTL_ACTION_TARGETINFO* t = Fill(sum, member.get(), r);
            if (!t) break;
            // The hero's record in the shared entry kept its standard message, so a second one
            // here would repeat it.
            t->msg_info->hide_standard_msg = true;
            if (member->action_tagid == TENSION_HIGH_UP2_P) MessageOnly(*member, main.get());
        }
    }
    {
        Pass pass(sum, sum.total_num);
        while (brsCAction* r = pass.Next()) {
            if (!IsStandby(*r) || !r->GetTameResult()) continue;
            // Standby targets do not share an entry: each result opens its own.
            const Ref<VIS_COMMAND_OBJ> spill = Entry(sum, r, 4, 0);
            if (!spill) break;
            spill->threaten = THREATEN::NONE;
            spill->hide_action_msg = spill->is_okobore = true;
            if (!FillSpillOver(sum, spill, r)) break;
        }
    }
    // Runs last, so a standby hero's own entry is created after the plain spill entries of the
    // pass above.
    Pass pass(sum, sum.total_num);
    while (brsCAction* r = pass.Next()) {
        if (!IsStandby(*r) || !r->GetTameResult()) continue;
        const BTL_CHARA_INFO* chara = TargetOf(*r);
        if (!chara || !chara->IsHero() || !HighOrSuper(*chara)) continue;
        const Ref<VIS_COMMAND_OBJ> member = MemberEntry(sum, r, true);
        if (!member) break;
        member->action_tagid = Super(*r) ? TENSION_SUPER_UP3_P : TENSION_HIGH_UP3_P;
        // The tag goes by the result's effective tension but this flag by the combatant's current
        // level, so the two can differ.
        member->is_okobore = static_cast<TENSION_LEVEL>(chara->GetTensionLevel()) != TENSION_LEVEL::SUPER;
        if (!FillSpillOver(sum, member, r, true)) break;
    }
}

// Works like the rise above but without the standby passes: one shared entry with its messages
// hidden, then an entry for each hero who is now at high or super.
void btl_viscom::CreateVisCommand_MoeruStory(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    Ref<VIS_COMMAND_OBJ> main;
    {
        Pass pass(sum, sum.total_num);
        while (brsCAction* r = pass.Next()) {
            if (IsStandby(*r) || (!r->GetTameResult() && !r->GetFailedResult())) continue;
            if (!main) {
                main = Entry(sum, r, sum.tgt_num, 0);
                if (!main) break;
                main->threaten = THREATEN::NONE;
                main->msg_special_id = sum.tgt_ndmg_v_num == 0 ? 3 : 2;  // 3: the story moved nobody
            }
            BTL_ACTION_TARGETINFO* t = Fill(sum, main.get(), r);
            if (!t) break;
            t->msg_info->hide_msg = true;
            // Tension that is 2 before and 2 after gets no reaction. This comes after Fill so that
            // it has the last word.
            if (r->GetBeforeInfo().GetTame() == r->GetAfterInfo().GetTame()) t->reaction = R::NO_REACT;
        }
    }
    Pass pass(sum, sum.total_num);
    while (brsCAction* r = pass.Next()) {
        if (IsStandby(*r) || !r->GetTameResult()) continue;
        const BTL_CHARA_INFO& chara = *TargetOf(*r);
        if (!chara.IsHero() || !HighOrSuper(chara)) continue;
        const Ref<VIS_COMMAND_OBJ> member = MemberEntry(sum, r, true);
        if (!member) break;
        // Unlike TensionUp, this does not consult _check_is_super_high_tension_visualsp, so the
        // save flag stays as it is.
        member->action_tagid = Super(*r) ? TENSION_SUPER_UP2_P : TENSION_HIGH_UP2_P;
        BTL_ACTION_TARGETINFO* t = Fill(sum, member.get(), r);
        if (!t) break;
        t->msg_info->hide_standard_msg = true;
        if (member->action_tagid == TENSION_HIGH_UP2_P) MessageOnly(*member, main.get());
    }
}

// Opens an entry for the action with a target count of 0, then gives each present target, failed
// ones included, an entry of its own.
void btl_viscom::CreateVisCommand_TensionDown(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    brsCAction* first = FirstResult(sum);
    if (!first || !Entry(sum, first, 0, 0)) return;
    Pass pass(sum, sum.total_num);
    while (brsCAction* r = pass.Next()) {
        if (IsStandby(*r) || (!r->GetTameResult() && !r->GetFailedResult())) continue;
        const Ref<VIS_COMMAND_OBJ> member = MemberEntry(sum, r, true);
        if (!member) break;
        const BTL_CHARA_INFO& chara = *TargetOf(*r);
        // A failed result has no tame result to ask, so a hero with one falls through to the plain
        // TENSION_DOWN_P.
        if (!chara.IsHero())
            member->action_tagid = TENSION_DOWN_M;
        else if (r->GetTameResult() && r->GetTameResult()->GetSHTensionStatus() == SUPER_HIGH_TENSION::OFF)
            member->action_tagid = TENSION_SUPER_KAIJO2_P;
        else
            member->action_tagid = TENSION_DOWN_P;
        if (!Fill(sum, member.get(), r)) break;
    }
}

// Gives each accepted step its own entry instead of gathering the targets in one.
void btl_viscom::CreateVisCommand_TensionUpContinue(ActionResultSum& sum) {
    if (ShortCuts(sum)) return;
    Pass pass(sum, sum.total_num);
    while (brsCAction* r = pass.Next()) {
        // Taken before the standby test: a standby target in first place uses up the first step,
        // and the next result is judged by the stricter rule.
        const bool first = pass.Read() == 1;
        if (IsStandby(*r)) continue;
        const brsCTame* tame = r->GetTameResult();
        // The first step is shown even when it failed. Later ones must have moved the tension: 1
        // to 2 is shown, 2 to 2 is dropped.
        const bool taken =
            first ? (tame || r->GetFailedResult())
                  : (tame && !tame->GetTameFailFlag() && r->GetAfterInfo().GetTame() != r->GetBeforeInfo().GetTame());
        if (!taken) continue;
        const Ref<VIS_COMMAND_OBJ> step = Entry(sum, r, sum.tgt_num, 0);
        if (!step) break;
        step->threaten = THREATEN::NONE;
        if (!Fill(sum, step.get(), r)) break;
    }
}

}  // namespace kx
