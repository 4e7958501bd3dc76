/*
 * Keeps the fixed table of combatants in a battle and hands out what a new monster needs: a slot,
 * a scene id, a letter among its kind, a group and a place in it. When nothing is free, these are
 * taken over from dead monsters; the giver is marked extinct and gets a `recycle_` flag, so that
 * it does not give the same thing twice. Extinct combatants stay in the table until
 * AdjustForBeginRound() clears them. Identities and letters can be saved and put back with
 * PushCharaInfo() and PopCharaInfo(). The searches walk the table in slot order, so unless a
 * method ranks its matches, the lowest slot wins.
 */
#include "battle/core/battle_chara_man.hpp"

#include <algorithm>

#include "app/field/kx_main_save.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "port/conversion.hpp"

namespace kx {
namespace {

using namespace ai_param;

constexpr int kNoPreviousWord = 0x7FFFFFFF;

// The AI's count is one behind the round that `appear_round` and `dead_round` are measured against
// here: a count of 3 means round 4.
int CurrentRound() { return kx_battle::monsterAI().getRoundCount() + 1; }

// Lets group ids be compared with the plain int parameters of the methods below and used to index
// arrays.
int GroupIndex(GROUP_ID group) { return static_cast<int>(group); }

// A dead monster that is reserved still counts as in use, so its slot and ids are not given away.
// The two flags end at different times: `call_reserved` at the start of a round,
// `call_reserved_tmp` in ResetReservedFlags().
bool IsReserved(const BTL_CHARA_INFO& c) { return c.call_reserved || c.call_reserved_tmp; }

bool IsMonsterSide(const BTL_CHARA_INFO& c) { return c.IsSide() == 1; }

/// The one of `candidates` that died earliest, the first on ties; null for none.
BTL_CHARA_INFO* EarliestDead(std::span<BTL_CHARA_INFO* const> candidates) {
    BTL_CHARA_INFO* best = nullptr;
    for (BTL_CHARA_INFO* c : candidates) {
        if (!best || c->dead_round < best->dead_round) best = c;
    }
    return best;
}

}  // namespace

namespace {
// An empty tag. As second template argument it selects another instantiation of engine::Immortal,
// which keeps the saved letter table apart from the live one.
struct SubIdSaved {};
}  // namespace

// The live table remembers, for each kind of monster, the last letter handed out. The saved one
// below is written when the table is initialized or pushed, and read on a pop or when a kind has
// run out of letters.
CBattleCharaMan::SubIdTable& CBattleCharaMan::subid_info() { return engine::Immortal<SubIdTable>(); }
CBattleCharaMan::SubIdTable& CBattleCharaMan::subid_info_mem() { return engine::Immortal<SubIdTable, SubIdSaved>(); }

// Taking slots and ids for monsters.

bool CBattleCharaMan::IsReusableDeadMonster(const BTL_CHARA_INFO& c) const {
    // Death must lie in an earlier round: in round 4 a monster with `dead_round` 3 can be reused,
    // one with 4 cannot. `recycle_object` rules out a slot that is already promised.
    return IsMonsterSide(c) && c.GetHp() < 1 && c.dead_round < CurrentRound() && !IsReserved(c) && !c.recycle_object;
}

// Dead monsters that are reserved count too, because their places in the limit are already spoken
// for.
int CBattleCharaMan::CountActiveMonsters() const {
    int count = 0;
    for (const BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable() && IsMonsterSide(c) && c.unit_id > 0 && (c.GetHp() > 0 || IsReserved(c))) ++count;
    }
    return count;
}

// Looks in four steps, each only if the one before found nothing: an empty slot, a reusable dead
// monster that began as `primary`, one that did not begin as `avoid`, then whichever reusable one
// comes first. `avoid` is therefore a preference and not a ban. A slot that is found is wiped
// before it is returned, so what was known of a dead monster in it is lost.
BTL_CHARA_INFO* CBattleCharaMan::GetFreeCharaInfo(int primary, int avoid) {
    auto find = [this](auto&& test) -> BTL_CHARA_INFO* {
        for (BTL_CHARA_INFO& c : battle_chara) {
            if (test(c)) return &c;
        }
        return nullptr;
    };
    BTL_CHARA_INFO* found = find([](const BTL_CHARA_INFO& c) { return c.unit_id < 1; });
    if (!found && primary > 0) {
        found = find([&](const BTL_CHARA_INFO& c) { return IsReusableDeadMonster(c) && c.first_unit_id == primary; });
    }
    if (!found && avoid > 0) {
        found = find([&](const BTL_CHARA_INFO& c) { return IsReusableDeadMonster(c) && c.first_unit_id != avoid; });
    }
    if (!found) found = find([&](const BTL_CHARA_INFO& c) { return IsReusableDeadMonster(c); });
    if (!found) return nullptr;
    found->Initialize();
    // Numbers run from 1 after Initialize() up to 9999, then go on with 0. The counter advances
    // for each slot handed out, so a reused slot can be told from its former occupant.
    current_identification = (current_identification + 1) % 10000;
    found->identification = current_identification;
    return found;
}

// The limit on active monsters is checked first, so that a refused request wipes no slot.
BTL_CHARA_INFO* CBattleCharaMan::GetFreeCharaInfoForMonster(int primary, int avoid) {
    if (CountActiveMonsters() >= kActiveMonstersMax) return nullptr;
    return GetFreeCharaInfo(primary, avoid);
}

