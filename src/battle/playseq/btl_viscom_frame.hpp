#pragma once

#include "battle/playseq/action_result_sum.hpp"

namespace kx {

class brsCAction;
class brsCActionResult;

/// The frame that the builders with an entry shape of their own share: walks over the turn's results, member,
/// spill-over and message-only entries, and filling a record from a result.
namespace btl_viscom_frame {

/// One walk over at most `count` results from the first. The cursor is closed when the walk is destroyed, or
/// left open for a further read with `Keep`.
class Pass {
public:
    Pass(ActionResultSum& sum, int count);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    /// The next result; null once `count` were read or the list ended.
    brsCAction* Next();
    /// The list ended before the count was reached.
    bool ListEnded() const { return m_list_ended; }
    /// How many results were read.
    int Read() const { return m_read; }
    /// The walk does not close the cursor.
    void Keep() { m_keep = true; }

private:
    brsCActionResult& m_list;
    int m_left;
    int m_read = 0;
    bool m_list_ended = false;
    bool m_keep = false;
};

/// The two short-cuts that every builder here tries first; true when one of them built the turn.
bool ShortCuts(ActionResultSum& sum);
/// The first result of the turn, the cursor closed again; null for an empty list.
brsCAction* FirstResult(ActionResultSum& sum);

BTL_CHARA_INFO* TargetOf(const brsCAction& r);
/// The target is missing or stands aside while the monster team fights.
bool IsStandby(const brsCAction& r);
bool SameSideAsActor(const ActionResultSum& sum, const brsCAction& r);

/// An entry for the result, on the turn's list; null, with an assertion, when the table is full.
Ref<VIS_COMMAND_OBJ> Entry(ActionResultSum& sum, brsCAction* r, int target_num, int selfreaction_num = 0);
/// An entry of one record for one result, told as one action of one (`hide_action_msg`); with `for_member` its actor
/// is the result's target.
Ref<VIS_COMMAND_OBJ> MemberEntry(ActionResultSum& sum, brsCAction* r, bool for_member);
/// A member entry with `is_okobore`: the result on a combatant standing aside, told without motion.
Ref<VIS_COMMAND_OBJ> SpillOverEntry(ActionResultSum& sum, brsCAction* r, bool for_member = false);
/// Takes the entry's next record for the result and writes the result into it; null, with an assertion, when none
/// can be had.
BTL_ACTION_TARGETINFO* Fill(ActionResultSum& sum, VIS_COMMAND_OBJ* obj, brsCAction* r,
                            ActionParam::AP_TARGET_TYPE type = ActionParam::AP_TARGET_TYPE::NORMAL);
/// Takes the entry's next record for the result without writing it; null, with an assertion, when none can be had.
BTL_ACTION_TARGETINFO* Take(ActionResultSum& sum, VIS_COMMAND_OBJ* obj, brsCAction* r);
/// One entry for the results on the actor's side (`own_side`) or on the other, none on standby: `make` makes it from
/// the first of them (null ends the walk), and each of them is filled into it. True when the list ended before the
/// count was reached.
template <class Make>
bool SidePass(ActionResultSum& sum, bool own_side, Make make) {
    Pass pass(sum, sum.total_num);
    Ref<VIS_COMMAND_OBJ> obj;
    while (brsCAction* r = pass.Next()) {
        if (IsStandby(*r) || SameSideAsActor(sum, *r) != own_side) continue;
        if (!obj) {
            obj = make(r);
            if (!obj) break;
        }
        if (!Fill(sum, obj.get(), r)) break;
    }
    return pass.ListEnded();
}
/// Fills a spill-over entry and frees it again unless the record succeeded (or none could be had); false when the
/// pass ends there.
bool FillSpillOver(ActionResultSum& sum, const Ref<VIS_COMMAND_OBJ>& obj, brsCAction* r, bool hide_msg = false);
/// Makes the entry message-only: its narration is queued (under `under`'s id when given) and it is removed before
/// the play.
void MessageOnly(VIS_COMMAND_OBJ& obj, const VIS_COMMAND_OBJ* under);
/// The entry is narrated by the action as chosen.
void NarrateByChosenAction(const ActionResultSum& sum, VIS_COMMAND_OBJ& obj);

}  // namespace btl_viscom_frame

}  // namespace kx
