// Named motions on battle characters and temporary objects: a motion list played on one character, the caster's spell
// motion with the effect that follows it, a motion on an effect object, and base-motion switches.

#include <algorithm>
#include <map>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/action/result/brs_results.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/core/numbers.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "save/kx_save_data.hpp"

namespace kx::btl_playseqfunc {

namespace {

using btl_playseq::BtlPlaySeq;
using Names = std::array<std::string, BTL_PLAY_SEQ::kStr>;

// Scene ids 0 to 3 are the party. Only they have item keywords resolved, and a motion start on one
// of them is refused when it has no combatant.
constexpr int kPartyScenes = 4;
// The scene id the spell effect's motion is started on. It lies above the party range, so a start
// there goes through without a combatant entry.
constexpr int kSpellEffectObject = 181;
constexpr int kSwordType = 1;
constexpr MTN kActionMotion = MTN::NO_LOOP | MTN::NO_INT;
constexpr std::string_view kCasterSpellKey = "攻撃2";  // the caster's key, with an ASCII digit

struct RaiseMotion {
    int scene, weapon_type;
    std::string_view up, down;
};

// The weapon a member raises when the used item is its equipped weapon, by scene and weapon type.
constexpr RaiseMotion kWeaponRaise[] = {
    {0, 1, "剣かかげ入り", "剣かかげ戻り"},     {0, 2, "槍かかげ入り", "槍かかげ戻り"},
    {0, 3, "ブかかげ入り", "ブかかげ戻り"},     {1, 4, "斧かかげ入り", "斧かかげ戻り"},
    {1, 5, "玉かかげ入り", "玉かかげ戻り"},     {1, 12, "鎌かかげ入り", "鎌かかげ戻り"},
    {1, 14, "欧かかげ入り", "欧かかげ戻り"},    {2, 1, "長剣かかげ入り", "長剣かかげ戻り"},
    {2, 7, "杖かかげ入り", "杖かかげ戻り"},     {2, 10, "短剣かかげ入り", "短剣かかげ戻り"},
    {2, 11, "鞭かかげ入り", "鞭かかげ戻り"},    {3, 1, "剣かかげ入り", "剣かかげ戻り"},
    {3, 6, "剣かかげ入り", "剣かかげ戻り"},     {3, 7, "杖かかげ入り", "杖かかげ戻り"},
    {3, 8, "大弓かかげ入り", "大弓かかげ戻り"}, {3, 9, "小弓かかげ入り", "小弓かかげ戻り"},
};

// The weapon type here is that of the weapon held with the shield, and two types can share a pair,
// as types 1 and 6 do for scene 3.
struct ShieldPair {
    int scene, weapon_type, pair;
};

// The shield-raise pair (1 to 6) a member plays when the used item is its equipped shield.
constexpr ShieldPair kShieldRaise[] = {
    {0, 1, 1}, {0, 3, 2},  {0, 2, 3}, {0, 0, 4}, {1, 4, 1}, {1, 14, 2}, {1, 12, 3}, {1, 0, 4}, {1, 5, 5}, {2, 11, 1},
    {2, 7, 2}, {2, 10, 3}, {2, 0, 4}, {2, 1, 5}, {3, 1, 1}, {3, 6, 1},  {3, 7, 2},  {3, 0, 4}, {3, 8, 5}, {3, 9, 6},
};

struct ChargeSize {
    std::string_view model;
    float width, height;
};

// Actors whose charge-up effect is sized by a fixed pair rather than by their character.
constexpr ChargeSize kChargeSizes[] = {
    {"chara/en108a.stage3d", 10, 18}, {"chara/en109a.stage3d", 10, 18},    {"chara/ookiduchi.stage3d", 7, 14},
    {"chara/en094a.stage3d", 7, 14},  {"chara/hornhare-zi.stage3d", 7, 8}, {"chara/en078a.stage3d", 8, 10},
    {"chara/en061a.stage3d", 9, 12},  {"chara/en073a.stage3d", 14, 17},
};

// Built on the first call and kept. The string_view keys stay valid because they point at the
// literals of kChargeSizes.
const std::map<std::string_view, std::pair<float, float>>& ChargeSizeMap() {
    static const auto sizes = [] {
        std::map<std::string_view, std::pair<float, float>> map;
        for (const ChargeSize& size : kChargeSizes) map.emplace(size.model, std::pair(size.width, size.height));
        return map;
    }();
    return sizes;
}

CUserData& Party() { return kx_main::SaveData().UserData; }

// The weapon type is read from scene 0 whoever plays the motion. A key other than the first two
// falls to the last pair, so the caller must pass only the three call keywords. MOT_CALL2 gives
// def_name[4] for type 1 and def_name[5] for any other.
std::string CallMotion(std::string_view key) {
    const bool sword = Party().CheckSwordType(0) == kSwordType;
    if (key == "MOT_CALL1") return std::string(def_name[sword ? 2 : 3]);
    if (key == "MOT_CALL2") return std::string(def_name[sword ? 4 : 5]);
    return std::string(def_name[sword ? 6 : 7]);
}

/// The motion a member raises its used weapon or shield with; the empty name for a combination the tables lack.
std::optional<std::string> RaiseMotionFor(int scene_id, int item, bool up) {
    const int type = Party().CheckSwordType(scene_id);
    // The weapon is compared before the shield, so an item number matching both takes the weapon
    // motion.
    if (item == Party().GetNowEquipNo(scene_id, 0)) {
        for (const RaiseMotion& raise : kWeaponRaise)
            if (raise.scene == scene_id && raise.weapon_type == type) return std::string(up ? raise.up : raise.down);
        // An empty name is not the same as nullopt: it keeps its place in the list, while nullopt
        // makes the caller use the ordinary item motion.
        return std::string();
    }
    if (item == Party().GetNowEquipNo(scene_id, 2)) {
        // Scene 3 with weapon type 6 finds pair 1, so raising gives "bt1盾かざし入り" and lowering
        // "bt1盾かざし戻り".
        for (const ShieldPair& shield : kShieldRaise)
            if (shield.scene == scene_id && shield.weapon_type == type)
                return fmt::format("bt{}盾かざし{}", shield.pair, up ? "入り" : "戻り");
        return std::string();
    }
    return std::nullopt;  // an ordinary item
}

/// Resolves the keywords of a motion list into at most 32 names; the count of the list.
int ResolveNames(int scene_id, bool as_is, std::span<const std::string> given, int num, Names& out) {
    // `count` starts as the requested number and grows when an ordinary item takes two slots. `i`
    // and `slot` move in step throughout.
    int count = num;
    int slot = 0;
    for (size_t i = 0; static_cast<int>(i) < count && slot < engine::Count(out); ++i, ++slot) {
        // A name the instruction does not give ends the list.
        if (i >= given.size()) return slot;
        const std::string& name = given[i];
        // Tested before `as_is`, so the call keywords resolve for any character or object, while
        // the item keywords resolve only for the party.
        if (name == "MOT_CALL1" || name == "MOT_CALL2" || name == "MOT_CALL3") {
            out[static_cast<size_t>(slot)] = CallMotion(name);
        } else if (as_is) {
            out[static_cast<size_t>(slot)] = name;
        } else if (name == "MOT_ITEM_UP" || name == "MOT_ITEM_DOWN") {
            const bool up = name == "MOT_ITEM_UP";
            const Ref<VIS_COMMAND_OBJ>& command = kx_battle::btlMainInfo().vis_com_obj;
            if (!command) {
                // Without a command the slot is blanked but still counted, so the names after it
                // keep their places.
                out[static_cast<size_t>(slot)].clear();
                continue;
            }
            if (const std::optional<std::string> raise = RaiseMotionFor(scene_id, command->use_item_no, up)) {
                out[static_cast<size_t>(slot)] = *raise;
            } else if (!up) {
                // An ordinary item has no lowering motion. The list ends here, and the names after
                // the keyword are dropped with it.
                return slot;
            } else if (slot + 1 < engine::Count(out)) {
                // An ordinary item: the item motion, then back to the base motion in place of the next name.
                out[static_cast<size_t>(slot)] = std::string(def_name[59]);
                out[static_cast<size_t>(++slot)] = std::string(def_name[0]);
                // For a lone MOT_ITEM_UP with `num` 1, two slots are filled; without this the
                // final min would cut the list to 1 and lose the return to the base motion.
                ++count;
                // Steps over the name whose place the base motion took. {"MOT_ITEM_UP",
                // "MOT_ITEM_DOWN"} therefore gives def_name[59] and def_name[0], and the lowering
                // keyword is never examined.
                ++i;
            }
        } else {
            out[static_cast<size_t>(slot)] = name;
        }
    }
    return std::min(slot, count);
}

/// Sizes the charge-up object to the current command's actor, relative to member 0. A missing reference or a zero
/// size leaves the scale 1.
void ScaleChargeUp(kxCScene& scene, CCharacter2& object) {
    Vec3 scale(1.0f);
    const Ref<VIS_COMMAND_OBJ>& command = kx_battle::btlMainInfo().vis_com_obj;
    const Ref<CCharacter2> actor = command ? scene.GetCharacter(command->act_scene_id) : nullptr;
    const Ref<CCharacter2> reference = scene.GetCharacter(0);
    // Both sizes of member 0 are divisors below, so a zero must not get past this test.
    if (actor && reference && reference->GetWidth() > 0.0f && reference->GetHeight() > 0.0f) {
        float width = actor->GetWidth(), height = actor->GetHeight();
        bool listed = false;
        if (const StageCharacter* stage = actor->stageCharacter.get()) {
            const auto found = ChargeSizeMap().find(stage->filepath);
            // A listed model's pair replaces the measured size, and `listed` keeps it out of the
            // 30 by 30 case below.
            if (found != ChargeSizeMap().end()) std::tie(width, height) = found->second, listed = true;
        }
        // Two exact sizes get a fixed scale instead of a ratio: an unlisted 30 by 30 gives 1.7,
        // and 24 by 46 gives 1.5.
        if (!listed && width == 30.0f && height == 30.0f) {
            scale = Vec3(1.7f);
        } else if (width == 24.0f && height == 46.0f) {
            scale = Vec3(1.5f);
        } else {
            // The depth follows the width. An actor of 8 by 10 against a reference of 4 by 20
            // gives a scale of 2, 0.5 and 2.
            const float across = width / reference->GetWidth();
            scale = Vec3(across, height / reference->GetHeight(), across);
        }
    }
    // Set on every path, so a scale left on the object by an earlier actor does not carry over
    // when a reference is missing.
    object.SetScale(scale);
}

int StartNames(kxCScene& scene, int scene_id, std::span<const std::string> names, int delay) {
    return BPS_CHARA_MOTION_START(scene, scene_id, names, static_cast<int>(names.size()), delay);
}

/// Puts the character at the label's position, when the label gives one.
void PlaceAtLabel(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, int scene_id, const std::optional<std::string>& label) {
    if (!label) return;
    Vec3 pos;
    // A label that yields no position leaves the character where it stands; the callers start the
    // motions all the same.
    if (!getPos_BPS_MOTION2_MOVE2_Internal(scene, ctrl_seq, scene_id, *label, pos)) return;
    if (const Ref<CCharacter2> chr = scene.GetCharacter(scene_id)) chr->SetPosition(pos);
}

}  // namespace

// Plays nothing itself: it resolves the names and files them as a BPS_CHARA_MOTION entry with the
// scene id, count and delay. Returns 0 once the entry is filled and 1 when the start is refused.
int BPS_CHARA_MOTION_START(kxCScene& scene, int scene_id, std::span<const std::string> names, int num, int delay) {
    if (scene_id < 0) return 1;
    const BTL_CHARA_INFO* chara = bps::Combatant(scene_id);
    bool as_is = true;
    if (!chara) {
        // From scene id 4 up, a missing combatant means an object such as the spell effect, which
        // may still play motions.
        if (scene_id < kPartyScenes) return 1;
    } else {
        // A combatant that is not alive is refused unless `relife_flag` is set.
        if (!chara->IsAlive() && !BtlPlaySeq().relife_flag) return 1;
        as_is = scene_id >= kPartyScenes;
    }
    if (num <= 0) return 1;
    Names list;
    const int count = ResolveNames(scene_id, as_is, names, num, list);
    if (count <= 0) return 1;
    // Keeps a character to one motion list at a time. It comes after the names are resolved, so a
    // list that comes out empty does not stop the one already running.
    bps::EndCharaMotion(scene_id);

    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    // Must precede the assignments below, which fill the entry it resets.
    seq->Init();
    seq->seq_id = BPS_CHARA_MOTION;
    // bps::EndCharaMotion finds a character's lists by this parameter, so it has to stay the scene
    // id.
    seq->iprm[0] = bps::Param16(scene_id);
    seq->iprm[1] = bps::Param16(count);
    seq->iprm[2] = bps::Param16(delay);
    // `list` and `str` both hold kStr names and `count` never exceeds that, so the copy fits.
    std::copy_n(list.begin(), count, seq->str.begin());
    seq->step = 0;

    if (chara) {
        // The facing of whom the combatant's AI aims at, for objects that turn with it.
        const BTL_AI_PARAM& ai = chara->ai_params;
        const BTL_CHARA_INFO* aimed = kx_battle::btlChrMan().GetCharaInfoPtrGroupList(
            static_cast<int>(ai.target_group_id), ai.target_group_list_id);
        if (const Ref<CCharacter2> chr = aimed ? aimed->GetCharacter(scene) : nullptr)
            seq->vec[0] = sceVu0FVECTOR(chr->GetRotation());
    } else if (list[0] == "ためる入り" || list[0] == "ためる" || list[0] == "ためる全") {
        // Only the first name decides this, and the scale is set once, at the start of the list.
        if (const Ref<CCharacter2> object = scene.GetCharacter(scene_id)) ScaleChargeUp(scene, *object);
    }

    if (DebugDefs::BATTLE_PLAYSEQ_LOG_OUT) {
        std::string lines =
            fmt::format("BPS_CHARA_MOTION_START() : キャラモーションを開始 : scene = {0}\n\n", scene_id);
        for (int i = 0; i < count; ++i)
            lines += fmt::format("\tmot_name[{0}] = {1}\n", i, list[static_cast<size_t>(i)]);
        PlaySeqFuncLog(lines);
    }
    return 0;
}

int BPS_CHARA_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    bps::ArgReader args(code);
    const int num = args.Int();
    if (num == 0) return BPS_RET_false;
    // The names the instruction gives, at most four: a count above them reads no further.
    std::array<std::string, 4> names;
    // The count argument itself is not a name, hence the 1 taken off. Three arguments leave 2
    // names; seven leave 6, cut to 4.
    const int given = std::clamp(args.Count() - 1, 0, engine::Count(names));
    for (int i = 0; i < given; ++i) names[static_cast<size_t>(i)] = args.Str();
    // `num` may be larger than the names given; ResolveNames stops at the last one given. The
    // result is ignored, so a refused start still reports BPS_RET_true.
    BPS_CHARA_MOTION_START(scene, ctrl_seq.act_scene_id, std::span(names).first(static_cast<size_t>(given)), num, 0);
    return BPS_RET_true;
}