// Prefers an id that no occupied slot uses. Failing that, it takes one whose users are all dead
// since an earlier round, unreserved and not yet recycled. Returns -1 if neither exists.
int CBattleCharaMan::GetFreeSceneIDForMonster() {
    for (int id = kMonsterSceneTop; id < kMonsterSceneTop + kMonsterSceneNum; ++id) {
        const bool used = std::ranges::any_of(
            battle_chara, [id](const BTL_CHARA_INFO& c) { return c.unit_id > 0 && c.scene_id == id; });
        if (!used) return id;
    }
    const int round = CurrentRound();
    for (int id = kMonsterSceneTop; id < kMonsterSceneTop + kMonsterSceneNum; ++id) {
        std::array<BTL_CHARA_INFO*, CBATTLE_CHARA_MAN> users{};
        int count = 0;
        bool free = true;
        for (BTL_CHARA_INFO& c : battle_chara) {
            if (c.unit_id <= 0 || c.scene_id != id) continue;
            // A single user that is alive, died this round, is reserved or has already given its
            // id away blocks the id for this search.
            if (c.GetHp() >= 1 || c.dead_round >= round || IsReserved(c) || c.recycle_scene_id) free = false;
            users[count++] = &c;
        }
        // The test for no users also guarantees that EarliestDead() below has a candidate and does
        // not return null.
        if (!free || count == 0) continue;
        BTL_CHARA_INFO* gone = EarliestDead(std::span(users).first(count));
        gone->ClearUnitInfo(true);
        // The marks are set after ClearUnitInfo(), so the clearing cannot take them away again.
        gone->extinction = true;
        gone->recycle_scene_id = true;
        return id;
    }
    return -1;
}

// In NORMAL mode returns the letter for a newcomer: 0 if no other of its kind has one, 1 to
// kLetters otherwise, and -1 on failure. The other modes reset, save or restore the whole table,
// ignore `unit_id` and return 0. Letters belong to the monster type, so different unit ids that
// map to one type share them.
int CBattleCharaMan::GetFreeSubIDForMonster(int unit_id, SUBID_CONTROL_MODE_E mode) {
    SubIdTable& table = subid_info();
    SubIdTable& saved = subid_info_mem();
    switch (mode) {
        case SUBID_CONTROL_MODE_INITIALIZE:
            table.fill({-1, -1});
            T_SUBID_INFO_Copy(saved, table);
            return 0;
        case SUBID_CONTROL_MODE_PUSH: T_SUBID_INFO_Copy(saved, table); return 0;
        case SUBID_CONTROL_MODE_POP: T_SUBID_INFO_Copy(table, saved); return 0;
        case SUBID_CONTROL_MODE_NORMAL: break;
    }
    if (unit_id < 0) return -1;
    const int kind = btl_chrinfo::_unitid_to_monstertypeid(unit_id);
    T_SUBID_INFO* entry = nullptr;
    const T_SUBID_INFO* saved_entry = nullptr;
    for (int i = 0; i < subid_info_num; ++i) {
        if (table[i].monster_type_id == kind) {
            entry = &table[i];
            // The saved table is read at the same index. A kind that was not yet in the live table
            // has no saved entry, and its fallback further down is 0.
            saved_entry = &saved[i];
            break;
        }
    }
    if (!entry) {
        for (T_SUBID_INFO& e : table) {
            if (e.monster_type_id < 1) {
                e = {kind, 0};
                entry = &e;
                break;
            }
        }
    }
    // A ninth kind in one battle has no entry, and so no letter.
    if (!entry) return -1;

    auto same_kind = [kind](const BTL_CHARA_INFO& c) {
        return c.IsEnable() && btl_chrinfo::_unitid_to_monstertypeid(c.unit_id) == kind;
    };
    BTL_CHARA_INFO* other = nullptr;
    for (BTL_CHARA_INFO& c : battle_chara) {
        // Only holders of a letter count, which is why callers set `monster_sub_id` to -1 on a
        // combatant before asking for its new letter.
        if (same_kind(c) && c.monster_sub_id >= 0) {
            other = &c;
            break;
        }
    }
    if (!other) {
        entry->last_sub_id = 0;
        return 0;
    }
    // A lone monster has 0, and the arrival of a second one turns that into 1. The newcomer then
    // tries 1, finds it used, and gets 2.
    if (other->monster_sub_id == 0) other->monster_sub_id = 1;

    for (int tries = 0; tries < kLetters; ++tries) {
        const int last = std::max(entry->last_sub_id, 0);
        // Goes on from the last letter given and does not look for the lowest free one: after 1, 2
        // and 3 the next is 4, even if 2 is free again. Past kLetters it starts over at 1, so the
        // loop tries each letter once. The max() above turns the -1 of a fresh table into 0.
        const int next = last >= kLetters ? 1 : last + 1;
        entry->last_sub_id = next;
        const bool used = std::ranges::any_of(
            battle_chara, [&](const BTL_CHARA_INFO& c) { return same_kind(c) && c.monster_sub_id == next; });
        if (!used) return next;
    }

    // All letters are in use, so the counter goes back to its saved value and a dead monster of
    // the kind gives up its letter. Unlike slots and scene ids, a letter can also come from one
    // that died in this round.
    entry->last_sub_id = saved_entry ? saved_entry->last_sub_id : 0;
    std::array<BTL_CHARA_INFO*, CBATTLE_CHARA_MAN> dead{};
    int count = 0;
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (same_kind(c) && c.GetHp() < 1 && !c.IsExtinct() && !IsReserved(c) && !c.recycle_monster_sub_id) {
            dead[count++] = &c;
        }
    }
    BTL_CHARA_INFO* giver = EarliestDead(std::span(dead).first(count));
    if (!giver) return -1;
    giver->extinction = true;
    giver->recycle_monster_sub_id = true;
    return giver->monster_sub_id;
}

