// The battle script commands that report facts of the battle into the script's variables.
#include <algorithm>

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_script2_commands.hpp"
#include "battle/present/btl_script2_table.hpp"
#include "chara/character2.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "port/c_runtime.hpp"
#include "port/debug.hpp"
#include "port/frame/mg_frame.hpp"
#include "save/kx_save_data.hpp"

namespace kx::btl_script2::commands {
namespace {

using namespace btl_script2_def;
using kx_battle::btlChrMan;
using kx_battle::btlMainInfo;

// Capacity of the table that _GET_CHARA_FLY_HEIGHT hands to ChooseSide; the count that comes back
// is clamped to it before the table is read.
constexpr int kMaxSide = CBattleCharaMan::CBATTLE_CHARA_MAN;
// Serves as the starting value of the lowest-height searches and as the answer when nobody is
// found, so a group never reports more than 100.
constexpr float kNoFlyingHeight = 100.0f;
// Member arguments run from 0 to 3. The level and equipment queries answer -1 outside that range
// and do not touch the save data.
constexpr int kPartyMembers = 4;
constexpr int kWeaponSlot = 0, kShieldSlot = 2;

const CUserData& Party() { return kx_main::SaveData().UserData; }

// The camera sequence is asked for its end and the answer is negated, so the script reads true
// while the sequence is still playing.
bool _CMRS_CHECK(ScriptCall& call) { return call.Write(!btlCameraSeq().CheckEnd()), true; }
bool _GET_WIDE_MODE(ScriptCall& call) { return call.Write(0), true; }

/// From 0 up to the maximum, never the maximum itself; a float maximum gives a float.
bool _GET_RAND(ScriptCall& call) {
    // The number is drawn before the argument's type is looked at, so each call uses up exactly
    // one draw whichever branch follows.
    const float r = static_cast<float>(Conversion::rand());
    constexpr float kBound = static_cast<float>(Conversion::RAND_MAX_);
    if (call.IsFloat()) {
        const float most = call.Float();
        // The argument is both input and output: the maximum is read from the call first and the
        // result written afterwards. A maximum of 4 with a draw at half of kBound gives 2, here as
        // a float and below as an integer.
        call.Write(most * r / kBound);
    } else {
        const float most = static_cast<float>(call.Int());
        call.Write(engine::ToInt<int>(most * r / kBound));
    }
    return true;
}

bool _GET_CUT_NUMBER(ScriptCall& call) { return call.Write(btlCamera2().GetCutNumber()), true; }

/// The width and height that the centre computation reports for the units.
std::pair<float, float> ExtentOf(std::span<const int32_t> ids) {
    // GetTargetCenter also fills in the centre, which is dropped here; _GET_WH wants only the
    // extent.
    Vec3 centre{};
    float width = 0.0f, height = 0.0f;
    btl_ext_func::GetTargetCenter(ids, engine::Count(ids), centre, width, height, 0, true);
    return {width, height};
}

// Reads the base id, then writes the width and the height. A base without a case, or one that
// needs the current command while there is none, still succeeds and writes 0 for both, so the
// script's variables are set on every path.
bool _GET_WH(ScriptCall& call) {
    const int base = call.Int();
    float width = 0.0f, height = 0.0f;
    const VIS_COMMAND_OBJ* command = Current();
    kxCScene& scene = mloop::GetMainScene();
    const auto side = [&](int s) { width = btlChrMan().GetSideWidth(s), height = btlChrMan().GetSideHeight(s); };
    const auto unit = [&](int id) {
        width = btl_ext_func::GetBtlChrWidth(scene, id), height = btl_ext_func::GetBtlChrHeight(scene, id);
    };
    switch (base) {
        case BTL_ID_PLAYER: side(0); break;
        case BTL_ID_ENEMY: side(1); break;
        case BTL_ID_MONSTER_TEAM:
            width = btl_monsterteam::GetMonsterTeamWidth();
            height = btl_monsterteam::GetMonsterTeamHeight();
            break;
        case BTL_ID_ACT:
            // Measures the actor together with the partners of its team technique, whereas
            // BTL_ID_ACT_CHR below measures the actor alone.
            if (command) std::tie(width, height) = ExtentOf(ActorsOf(*command));
            break;
        case BTL_ID_TGT: std::tie(width, height) = ExtentOf(TargetList()); break;
        case BTL_ID_ACT_CHR:
            if (command) unit(command->act_scene_id);
            break;
        case BTL_ID_TGT_CHR:
            if (command) unit(FirstTarget(*command));
            break;
        case BTL_ID_ACT_SIDE:
        // The unit only serves to find its side, and then the whole side is measured. If the
        // actor's IsSide() is 1, BTL_ID_ACT_SIDE gives the same numbers as BTL_ID_ENEMY. When no
        // combatant has the id, both values stay 0.
        case BTL_ID_TGT_SIDE: {
            if (!command) break;
            const int id = base == BTL_ID_ACT_SIDE ? command->act_scene_id : FirstTarget(*command);
            if (const BTL_CHARA_INFO* c = Combatant(id)) side(c->IsSide());
            break;
        }
        default: break;
    }
    call.Write(width, height);
    return true;
}

// A character without a top frame counts as standing at the origin, so a distance taken from it is
// measured from there.
Vec3 RootPosition(const CCharacter2& chr) {
    const Ref<mgCFrame> root = chr.GetTopFrame();
    return root ? root->GetWorldPosition0() : Vec3(0.0f);
}

// Fails without a current command or outside the camera step. With any base other than the two
// pairs, or when either character is not in the scene, it succeeds without writing, and the
// script's variable keeps its earlier value. The distance is a straight line between the two root
// frames, so both pairs give the same result.
bool _GET_DISTANCE(ScriptCall& call) {
    const int base = call.Int();
    const VIS_COMMAND_OBJ* command = Current();
    const CBtlScriptInfo* info = Context();
    if (!command || !info || !info->scene) return false;
    if (base != BTL_ID_ACT_TGT && base != BTL_ID_TGT_ACT) return true;
    const Ref<CCharacter2> actor = info->scene->GetCharacter(command->act_scene_id);
    const Ref<CCharacter2> target = info->scene->GetCharacter(FirstTarget(*command));
    if (actor && target) call.Write(glm::distance(RootPosition(*actor), RootPosition(*target)));
    return true;
}

// Unlike _GET_DISTANCE it takes the main scene instead of the camera step's context, so it can
// also run from the battle script; only a missing command makes it fail.
bool _GET_BTL_DISTANCE(ScriptCall& call) {
    const VIS_COMMAND_OBJ* command = Current();
    if (!command) return false;
    call.Write(btl_ext_func::GetBtlDistance(mloop::GetMainScene(), command->act_scene_id, FirstTarget(*command)));
    return true;
}

bool _GET_BTL_DISTANCE_EXT(ScriptCall& call) {
    // InitCameraMotion sets this value back to 0 whenever it prepares a programme, so anything
    // read here was set since then.
    const float extra = btlCamera2().btl_dist_ext;
    Debug::Log("info : btl_dist_ext = ", extra, "\n");
    call.Write(extra);
    return true;
}

// The context is needed only as a condition; the combatant itself is looked up by scene id. An
// unlisted base leaves the id at -1, and a missing combatant is reported as 0, the same number as
// side 0.
bool _GET_SIDE(ScriptCall& call) {
    const int base = call.Int();
    const VIS_COMMAND_OBJ* command = Current();
    const CBtlScriptInfo* info = Context();
    if (!command || !info || !info->scene) return false;
    int id = -1;
    if (base == BTL_ID_ACT || base == BTL_ID_ACT_SIDE) id = command->act_scene_id;
    if (base == BTL_ID_TGT || base == BTL_ID_TGT_SIDE) id = FirstTarget(*command);
    const BTL_CHARA_INFO* c = Combatant(id);
    call.Write(c ? c->IsSide() : 0);
    return true;
}

bool _GET_SKIP_MODE(ScriptCall& call) { return call.Write(kx_battle::IsBattleSkipMode() != 0), true; }

/// The actor's scene id, its unit as the motion data know it, and the action shown (also for normal attacks).
bool _GET_ACTION_ID(ScriptCall& call) {
    const VIS_COMMAND_OBJ* command = Current();
    if (!command) return false;
    // The three values go out in this order, which is the order in which the script has to name
    // its variables.
    call.Write(static_cast<int>(command->act_scene_id), btl_ext_func::CheckPCUnitID(command->unit_id),
               static_cast<int>(command->action_tagid));
    return true;
}

// A missing command is reported as -1 and the call succeeds, so a script can test for it instead
// of being stopped.
bool _GET_ACTION_RESULT(ScriptCall& call) {
    const VIS_COMMAND_OBJ* command = Current();
    call.Write(command ? static_cast<int>(command->action_result) : -1);
    return true;
}

// Works on the runner's target list, not on the records of the current command. BTL_ID_TGT gives
// the longest target: lengths 3, 7 and 5 give 7. An empty list or any other base gives 0.
bool _GET_CHARA_FRONT(ScriptCall& call) {
    const int base = call.Int();
    kxCScene& scene = mloop::GetMainScene();
    const std::span<const int32_t> targets = TargetList();
    float length = 0.0f;
    if (base == BTL_ID_TGT_CHR && !targets.empty()) length = btl_ext_func::GetBtlChrLength(scene, targets[0]);
    if (base == BTL_ID_TGT) {
        for (const int32_t id : targets) length = std::max(length, btl_ext_func::GetBtlChrLength(scene, id));
    }
    call.Write(length);
    return true;
}

// Groups report their lowest flyer: heights 12 and 30 give 12. An empty group gives
// kNoFlyingHeight, while a base without a case gives 0, so the two outcomes can be told apart.
bool _GET_CHARA_FLY_HEIGHT(ScriptCall& call) {
    const int base = call.Int();
    const VIS_COMMAND_OBJ* command = Current();
    const std::span<const int32_t> targets = TargetList();
    float height = 0.0f;
    switch (base) {
        case BTL_ID_PLAYER:
        case BTL_ID_ENEMY: {
            std::array<BTL_CHARA_INFO*, kMaxSide> table{};
            const int count =
                btlChrMan().ChooseSide(base == BTL_ID_PLAYER ? 0 : 1, table, kMaxSide, true, true, false, -1, true);
            height = kNoFlyingHeight;
            // The clamp keeps the loop inside the table whatever count ChooseSide returns, a
            // negative one included.
            for (int i = 0; i < std::clamp(count, 0, kMaxSide); ++i) {
                height = std::min(height, btl_ext_func::GetBtlChrFly(table[static_cast<size_t>(i)]->scene_id));
            }
            break;
        }
        case BTL_ID_ACT:
        case BTL_ID_ACT_CHR:
            height = command ? btl_ext_func::GetBtlChrFly(command->act_scene_id) : kNoFlyingHeight;
            break;
        case BTL_ID_TGT:
            height = kNoFlyingHeight;
            for (const int32_t id : targets) height = std::min(height, btl_ext_func::GetBtlChrFly(id));
            break;
        case BTL_ID_TGT_CHR: height = targets.empty() ? kNoFlyingHeight : btl_ext_func::GetBtlChrFly(targets[0]); break;
        default: break;
    }
    call.Write(height);
    return true;
}

bool _GET_CENTER_POS(ScriptCall& call) {
    const int base = call.Int();
    const VIS_COMMAND_OBJ* command = Current();
    if (!command) return false;
    // Bases other than the two centre ids fall back to scene id 0. FirstTarget may yield -1, which
    // the check on id below keeps away from GetCharacter.
    const int id = base == BTL_ID_TGT_CHR_CTR   ? FirstTarget(*command)
                   : base == BTL_ID_ACT_CHR_CTR ? command->act_scene_id
                                                : 0;
    const CBtlScriptInfo* info = Context();
    const Ref<CCharacter2> chr = info && info->scene && id >= 0 ? info->scene->GetCharacter(id) : nullptr;
    if (!chr) return false;
    // The position comes from the frame that the character names as its object 0. An empty name or
    // an unknown frame makes the command fail, and nothing is written.
    const std::string name = chr->GetObjectID(0);
    const Ref<mgCFrame> frame = name.empty() ? nullptr : chr->GetFrame(name);
    if (!frame) return false;
    call.Write(frame->GetWorldPosition0());
    return true;
}

// Without a command the answer is -1; with one whose chosen record is missing it is 0. A positive
// target_idnum selects the target records for good: if the first of them is null the answer is 0,
// and the self reactions are not consulted.
bool _GET_TARGET_REACTION(ScriptCall& call) {
    const VIS_COMMAND_OBJ* command = Current();
    int reaction = -1;
    if (command) {
        const auto first = [](const VIS_COMMAND_OBJ::TargetRecords& records, int count) {
            return count > 0 && !records.empty() && records[0] ? static_cast<int>(records[0]->reaction) : 0;
        };
        reaction = command->target_idnum > 0 ? first(command->target_info, command->target_idnum)
                                             : first(command->selfreaction_info, command->selfreaction_num);
    }
    call.Write(reaction);
    return true;
}

bool _GET_ROUND(ScriptCall& call) { return call.Write(static_cast<int>(btlMainInfo().round)), true; }

bool _GET_CHARA_LEVEL(ScriptCall& call) {
    const int member = call.Int();
    call.Write(member >= 0 && member < kPartyMembers ? Party().GetLevel(member, 0) : -1);
    return true;
}

// Without a first target the scene id is 0, not the -1 that FirstTarget gives. The unit id is
// written only when the script passed a second argument, so calls with one variable stay valid;
// its missing value is -1.
bool _GET_TARGET_SCENE_ID(ScriptCall& call) {
    const VIS_COMMAND_OBJ* command = Current();
    const bool has = command && !command->target_info.empty() && command->target_info[0];
    call.Write(has ? static_cast<int>(command->target_info[0]->target_scene_id) : 0);
    if (call.argc >= 2) call.Write(has ? static_cast<int>(command->target_info[0]->target_unit_id) : -1);
    return true;
}

// Shared by the weapon and shield queries, which differ only in the slot they pass; the member
// number comes from the script.
bool Equipped(ScriptCall& call, int slot) {
    const int member = call.Int();
    call.Write(member >= 0 && member < kPartyMembers ? Party().GetNowEquipNo(member, slot) : -1);
    return true;
}

bool _GET_WEAPON_ID(ScriptCall& call) { return Equipped(call, kWeaponSlot); }
bool _GET_SHIELD_ID(ScriptCall& call) { return Equipped(call, kShieldSlot); }

/// Whether the action lands only on its actor (also when it lands on nobody).
bool _CHECK_SELF_ACTION(ScriptCall& call) {
    const VIS_COMMAND_OBJ* command = Current();
    bool self = command != nullptr;
    if (command) {
        // The smaller of the stated count and the list's size bounds the loop, and null records
        // are skipped. With actor 2, targets 2 and 2 give true, while 2 and 5 give false. Without
        // a command the answer is false.
        const int count = std::min(command->target_idnum, engine::Count(command->target_info));
        for (int i = 0; i < count; ++i) {
            const auto& target = command->target_info[static_cast<size_t>(i)];
            if (target && target->target_scene_id != command->act_scene_id) self = false;
        }
    }
    call.Write(self);
    return true;
}

bool _GET_MATANSY(ScriptCall& call) { return call.Write(GetMatansy()), true; }
// Every mode other than NONE reads as 1, so the script cannot tell those modes apart.
bool _GET_QUILL(ScriptCall& call) { return call.Write(btlMainInfo().quill != KX_QUILL_MODE::NONE ? 1 : 0), true; }

// Compares the first target with the member in the first place of the party order. Without a
// command the answer is false; with a command but no target, the -1 from FirstTarget is what gets
// compared.
bool _CHECK_OCEANON_ATTACK(ScriptCall& call) {
    const VIS_COMMAND_OBJ* command = Current();
    call.Write(command != nullptr && FirstTarget(*command) != Party().GetPartyOrder(0));
    return true;
}

// Each row ties a command of the script table to its handler above. A new query needs both the
// function and a row here, since QueryRows passes on just what this array holds.
constexpr FUNCCONVTABLE kQueries[] = {
    KX_COMMAND_ROW(ScriptTable, CMRS_CHECK, _CMRS_CHECK),
    KX_COMMAND_ROW(ScriptTable, GET_WIDE_MODE, _GET_WIDE_MODE),
    KX_COMMAND_ROW(ScriptTable, GET_RAND, _GET_RAND),
    KX_COMMAND_ROW(ScriptTable, GET_CUT_NUMBER, _GET_CUT_NUMBER),
    KX_COMMAND_ROW(ScriptTable, GET_WH, _GET_WH),
    KX_COMMAND_ROW(ScriptTable, GET_DISTANCE, _GET_DISTANCE),
    KX_COMMAND_ROW(ScriptTable, GET_BTL_DISTANCE, _GET_BTL_DISTANCE),
    KX_COMMAND_ROW(ScriptTable, GET_SIDE, _GET_SIDE),
    KX_COMMAND_ROW(ScriptTable, GET_SKIP_MODE, _GET_SKIP_MODE),
    KX_COMMAND_ROW(ScriptTable, GET_ACTION_ID, _GET_ACTION_ID),
    KX_COMMAND_ROW(ScriptTable, GET_ACTION_RESULT, _GET_ACTION_RESULT),
    KX_COMMAND_ROW(ScriptTable, GET_CHARA_FRONT, _GET_CHARA_FRONT),
    KX_COMMAND_ROW(ScriptTable, GET_CHARA_FLY_HEIGHT, _GET_CHARA_FLY_HEIGHT),
    KX_COMMAND_ROW(ScriptTable, GET_CENTER_POS, _GET_CENTER_POS),
    KX_COMMAND_ROW(ScriptTable, GET_TARGET_REACTION, _GET_TARGET_REACTION),
    KX_COMMAND_ROW(ScriptTable, GET_BTL_DISTANCE_EXT, _GET_BTL_DISTANCE_EXT),
    KX_COMMAND_ROW(ScriptTable, GET_ROUND, _GET_ROUND),
    KX_COMMAND_ROW(ScriptTable, GET_CHARA_LEVEL, _GET_CHARA_LEVEL),
    KX_COMMAND_ROW(ScriptTable, GET_TARGET_SCENE_ID, _GET_TARGET_SCENE_ID),
    KX_COMMAND_ROW(ScriptTable, GET_WEAPON_ID, _GET_WEAPON_ID),
    KX_COMMAND_ROW(ScriptTable, GET_SHIELD_ID, _GET_SHIELD_ID),
    KX_COMMAND_ROW(ScriptTable, CHECK_SELF_ACTION, _CHECK_SELF_ACTION),
    KX_COMMAND_ROW(ScriptTable, GET_MATANSY, _GET_MATANSY),
    KX_COMMAND_ROW(ScriptTable, GET_QUILL, _GET_QUILL),
    KX_COMMAND_ROW(ScriptTable, CHECK_OCEANON_ATTACK, _CHECK_OCEANON_ATTACK),
};

}  // namespace

// Hands out a copy, so the caller can merge or reorder the rows without touching the constant
// table.
std::vector<FUNCCONVTABLE> QueryRows() { return {std::begin(kQueries), std::end(kQueries)}; }

}  // namespace kx::btl_script2::commands