int BPS_CHARA_MOTION_WAIT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    // The search names no character, so this waits until nobody has a motion list left, not just
    // the actor.
    return BtlPlaySeq().SearchSeq(BPS_CHARA_MOTION) >= 1 ? BPS_RET_WAIT : BPS_RET_true;
}

int BPS_SPELL_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    const int act = ctrl_seq.act_scene_id;
    const BTL_CHARA_INFO* actor = bps::Combatant(act);
    const Ref<CCharacter2> chr = bps::Character(scene, act);
    // Everything needed is checked before anything changes, so a false return leaves the actor's
    // running list alone.
    if (!actor || !chr || !bps::MotionParam(*actor)) return BPS_RET_false;
    bps::EndCharaMotion(act);
    btl_ext_func::BattleChangeMotion(scene, act, btl_ext_func::BTL_MOT_NAME::SPELL, kActionMotion);
    if (act < kPartyScenes) {
        btl_ext_func::BattleChangeMotion(scene, act, btl_ext_func::BTL_MOT_NAME::SPELL, kActionMotion);
        kx_mainchara::EquipDrawOnOff(scene, act, EQUIP_DRAW_OFF);
        btl_pcinfo::btlPCInfo()[static_cast<size_t>(act)].SetWeaponDrawFlag(false);
    } else {
        // Outside the party the spell motion also runs as a list, so that the base motion follows
        // it.
        const std::array<std::string, 2> names{btl_ext_func::GetBtlMotName(actor->unit_id, 1),
                                               std::string(def_name[0])};
        StartNames(scene, act, names, 0);
    }
    kx_btleffect::BattleSpellEffectSetFlag(scene, true, act);
    if (!btl_ext_func::SetMonsterSpellEffect(scene, act, static_cast<int>(ctrl_seq.vis_com_obj.action_tagid)))
        return BPS_RET_true;

    // The effect object starts its motion when the caster's spell motion has played its share.
    int delay = 0;
    const std::optional<MOTION_KEY> key = btl_ext_func::GetMotionKey(*chr, kCasterSpellKey);
    const BTL_MOTION_PARAM* param = kx_battle_data::btlActParam().GetBattleActionParam(actor->unit_id);
    // A key of length 30 and step 0.5 lasts 60 frames, and a `spell_timing` of 0.5 then delays the
    // effect by 30. Without a key or parameters the delay stays 0.
    if (key && param)
        delay = engine::ToInt(param->spell_timing * static_cast<float>(engine::ToInt(bps::MotionFrames(*key))));
    const std::array<std::string, 1> effect{std::string(def_name[static_cast<size_t>(MOT::SPELL_EFF)])};
    StartNames(scene, kSpellEffectObject, effect, delay);
    return BPS_RET_true;
}