// Picks a group for a monster. `hint_unit` and `hint_group` say what is wanted, `deny_free`
// forbids starting a group and `deny_used` forbids joining one. It tries a candidate from the
// hints, then a group of living monsters of the hinted unit with room, then an empty group, and
// last a group that has died out. Returns -1 if all of these fail, or at once if both ways are
// denied.
int CBattleCharaMan::GetProperGroupIDForMonster(int hint_unit, int hint_group, bool deny_free, bool deny_used) {
    if (deny_free && deny_used) return -1;
    // The fourth group is open only in a battle that has `initial_group_num` 4; otherwise the
    // searches below end at the third.
    const int last_group = initial_group_num == 4 ? GroupIndex(GROUP_ID::MONSTERS4) : GroupIndex(GROUP_ID::MONSTERS3);
    auto members = [this](int group) {
        return battle_chara | std::views::filter([group](const BTL_CHARA_INFO& c) {
                   return c.IsEnable() && GroupIndex(c.group_id) == group;
               });
    };
    // Called monsters count along with living ones, so a group is not overfilled by those who have
    // yet to come back.
    auto alive_or_called = [&](int group) {
        int n = 0;
        for (const BTL_CHARA_INFO& c : members(group)) {
            if (c.GetHp() > 0 || IsReserved(c)) ++n;
        }
        return n;
    };

    int candidate = -1;
    if (hint_unit > 0 && hint_group > 0) {
        bool all_same = true;
        bool any = false;
        for (const BTL_CHARA_INFO& c : members(hint_group)) {
            any = true;
            if (c.first_unit_id != hint_unit) all_same = false;
        }
        // An empty hinted group leaves `all_same` true, so `any` decides which of the two bans
        // applies to it.
        if (all_same && ((any && !deny_used) || (!any && !deny_free))) candidate = hint_group;
    } else if (hint_unit <= 0 && hint_group > 0 && !deny_free) {
        if (std::ranges::empty(members(hint_group))) candidate = hint_group;
    }
    if (candidate < 0 && hint_unit > 0 && !deny_used) {
        // Without a usable hinted group, the group of the first slot that began as the hinted unit
        // is taken as candidate, whether that combatant is alive or dead.
        for (const BTL_CHARA_INFO& c : battle_chara) {
            if (c.first_unit_id == hint_unit) {
                candidate = GroupIndex(c.group_id);
                break;
            }
        }
    }
    if (candidate >= 0) {
        bool refused = false;
        if (hint_unit > 0) {
            for (const BTL_CHARA_INFO& c : members(candidate)) {
                // Extinct members are passed over, since they are due to leave. Another member of
                // a different unit refuses the candidate, because groups are kept to one kind of
                // `first_unit_id` here. A refusal is not final: the searches below still run.
                if (!c.IsExtinct() && c.first_unit_id != hint_unit) refused = true;
            }
        }
        if (!refused && alive_or_called(candidate) < kGroupPlaces) return candidate;
    }

    const int first_group = GroupIndex(GROUP_ID::MONSTERS1);
    if (!deny_used && hint_unit > 0) {
        for (int group = first_group; group <= last_group; ++group) {
            int living = 0;
            bool all_hint = true;
            for (const BTL_CHARA_INFO& c : members(group)) {
                if (c.GetHp() <= 0) continue;
                ++living;
                if (c.first_unit_id != hint_unit) all_hint = false;
            }
            // Requiring at least one living member keeps empty and dead groups out of this step.
            // Those start afresh and so fall under `deny_free`.
            if (all_hint && living >= 1 && living < kGroupPlaces) return group;
        }
    }
    if (!deny_free) {
        for (int group = first_group; group <= last_group; ++group) {
            if (std::ranges::empty(members(group))) return group;
        }
        for (int group = first_group; group <= last_group; ++group) {
            bool all_dead = true;
            bool any = false;
            for (const BTL_CHARA_INFO& c : members(group)) {
                any = true;
                // Death in the current round is enough here. One reserved member, or one whose
                // group was already recycled, keeps the whole group from being taken.
                if (c.GetHp() >= 1 || IsReserved(c) || c.recycle_group_id) all_dead = false;
            }
            if (!any || !all_dead) continue;
            for (BTL_CHARA_INFO& c : battle_chara) {
                if (GroupIndex(c.group_id) == group) {
                    // The group changes hands as a whole, so all of its former members are marked
                    // and not just the earliest dead.
                    c.extinction = true;
                    c.recycle_group_id = true;
                }
            }
            return group;
        }
    }
    return -1;
}

// Takes the lowest place in the group without a holder, and otherwise a place whose holders are
// all dead. A negative group, such as a failed GetProperGroupIDForMonster() returns, gives -1.
int CBattleCharaMan::GetFreeGroupListIDForMonster(int group) {
    if (group < 0) return -1;
    auto holders = [this, group](int place) {
        return battle_chara | std::views::filter([group, place](const BTL_CHARA_INFO& c) {
                   // Extinct combatants do not hold their place, so a newcomer can be given it
                   // before the old one is cleared from the table.
                   return c.IsEnable() && GroupIndex(c.group_id) == group && !c.IsExtinct() && c.group_list_id == place;
               });
    };
    for (int place = 0; place < kGroupPlaces; ++place) {
        if (std::ranges::empty(holders(place))) return place;
    }
    for (int place = 0; place < kGroupPlaces; ++place) {
        std::array<BTL_CHARA_INFO*, CBATTLE_CHARA_MAN> dead{};
        int count = 0;
        bool free = true;
        for (BTL_CHARA_INFO& c : holders(place)) {
            if (c.GetHp() >= 1 || IsReserved(c) || c.recycle_group_list_id) free = false;
            dead[count++] = &c;
        }
        if (!free) continue;
        BTL_CHARA_INFO* giver = EarliestDead(std::span(dead).first(count));
        // `giver` is not null: the first loop has already returned if a place had no holder, so
        // each place that reaches this point has at least one.
        giver->extinction = true;
        giver->recycle_group_list_id = true;
        return place;
    }
    return -1;
}

