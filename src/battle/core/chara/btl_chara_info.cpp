/*
 * Sets up, copies and clears combatant records. Initialize runs ZeroClear first and then
 * overwrites the fields whose idle value is not zero, such as ids of -1 and a scale of 1, so a
 * field set in both takes the value from Initialize.
 */
#include "battle/core/chara/btl_chara_info.hpp"

#include "battle/ai/kx_monster_ai.hpp"

namespace kx {

// The light must exist before the body runs, because ZeroClear calls Init on it.
BTL_CHARA_INFO::BTL_CHARA_INFO() : linfo(MakeRef<mgLightInfo>()) { Initialize(); }

void BTL_CHARA_INFO::ZeroClear() {
    unit_id = first_unit_id = begin_unit_id = 0;
    scene_id = blur_scene_id = 0;
    group_id = GROUP_ID::HEROES;
    group_list_id = monster_sub_id = 0;
    base_motion_type = BTLBASE_MOT_NONCTRL;
    base_tex_type = BTLBASE_TEX_NONCTRL;
    charadata_bit = 0;
    pos_info.Init();
    mons_dat = nullptr;
    act_param = nullptr;
    eoh_no = 0;
    alive = escape = draw = chr_blur = false;
    seq = nullptr;
    alp_scl = 0.0f;
    pfrm_on = {};
    clip_dist = clip_dec = 0.0f;
    pre_stat = 0;
    pre_sub_stat = 0;
    identification = 0;
    tame_hit_lv = {};
    call_reserved = call_reserved_tmp = recycle_object = false;
    recycle_scene_id = recycle_group_id = recycle_group_list_id = recycle_monster_sub_id = false;
    mimicry_unit_id = 0;
    extinction = is_standby = false;
    metamorphose_unit_id = 0;
    refresh_monster_sub_id = false;
    before_unit_id = 0;
    appear_round = dead_round = 0;
    kaishin_count = 0;
    tmp_migawari_to = tmp_migawari_from = nullptr;
    sts_param.Clear();
    ai_params.Init();
    linfo->Init();
}

void BTL_CHARA_INFO::Initialize() {
    ZeroClear();
    unit_id = first_unit_id = begin_unit_id = -1;
    scene_id = blur_scene_id = -1;
    group_id = GROUP_ID::NONE;
    group_list_id = monster_sub_id = -1;
    base_motion_type = BTLBASE_MOT_BASE;
    base_tex_type = BTLBASE_TEX_BASE;
    sts_param.Clear();
    ai_params.Copy(kx_monster_ai::zeroAIParam());
    alive = draw = true;
    escape = chr_blur = false;
    alp_scl = 1.0f;
    clip_dist = 0.0f;
    clip_dec = 1.0f;
    metamorphose_unit_id = before_unit_id = -1;
}

void BTL_CHARA_INFO::Copy(const BTL_CHARA_INFO& src) {
    // The assignment below would make both records share one light, so this record's own reference
    // is held aside and put back afterwards.
    Ref<mgLightInfo> own_light = linfo;
    BTL_AI_PARAM ai;
    ai.Copy(src.ai_params);
    BTL_STS_PARAM sts;
    sts.Copy(src.sts_param);
    *this = src;
    linfo = std::move(own_light);
    ai_params = ai;
    sts_param = sts;
}

// A unit id of -1 makes the record count as not enabled. The scene id can be kept for a caller
// that still needs it; current HP drops to 0 while the maximum stays.
void BTL_CHARA_INFO::ClearUnitInfo(bool delete_scene_id) {
    unit_id = first_unit_id = begin_unit_id = -1;
    group_id = GROUP_ID::NONE;
    group_list_id = monster_sub_id = -1;
    if (delete_scene_id) scene_id = -1;
    sts_param.hp[1] = 0;
    ai_params.action_count = ai_params.action_count_max = 0;
}

}  // namespace kx