int BPS_SPELL_CHECK_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    constexpr int kFailedSpellUnit = 10000, kFailedSpellAction = 9000;
    const VIS_COMMAND_OBJ& command = ctrl_seq.vis_com_obj;
    switch (command.action_result) {
        case BTL_CHECK_ACTSTS::NGMP:
        case BTL_CHECK_ACTSTS::HUSH:
        case BTL_CHECK_ACTSTS::NOT_SPELL_EFFECTIVE:
            // The three failed results start another control for the same caster and end this one
            // with BPS_RET_EXIT. Any other result lets the list go on.
            BPS_EXT_CTRL_START(scene, command, kFailedSpellUnit, kFailedSpellAction, command.act_scene_id);
            return BPS_RET_EXIT;
        default: return BPS_RET_true;
    }
}

int BPS_SET_BASE_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    // "TGT" and "ALL" are accepted and change nothing.
    if (st_arg.sprm[0] == "ACT")
        btl_ext_func::SetBaseMotion2(scene, ctrl_seq.act_scene_id,
                                     st_arg.sprm[1] == "NO_INT" ? MTN::NO_INT : MTN::PLAY);
    return BPS_RET_true;
}

int BPS_MOTION_EFFECT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    bps::ArgReader args(code);
    // Each read moves to the next argument, so these four must stay in the order object, motion,
    // mode, pose.
    const std::string object = args.Str();
    const std::string motion = args.Str();
    const int mode = args.Int();
    const int pose = args.Int();
    const int id = BtlPlaySeq().SearchTmpObjID(object);
    const Ref<CCharacter2> chr = id >= 0 ? scene.GetCharacter(id) : nullptr;
    if (!chr) return BPS_RET_false;
    scene.SetActive(SCNID::CHARA, id);
    chr->ResetMotion();
    chr->SetMotion(motion, static_cast<MTN>(mode));
    bps::Log("\t{0}\n", object);
    bps::Log("BPS_MOTION_EFFECT_FUNC : SetMotion() {0}\n", motion);
    // Pose 0 leaves the object where it is.
    if (pose != 0) {
        Vec3 pos, rot;
        btl_ext_func::GetBtlPose(scene, pos, rot, pose);
        chr->SetPosition(pos);
        chr->SetRotation(rot);
    }
    return BPS_RET_true;
}