// Builds a monster in four steps: slot, scene id, letter, then data and stats. The caller chooses
// the group and the place beforehand. Returns null if one of the steps fails, and what the earlier
// steps took is not handed back, so the slot found has been wiped by then.
BTL_CHARA_INFO* CBattleCharaMan::MakeCharaInfoForMonster(int unit_id, int group_id, int group_list_id, int primary,
                                                         int avoid) {
    const UNIT_CATEGORY category = btl_chrinfo::get_unit_category(unit_id);
    // Checked before a slot is requested, so an unknown unit id does not cost a dead monster its
    // slot.
    if (category == UNIT_CATEGORY::UNKNOWN) return nullptr;
    BTL_CHARA_INFO* c = GetFreeCharaInfoForMonster(primary, avoid);
    if (!c) return nullptr;
    const int scene_id = GetFreeSceneIDForMonster();
    // The -1 of a failed search falls outside this range as well.
    if (scene_id < kMonsterSceneTop || scene_id >= kMonsterSceneTop + kMonsterSceneNum) return nullptr;
    // Keeps the new slot from being taken for a holder of a letter in the search that follows.
    c->monster_sub_id = -1;
    const int letter = GetFreeSubIDForMonster(unit_id, SUBID_CONTROL_MODE_NORMAL);
    if (letter < 0) return nullptr;
    if (category == UNIT_CATEGORY::MONSTER_EX) {
        const int type =
            CBattleConditionManager::IsInBattleLoad() && CBattleConditionManager::BattleLoadInMyParty() ? 1 : 0;
        // The team monster takes a slot of its own choosing, and that slot is the one it stands in.
        return btl_monsterteam::RegistBattleCharaInfo(*this, kx_battle_data::btlMonsterID(),
                                                      kx_battle_data::btlMonsterParam(), unit_id, scene_id, group_id,
                                                      group_list_id, type);
    }
    const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(unit_id);
    if (!param) return nullptr;
    // The unit id is written only after the last check that can fail. Until then the slot still
    // reads as free to GetFreeCharaInfo(), which looks for a `unit_id` below 1.
    c->unit_id = c->first_unit_id = c->begin_unit_id = unit_id;
    c->scene_id = static_cast<int16_t>(scene_id);
    c->group_id = static_cast<GROUP_ID>(group_id);
    c->group_list_id = static_cast<int16_t>(group_list_id);
    c->monster_sub_id = static_cast<int16_t>(letter);
    c->mons_dat = kx_battle_data::btlMonsterID().GetData(unit_id);
    c->act_param = kx_battle_data::btlActParam().GetBattleActionParam(unit_id);
    c->charadata_bit = 0;
    c->extinction = c->is_standby = c->had_been_dead = false;
    c->appear_round = CurrentRound();
    c->dead_round = 0;
    c->dead_turn = 0;
    BTL_STS_PARAM& s = c->sts_param;
    auto adjust = [](int value) { return kx_battle::AdjustMonsterParam(value); };
    // Values are adjusted as int and only then narrowed. An adjusted level of 40000 is stored as
    // 32767 and does not wrap to a negative number.
    auto clamp16 = [](int value) { return static_cast<int16_t>(std::clamp(value, INT16_MIN, INT16_MAX)); };
    s.level = clamp16(adjust(param->level));
    s.hp[0] = adjust(param->maxHP);
    s.mp[0] = clamp16(adjust(param->maxMP));
    s.agility[0] = clamp16(adjust(param->agility));
    s.tikara[0] = s.power[0] = adjust(param->power);
    s.stamina[0] = s.defence[0] = adjust(param->defence);
    s.exp = adjust(param->exp);
    s.gold = adjust(param->gold);
    s.tame_level = s.tame_before = s.tame_count = s.tame_total = 0;
    s.current_id = unit_id;
    s.p_current_param = param;
    c->ai_params.p_monster_data = param;
    // HP below 1 means dead throughout this code, so a monster must enter with at least 1. This
    // has to come before the copy on the next line.
    if (s.hp[0] < 1) s.hp[0] = 1;
    s.hp[1] = s.hp[0];
    s.mp[1] = s.mp[0];
    s.StartAtBase();
    s.wisdom[1] = s.wisdom[0];
    s.luck[1] = s.luck[0];
    s.agility_mod = s.defence_mod = 0;
    s.is_extended_range_of_attack = s.is_equipped_shield = false;
    if (!kx_ctrl_ext::IsRunEventBattle()) {
        // Outside event battles a monster comes in up to a fifth weakened, and that is its maximum.
        const int r = Conversion::rand() % 21;
        // `r` runs from 0 to 20 and is used as a percentage; the loss is rounded down. With a
        // maximum of 70 and `r` 15 the loss is 1050 / 100 = 10, leaving 60. With a maximum of 4
        // even `r` 20 takes nothing, as 80 / 100 is 0. The product is formed in 64 bits so that a
        // large maximum cannot overflow.
        const int max = c->GetHpMax();
        const int hp = std::max(max - static_cast<int>(int64_t{max} * r / 100), 1);
        c->sts_param.hp = {hp, hp};
    }
    c->SetInitialState();
    return c;
}

// Finding combatants.

BTL_CHARA_INFO* CBattleCharaMan::GetCharaInfoPtrScene(int scene_id) {
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable() && c.scene_id == scene_id) return &c;
    }
    return nullptr;
}

// Extinct combatants are not passed over. While a recycled place still has its old holder, the one
// in the lower slot is returned.
BTL_CHARA_INFO* CBattleCharaMan::GetCharaInfoPtrGroupList(int group_id, int group_list_id) {
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable() && GroupIndex(c.group_id) == group_id && c.group_list_id == group_list_id) return &c;
    }
    return nullptr;
}

// Compares the current unit id only, whatever the side, life or standby state of the combatant.
BTL_CHARA_INFO* CBattleCharaMan::GetCharaInfoPtrUnitId(int unit_id) {
    // A free slot holds -1, which no search may find.
    if (unit_id < 1) return nullptr;
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.unit_id == unit_id) return &c;
    }
    return nullptr;
}

BTL_CHARA_INFO* CBattleCharaMan::GetPartyCharaInfoPtrByUnit(int unit_id) {
    // Only the party's side: in the match of the party against its own team, the team's members stand with the
    // monsters under the same unit ids.
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable() && c.IsSide() == 0 && c.unit_id == unit_id) return &c;
    }
    return nullptr;
}

BTL_CHARA_INFO* CBattleCharaMan::GetPartyCharaInfoPtrByOrder(int order_no) {
    if (order_no < 0 || order_no > 3) return nullptr;
    // The save data gives the character at this place in the party order, and that number serves
    // directly as the scene id. A negative one means that the place is empty.
    const int chara = kx_main::SaveData().UserData.GetPartyOrder(order_no);
    return chara < 0 ? nullptr : GetCharaInfoPtrScene(chara);
}

BTL_CHARA_INFO* CBattleCharaMan::SearchFirstUnit(int unit_id) { return GetCharaInfoPtrUnitId(unit_id); }

namespace {

// `alive` and `dead` each admit one half of the combatants. With both false nothing qualifies,
// with both true HP does not matter.
bool Qualifies(const BTL_CHARA_INFO& c, bool alive, bool dead, bool standby, int omit_scene_id, bool extinct) {
    if (!extinct && c.IsExtinct()) return false;
    if (c.scene_id == omit_scene_id) return false;
    if (!standby && c.is_standby) return false;
    return (c.GetHp() > 0 && alive) || (c.GetHp() < 1 && dead);
}

int Collect(std::span<BTL_CHARA_INFO> slots, auto&& member, std::span<BTL_CHARA_INFO*> table, int max_num,
            auto&& qualifies) {
    if (max_num < 1) return 0;
    int count = 0;
    for (BTL_CHARA_INFO& c : slots) {
        if (count >= max_num) break;
        if (!member(c) || !qualifies(c)) continue;
        // Matches beyond the end of the table are counted but not stored, so an empty table can be
        // used just to count. With room for 2, `max_num` 5 and four matches, the result is 4 and
        // two are stored. Callers must not take the result as the number of valid entries without
        // comparing it with their table size.
        if (engine::HasIndex(table, count)) table[count] = &c;
        ++count;
    }
    return count;
}

}  // namespace

int CBattleCharaMan::ChooseGroup(int group_id, std::span<BTL_CHARA_INFO*> table, int max_num, bool alive, bool dead,
                                 bool standby, int omit_scene_id, bool extinct) {
    return Collect(
        battle_chara,
        [group_id](const BTL_CHARA_INFO& c) { return c.IsEnable() && GroupIndex(c.group_id) == group_id; }, table,
        max_num, [&](const BTL_CHARA_INFO& c) { return Qualifies(c, alive, dead, standby, omit_scene_id, extinct); });
}

int CBattleCharaMan::ChooseSide(int side, std::span<BTL_CHARA_INFO*> table, int max_num, bool alive, bool dead,
                                bool standby, int omit_scene_id, bool extinct) {
    return Collect(
        battle_chara, [side](const BTL_CHARA_INFO& c) { return c.IsEnable() && c.IsSide() == side; }, table, max_num,
        [&](const BTL_CHARA_INFO& c) { return Qualifies(c, alive, dead, standby, omit_scene_id, extinct); });
}

// Applies no further filter, so dead, extinct and standby combatants are included.
int CBattleCharaMan::ChooseUnit(int unit_id, std::span<BTL_CHARA_INFO*> table, int max_num) {
    if (unit_id < 1) return 0;
    return Collect(
        battle_chara, [unit_id](const BTL_CHARA_INFO& c) { return c.unit_id == unit_id; }, table, max_num,
        [](const BTL_CHARA_INFO&) { return true; });
}

int CBattleCharaMan::CountUnit(int unit_id, std::span<int, 6> num_in_group, bool search_first_unit, bool count_in_dead,
                               bool count_in_dead_same_round, int omit_scene_id, bool extinct) {
    // The counts are cleared before the unit id is checked, so the caller gets zeros even for an
    // invalid id.
    std::ranges::fill(num_in_group, 0);
    if (unit_id < 1) return 0;
    const int ai_round = kx_battle::monsterAI().getRoundCount();
    int total = 0;
    for (const BTL_CHARA_INFO& c : battle_chara) {
        if (!extinct && c.IsExtinct()) continue;
        if ((search_first_unit ? c.first_unit_id : c.unit_id) != unit_id) continue;
        // With `count_in_dead` off, the dead can still count through `count_in_dead_same_round`.
        // The comparison uses the AI's own count and not CurrentRound(): at a count of 4, those
        // with `dead_round` 4 or later are included.
        if (!count_in_dead && c.GetHp() < 1 && !(count_in_dead_same_round && c.dead_round >= ai_round)) continue;
        if (omit_scene_id >= 0 && c.scene_id == omit_scene_id) continue;
        if (c.is_standby) continue;
        ++total;
        const int group = GroupIndex(c.group_id);
        // A combatant whose group lies outside 0 to 5 is in the total but in none of the group
        // counts, so the total can exceed their sum.
        if (group >= 0 && group < 6) ++num_in_group[group];
    }
    return total;
}

namespace {

bool MatchesUnit(const BTL_CHARA_INFO& c, int unit_id, bool first_unit, bool for_dead, int omit_scene_id,
                 bool extinct) {
    if ((first_unit ? c.first_unit_id : c.unit_id) != unit_id) return false;
    if (!extinct && c.IsExtinct()) return false;
    // `for_dead` switches between the two: either only the dead match or only the living, not
    // both.
    if (for_dead ? c.GetHp() >= 1 : c.GetHp() < 1) return false;
    return c.scene_id != omit_scene_id && !c.is_standby;
}

}  // namespace

int CBattleCharaMan::SearchUnits(int unit_id, std::span<BTL_CHARA_INFO*> table, int max_array, bool first_unit,
                                 bool for_dead, int omit_scene_id, bool extinct) {
    // Unlike Collect(), the limit is cut to the size of the table, so the result is also the
    // number of entries filled. Entries up to that limit which find no match are left null.
    max_array = std::min(max_array, static_cast<int>(table.size()));
    for (int i = 0; i < max_array; ++i) table[i] = nullptr;
    if (unit_id < 1) return 0;
    int count = 0;
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (count >= max_array) break;
        if (MatchesUnit(c, unit_id, first_unit, for_dead, omit_scene_id, extinct)) table[count++] = &c;
    }
    return count;
}

BTL_CHARA_INFO* CBattleCharaMan::SearchUnit(int unit_id, bool first_unit, bool for_dead, int omit_scene_id,
                                            bool extinct) {
    if (unit_id < 1) return nullptr;
    BTL_CHARA_INFO* best = nullptr;
    auto key = [](const BTL_CHARA_INFO& c) {
        // Ordered by group first, then place, then letter: group 2, place 1 comes before group 3,
        // place 0. The slot matters only when all three are equal.
        return std::tuple(GroupIndex(c.group_id), c.group_list_id, c.monster_sub_id);
    };
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (!MatchesUnit(c, unit_id, first_unit, for_dead, omit_scene_id, extinct)) continue;
        // A full tie goes to the later slot.
        if (!best || key(c) <= key(*best)) best = &c;
    }
    return best;
}