int BPS_MOTION2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (st_arg.snum < 1) return BPS_RET_false;
    // With an integer argument the last string is a position label, not a name.
    const bool labelled = st_arg.inum > 0;
    // With {"who", "a", "b", "pos"} and an integer, the names are "a" and "b" and the label is
    // "pos"; without the integer all three are names.
    const int strings = labelled ? st_arg.snum - 1 : st_arg.snum;
    const std::optional<std::string> label =
        labelled ? std::optional(st_arg.sprm[static_cast<size_t>(st_arg.snum - 1)]) : std::nullopt;
    // At least one name must remain after the subject and the label.
    if (strings < 2) return BPS_RET_false;
    const std::span<const std::string> names = std::span(st_arg.sprm).subspan(1, static_cast<size_t>(strings - 1));
    const std::string& who = st_arg.sprm[0];
    // The big-bang camera is accepted as a subject, but no motion is started for it.
    if (who == "c002_bigbang_cam") return BPS_RET_true;

    if (who == "CHR_ACT_GRP") {
        const BTL_CHARA_INFO* actor = bps::Combatant(ctrl_seq.act_scene_id);
        if (!actor) return BPS_RET_false;
        std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> group{};
        const int found = kx_battle::btlChrMan().ChooseGroup(static_cast<int>(actor->group_id), group,
                                                             engine::Count(group), true, true, false, -1, true);
        // A negative result is taken as an empty group, since first() needs a valid length.
        for (BTL_CHARA_INFO* member : std::span(group).first(static_cast<size_t>(std::max(found, 0)))) {
            PlaceAtLabel(scene, ctrl_seq, member->scene_id, label);
            // Each member gets its own list, so one that is refused does not keep the others from
            // starting.
            StartNames(scene, member->scene_id, names, 0);
        }
        return BPS_RET_true;
    }
    const int id = GetSceneID(who, ctrl_seq);
    if (id < 0) return BPS_RET_false;
    PlaceAtLabel(scene, ctrl_seq, id, label);
    StartNames(scene, id, names, 0);
    return BPS_RET_true;
}

int BPS_MOTION2_HIT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    // Only a target at the current index that reacts at all plays the motions.
    const BTL_ACTION_TARGETINFO* target = bps::CurrentTarget(ctrl_seq);
    if (!target) return BPS_RET_false;
    switch (target->reaction) {
        case BTL_DMG_REACT::NO_REACT:
        case BTL_DMG_REACT::FAINT:
        case BTL_DMG_REACT::FAINT2: return BPS_RET_false;
        default: break;
    }
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    if (id < 0 || st_arg.snum < 2) return BPS_RET_false;
    // Every string after the first is a motion name here; unlike in BPS_MOTION2_FUNC, the last is
    // never a position label.
    StartNames(scene, id, std::span(st_arg.sprm).subspan(1, static_cast<size_t>(st_arg.snum - 1)), 0);
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