// Turns the target stored in the AI record of `src` into a list of combatants and returns how many
// were stored. It also writes to that record: an action without a range or a direction becomes one
// aimed at `src` itself. HP is not tested, so dead combatants can be listed.
int CBattleCharaMan::ChooseTarget(BTL_CHARA_INFO* src, std::span<BTL_CHARA_INFO*> table, int max_num,
                                  bool /*no_sindan*/) {
    if (!src || max_num < 1) return 0;
    BTL_AI_PARAM& ai = src->ai_params;
    const ACTION_DATA* action = kx_battle::monsterAI().getActionDataPtr(ai.action_id);
    bool self = false;
    if (ai.range == TARGET_RANGE::NONE) {
        ai.direction = TARGET_DIR::ME;
        ai.range = TARGET_RANGE::ONE;
        self = true;
    } else if (ai.direction == TARGET_DIR::NONE) {
        ai.direction = TARGET_DIR::ME;
        self = true;
    } else if (ai.direction == TARGET_DIR::ME) {
        self = true;
    }
    if (self) {
        // The record is completed with the place of `src`, even if the table is empty and 0 is
        // returned, so later readers see an ordinary single target.
        ai.range = TARGET_RANGE::ONE;
        ai.target_group_id = src->group_id;
        ai.target_group_list_id = src->group_list_id;
        if (table.empty()) return 0;
        table[0] = src;
        return 1;
    }
    const int target_group = GroupIndex(ai.target_group_id);
    int count = 0;
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (!c.IsEnable() || c.IsExtinct()) continue;
        // Inside this switch `break` accepts the combatant and goes on to the storing step below,
        // while `continue` passes to the next slot.
        switch (ai.range) {
            case TARGET_RANGE::ONE:
                if (GroupIndex(c.group_id) == target_group && c.group_list_id == ai.target_group_list_id) {
                    if (table.empty()) return 0;
                    table[0] = &c;
                    return 1;
                }
                continue;
            case TARGET_RANGE::GROUP:
            case TARGET_RANGE::GROUP_OMIT_SELF:
                if (GroupIndex(c.group_id) != target_group) continue;
                break;
            case TARGET_RANGE::ALL:
            case TARGET_RANGE::ALL_OMIT_SELF:
                if (ai.direction != TARGET_DIR::BOTH &&
                    btl_chrinfo::check_same_btlgroup(GroupIndex(c.group_id), target_group)) {
                    continue;
                }
                // Heroes on standby are left out unless the action asks for them by ALLOW_STANDBY.
                // A missing action record counts as not asking.
                if (c.group_id == GROUP_ID::HEROES && c.is_standby &&
                    !(action && action->specialSelect == TARGET_SP_SELECT::ALLOW_STANDBY)) {
                    continue;
                }
                if (ai.range == TARGET_RANGE::ALL_OMIT_SELF && &c == src) continue;
                break;
            default: continue;
        }
        if (table.empty()) continue;
        // This `break` stands outside the switch and ends the search. In contrast to Collect(),
        // what does not fit in the table is not counted.
        if (count >= max_num || !engine::HasIndex(table, count)) break;
        table[count++] = &c;
    }
    return count;
}

// Returns how many groups still have someone in them, not the id of one. Members on standby keep a
// group in the count even without HP.
int CBattleCharaMan::GetEnemyGroup() {
    int groups = 0;
    for (int group = GroupIndex(GROUP_ID::MONSTERS1); group <= 7; ++group) {
        const bool any = std::ranges::any_of(battle_chara, [group](const BTL_CHARA_INFO& c) {
            return c.IsEnable() && GroupIndex(c.group_id) == group && (c.GetHp() > 0 || c.is_standby);
        });
        if (any) ++groups;
    }
    return groups;
}

const BTL_MOTION_PARAM* CBattleCharaMan::GetCharacterActionParamInfo(int scene_id) {
    const BTL_CHARA_INFO* c = GetCharaInfoPtrScene(scene_id);
    return c ? c->act_param : nullptr;
}

// Accepts null and answers false for it, so the result of a search can be passed in directly.
bool CBattleCharaMan::IsValidCharaInfo(const BTL_CHARA_INFO* c) {
    return c && c->IsEnable() && !c->IsEscape() && c->IsAlive() && !c->IsExtinct();
}

// A group without members has no one alive and so counts as all dead too.
bool CBattleCharaMan::IsAllDeadInGroup(int group) { return GetAliveNumInGroup(group) == 0; }

int CBattleCharaMan::GetAliveNumInGroup(int group) {
    return static_cast<int>(std::ranges::count_if(battle_chara, [group](const BTL_CHARA_INFO& c) {
        return GroupIndex(c.group_id) == group && IsValidCharaInfo(&c);
    }));
}

// Battle and round upkeep.

void CBattleCharaMan::Initialize() {
    for (BTL_CHARA_INFO& c : battle_chara) c.Initialize();
    current_identification = 0;
}

void CBattleCharaMan::AdjustForBeginBattle() {
    // The letter table must be reset before the battle asks for letters, or counters from an
    // earlier battle would carry on.
    GetFreeSubIDForMonster(0, SUBID_CONTROL_MODE_INITIALIZE);
    const bool team_load = CBattleConditionManager::IsInBattleLoad() && CBattleConditionManager::BattleLoadInMyTeam();
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.unit_id <= 0) continue;
        // Brings the death bit into line with HP in both directions, setting it below 1 HP and
        // clearing it otherwise, before the rest of the status word is adjusted.
        c.SetState(BTL_STATUS_DEAD, c.GetHp() < 1 ? AI_STATUS_CTRL_OR : AI_STATUS_CTRL_AND_INV);
        c.AdjustStatusAll(kNoPreviousWord, false, false, false);
        if (team_load && c.group_id == GROUP_ID::HEROES) c.is_standby = true;
    }
}

void CBattleCharaMan::ParamRoundInit() {
    for (BTL_CHARA_INFO& c : battle_chara) {
        // Only scene ids 0 to 3 are touched. The value -1 stands for no item and no user.
        if (c.scene_id >= 0 && c.scene_id <= 3) c.sts_param.use_item_no = c.sts_param.use_item_who = -1;
    }
}

// Settles what the last round left behind. The order within the loop matters: changes of unit are
// applied, team members are saved, extinct combatants are cleared, and only then are the marks of
// the round reset. Letters are redone after the loop, when it is known who remains.
void CBattleCharaMan::AdjustForBeginRound() {
    const bool team_called = battle_cmd::KXCmdBattleMan().IsNowTeamCalled();
    const bool load_team = CBattleConditionManager::BattleLoadInMyTeam();
    const bool load_party = CBattleConditionManager::BattleLoadInMyParty();
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.unit_id <= 0) continue;
        const bool team_member = c.GetUnitCategory() == UNIT_CATEGORY::MONSTER_EX &&
                                 ((c.IsSide() == 0 && (team_called || load_team)) || (load_party && c.IsSide() == 1));
        const bool removable = !team_member && c.IsSide() == 1;
        if (c.metamorphose_unit_id > 0) {
            // The unit id takes its data and action records with it. Changing one without the
            // others would leave the combatant acting with the records of its old unit.
            c.unit_id = c.metamorphose_unit_id;
            c.mons_dat = kx_battle_data::btlMonsterID().GetData(c.unit_id);
            c.act_param = kx_battle_data::btlActParam().GetBattleActionParam(c.unit_id);
            c.charadata_bit = 0;
        }
        // Saving has to come before ClearUnitInfo() below, which would wipe the member. One on
        // standby is first given fixed HP and MP values and an empty status word, and it is those
        // that are saved.
        if (team_member && (c.IsExtinct() || c.is_standby)) {
            if (c.is_standby) {
                c.sts_param.hp[1] = 9999;
                c.sts_param.mp[1] = 255;
                c.ai_params.status_flag = 0;
            }
            if (load_party) {
                btl_monsterteam::SaveMonsterTeamMemberInfoDirect(c, true);
            } else {
                btl_monsterteam::SaveMonsterTeamMemberInfo(c, true);
            }
        }
        // Being marked extinct here makes the next line clear the combatant in this same pass.
        if (c.is_standby && (removable || c.unit_id == 901)) c.extinction = true;
        if (c.IsExtinct()) c.ClearUnitInfo(true);
        c.call_reserved = c.interrupt = c.revival = c.extinct_for_join = false;
        c.metamorphose_unit_id = c.before_unit_id = -1;
        c.tmp_migawari_to = c.tmp_migawari_from = nullptr;
        c.ai_params.is_confused_action = false;
        // Taken after the change of unit above, so the round begins with the new form.
        // PrepareForVisualProcess() goes back to this id.
        c.begin_unit_id = c.unit_id;
        // The unit id is tested a second time because the slot may have been cleared a few lines
        // earlier. The rest concerns only the party's side.
        if (c.IsSide() != 0 || c.unit_id <= 0) continue;
        const bool normal = kx_battle::btlMainInfo().btl_mode != KX_BATTLE_MODE::ARENAROAD && !team_called;
        if (normal) {
            const UNIT_CATEGORY category = c.GetUnitCategory();
            if (c.group_id == GROUP_ID::NPC &&
                (category == UNIT_CATEGORY::MONSTER_EX || category == UNIT_CATEGORY::SPECIAL)) {
                c.ClearUnitInfo(true);
            } else if (c.group_id == GROUP_ID::HEROES) {
                c.is_standby = false;
            }
        } else if (c.group_id == GROUP_ID::HEROES && !load_team) {
            // In arena road mode or with the team called, the heroes step back while others fight.
            // In the normal case above they return, and team or special units in the NPC group are
            // removed.
            c.is_standby = true;
        }
    }
    AdjustMonsterSubID();
}

// Works in two passes. All letters to be renewed are blanked first, so that an outdated one does
// not block a choice. With two of a kind to renew, the first gets 0; the second turns that into 1
// and itself gets 2.
void CBattleCharaMan::AdjustMonsterSubID() {
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.refresh_monster_sub_id) c.monster_sub_id = -1;
    }
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (!c.refresh_monster_sub_id) continue;
        if (c.IsEnable())
            c.monster_sub_id = static_cast<int16_t>(GetFreeSubIDForMonster(c.unit_id, SUBID_CONTROL_MODE_NORMAL));
        // Cleared for disabled slots as well, which keep the -1 from the first pass.
        c.refresh_monster_sub_id = false;
    }
}

// Saves who stands where, so that changes to it can be undone by PopCharaInfo(). Calls may be
// nested: only the first push saves, and only the pop that matches it restores. HP, status and the
// extinct mark are not among the saved values.
void CBattleCharaMan::PushCharaInfo() {
    btl_chrinfo::SavedIdentity& mem = btl_chrinfo::saved();
    if (++mem.mem_chara_pushed_count != 1) return;
    // Reservations left from before would make dead monsters look taken, so they are dropped
    // before the new choices begin.
    ResetReservedFlags();
    GetFreeSubIDForMonster(0, SUBID_CONTROL_MODE_PUSH);
    for (int i = 0; i < CBATTLE_CHARA_MAN; ++i) {
        const BTL_CHARA_INFO& c = battle_chara[i];
        mem.mem_chara_scene_id[i] = c.scene_id;
        mem.mem_chara_unit_id[i] = c.unit_id;
        mem.mem_chara_first_unit_id[i] = c.first_unit_id;
        mem.mem_chara_begin_unit_id[i] = c.begin_unit_id;
        mem.mem_chara_monster_sub_id[i] = c.monster_sub_id;
        mem.mem_chara_group_id[i] = c.group_id;
        mem.mem_chara_group_list_id[i] = c.group_list_id;
    }
}

void CBattleCharaMan::PopCharaInfo() {
    btl_chrinfo::SavedIdentity& mem = btl_chrinfo::saved();
    if (mem.mem_chara_pushed_count <= 0) return;  // a pop without its push restores nothing
    if (--mem.mem_chara_pushed_count != 0) return;
    for (int i = 0; i < CBATTLE_CHARA_MAN; ++i) {
        BTL_CHARA_INFO& c = battle_chara[i];
        c.scene_id = mem.mem_chara_scene_id[i];
        c.unit_id = mem.mem_chara_unit_id[i];
        c.first_unit_id = mem.mem_chara_first_unit_id[i];
        c.begin_unit_id = mem.mem_chara_begin_unit_id[i];
        c.monster_sub_id = mem.mem_chara_monster_sub_id[i];
        c.group_id = mem.mem_chara_group_id[i];
        c.group_list_id = mem.mem_chara_group_list_id[i];
    }
    GetFreeSubIDForMonster(0, SUBID_CONTROL_MODE_POP);
    // The choices made since the push are undone, so their recycle marks must go too; otherwise
    // these dead monsters could not give their ids again.
    ResetReservedFlags();
}

// Leaves `call_reserved` alone; that flag is cleared at the start of a round.
void CBattleCharaMan::ResetReservedFlags() {
    for (BTL_CHARA_INFO& c : battle_chara) {
        c.recycle_group_list_id = c.call_reserved_tmp = c.recycle_object = false;
        c.recycle_scene_id = c.recycle_group_id = c.recycle_monster_sub_id = false;
    }
}

// Only marks the dead. AdjustForBeginRound() does the clearing.
void CBattleCharaMan::PurgeDeadMonstersAll() {
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (IsMonsterSide(c) && c.GetHp() < 1) {
            c.extinction = true;
            c.is_standby = false;
        }
    }
}

// Limits how many dead monsters stay listed. It works out how many more monsters the battle could
// still take and marks the earliest dead beyond that number as extinct, first over all groups and
// then within each group.
void CBattleCharaMan::PurgeDeadCharaInfo() {
    const ENCOUNT_TILE* tile = kx_battle::EncountMonsters().TileInfo();
    int max = tile ? tile->cMaxMonster : 0;
    // No tile, or a tile with 0, means that only the general limit on active monsters applies.
    if (max == 0) max = kActiveMonstersMax;
    int living = 0;
    for (const BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable() && IsMonsterSide(c) && c.GetHp() > 0 && !c.is_standby) ++living;
    }
    const int defeated = kx_battle::BtlResult().GetDefeatedCount();

    constexpr int kFirst = 2;
    std::array<int, 4> alive{}, dead{}, room{};
    // Turns group ids 2 to 5 into indexes 0 to 3. The arrays are indexed without a check, so
    // enabled monsters must stand in one of these four groups.
    auto group_of = [](const BTL_CHARA_INFO& c) { return GroupIndex(c.group_id) - kFirst; };
    auto is_listed_dead = [](const BTL_CHARA_INFO& c) {
        return c.IsEnable() && IsMonsterSide(c) && c.GetHp() < 1 && !c.is_standby && !c.IsExtinct();
    };
    for (const BTL_CHARA_INFO& c : battle_chara) {
        if (!c.IsEnable() || !IsMonsterSide(c) || c.IsExtinct()) continue;
        if (c.GetHp() > 0)
            ++alive[group_of(c)];
        else
            ++dead[group_of(c)];
    }
    int sum_alive = 0, sum_room = 0;
    for (int g = 0; g < 4; ++g) {
        // A group can take back no more than it has places left, nor more than it has dead. With 2
        // places left and 4 dead, its room is 2.
        room[g] = std::min(kGroupPlaces - alive[g], dead[g]);
        sum_alive += alive[g];
        sum_room += room[g];
    }
    // The tightest limit wins. The last one holds living and defeated monsters together to 99:
    // with 4 living and 97 defeated it gives -2, which the loop below treats as 0.
    const int keep = std::min({kActiveMonstersMax - sum_alive, sum_room, max - sum_alive, 99 - living - defeated});

    auto remove_earliest = [&](auto&& in_scope) {
        std::array<BTL_CHARA_INFO*, CBATTLE_CHARA_MAN> list{};
        int count = 0;
        for (BTL_CHARA_INFO& c : battle_chara) {
            if (is_listed_dead(c) && in_scope(c)) list[count++] = &c;
        }
        BTL_CHARA_INFO* gone = EarliestDead(std::span(list).first(count));
        if (!gone) return false;
        gone->extinction = true;
        // The count must go down with each mark, since both loops below end by it.
        --dead[group_of(*gone)];
        return true;
    };
    auto total_dead = [&] { return dead[0] + dead[1] + dead[2] + dead[3]; };
    while (total_dead() > std::max(keep, 0)) {
        // `dead` includes monsters on standby, which remove_earliest() does not pick. Without this
        // exit the loop would run forever once only those are left.
        if (!remove_earliest([](const BTL_CHARA_INFO&) { return true; })) break;
    }
    for (int g = 0; g < 4; ++g) {
        // The total can be within bounds while one group still has more dead than room, so each
        // group is checked by itself.
        while (dead[g] > room[g]) {
            if (!remove_earliest([&](const BTL_CHARA_INFO& c) { return group_of(c) == g; })) break;
        }
    }
}

void CBattleCharaMan::PrepareForVisualProcess() {
    for (BTL_CHARA_INFO& c : battle_chara) {
        // Undoes changes of unit made during the round, so that what follows starts from the unit
        // each combatant had when the round began. Only the id is put back here, not the data
        // records.
        if (c.unit_id != c.begin_unit_id) c.unit_id = c.begin_unit_id;
    }
}

// Model state.

void CBattleCharaMan::SetCharaDataBit(int scene_id, int bit, bool flag) {
    BTL_CHARA_INFO* c = GetCharaInfoPtrScene(scene_id);
    if (!c) return;
    // `bit` is a mask and not a position, so several bits can be set or cleared in one call.
    c->charadata_bit = flag ? c->charadata_bit | bit : c->charadata_bit & ~bit;
}

int CBattleCharaMan::GetCharaDataBit(int scene_id) const {
    for (const BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable() && c.scene_id == scene_id) return c.charadata_bit;
    }
    // An unknown scene id gives the same answer as a combatant with no bits set.
    return 0;
}

bool CBattleCharaMan::CheckLoadBaseSkin(int scene_id) {
    const BTL_CHARA_INFO* c = GetCharaInfoPtrScene(scene_id);
    // Both conditions are needed: the BTL_CHARABIT_HIGHTENTION bit on and a tame level of 0. No
    // combatant at this scene id means false.
    return c && (c->charadata_bit & BTL_CHARABIT_HIGHTENTION) && c->GetTameLevel() == 0;
}

}  // namespace kx
