/*
 * Fills live menu groups from table rows and keeps the state they carry: the hide bit, colour
 * factors and a pending move. CopyMPartsDefData copies a row but shares its primitive arrays. A
 * move is a target plus a use bit, set by SetNextPos and consumed by MoveDirect. SetAnimeInfo and
 * the DEFANIMECNT helpers read one shared state that ChangeDefalutMenuDrawInfo sets from the frame
 * rate, so values computed earlier do not follow a later change.
 */
#include "menu/legacy/parts/menu_parts_records.hpp"

#include <numbers>

#include "app/mloop.hpp"
#include "menu/legacy/menu_draw_info.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/mg_def.hpp"
#include "text/legacy/kx_mes_window.hpp"

namespace kx {

MPARTS_MESS_PRIM::MPARTS_MESS_PRIM(int x_, int y_, CKXMes* mes, std::uint16_t /*mes_attr*/, std::uint16_t /*attr*/)
    : MPARTS_MESS_PRIM(x_, y_) {
    m_mes = mes;
}

MPARTS_MESS2_PRIM::MPARTS_MESS2_PRIM(int x_, int y_, CKXMes* mes, std::uint16_t /*mes_attr*/, std::uint16_t /*attr*/,
                                     int /*scissor_l*/, int /*scissor_t*/, int /*scissor_r*/, int /*scissor_b*/)
    : MPARTS_MESS2_PRIM(x_, y_) {
    m_mes = mes;
}

// Clearing the use bits also drops a pending move: MoveDirect then does nothing, although next_xy
// still holds the old target.
void CMPARTS_MOVEINFO::Init() {
    CMPARTS_ANIMEBASE::Init();
    m_after_parent = MUID_NONE;
    m_after_xy = {};
    m_refer_src = 0;
}

void CMPARTS_MOVEINFO::SetNextPos(float /*nowx*/, float /*nowy*/, float next_x, float next_y, float /*sp_x*/,
                                  float /*sp_y*/, int /*style*/) {
    next_xy = {next_x, next_y};
    SetBit(menu_draw_info::DEF_MVINFO_USE_POS, true);
}

void CMPARTS_MOVEINFO::SetMoveAfterPos(int x, int y) {
    m_after_xy = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

void CMPARTS_MOVEINFO::GetMoveAfterPos(float& x, float& y) const { x = m_after_xy[0], y = m_after_xy[1]; }

void CMPARTS_MOVEINFO::MoveDirect(float& x, float& y) {
    if (!CheckBit(menu_draw_info::DEF_MVINFO_USE_POS)) return;
    x = next_xy[0], y = next_xy[1];
    SetBit(menu_draw_info::DEF_MVINFO_USE_POS, false);
}

void CMPARTS_PALLET::Init() {
    CMPARTS_ANIMEBASE::Init();
    m_pallet.fill(1.0f);
    m_anime_info.m_type = PALANIME_NONE;
}

void CMPARTS_PALLET::SetPallet(int color_id, float value) {
    if (color_id >= MENU_COLID_BGN && color_id < MENU_COLID_MAX) m_pallet[static_cast<std::size_t>(color_id)] = value;
}

// For PALET_GET_MUL the caller must fill `out` first: an alpha of 0.5 in `out` and 0.5 here leaves
// 0.25.
void CMPARTS_PALLET::GetPallet(std::array<float, 4>& out, int mode) const {
    if (mode == PALET_GET_PURE) {
        out = m_pallet;
    } else if (mode == PALET_GET_MUL) {
        for (std::size_t c = 0; c < out.size(); ++c) out[c] *= m_pallet[c];
    }
}

void CMPARTS_PALLET::SetAnimeInfo(int /*id*/, eMPARTS_PALANIME type) {
    constexpr std::int16_t kBlinkStart = 15;
    constexpr int kHealSteps = 5;
    m_anime_info = {type, 0};
    switch (type) {
        case PALANIME_BLINK_ALPSIN_0_100:
        case PALANIME_BLINK_ALPSIN_HP_DYING:
        case PALANIME_BLINK_ALPSIN_HP_PINCHI: m_anime_info.m_param_c = kBlinkStart; break;
        case PALANIME_BLINK_ALPSIN_0_50:
            m_anime_info.m_param_c = kBlinkStart;
            SetAlpha(0.5f);
            break;
        case PALANIME_HEAL_RECOVERY_STS: {
            const int count = menu_draw_info::state().menu_draw_info_move_def_animecnt;
            m_anime_info.m_param_c = static_cast<std::int16_t>(kHealSteps * count);
            // The count cancels out as long as it is not zero: the angle is pi / (20 * count) * 5
            // * count = pi / 4, so s is about 0.707 at either frame rate. Red starts near 0.86,
            // green and blue near 1.21.
            const float s =
                std::sin(std::numbers::pi_v<float> / (20.0f * static_cast<float>(count)) * m_anime_info.m_param_c);
            m_pallet[MENU_COLID_RED] = 1.0f - 0.2f * s;
            m_pallet[MENU_COLID_GRE] = m_pallet[MENU_COLID_BLU] = 1.0f + 0.3f * s;
            break;
        }
        default: break;
    }
}

// MPRTS_GRP_ATTR_VIS hides when set, despite its name; one ancestor carrying it hides the whole
// branch below.
bool MPARTS_PRIM_GROUP::IsDraw() const {
    const MPARTS_PRIM_GROUP* group = this;
    // A cycle of links cannot be longer than the manager's slots.
    for (int steps = 0; group && steps < menu_base::MENU_PARTS_GROUP_NUM; ++steps, group = group->lpParentGroup)
        if (group->m_g_attr & menu_base::MPRTS_GRP_ATTR_VIS) return false;
    return true;
}

void MPARTS_PRIM_GROUP::ReleaseMoveInfo() {
    if (m_pMoveInfo) m_pMoveInfo->Init();
    m_pMoveInfo = nullptr;
}

void MPARTS_PRIM_GROUP::Init() {
    name_id = parent_name_id = MUID_NONE;
    x = y = 0.0f;
    m_g_attr = 0;
    m_prim_type = eMPRIMTYPE_::NONE;
    prim_address = {};
    m_pallet = CMPARTS_PALLET();
    // Only the pointer is dropped here. A group with a move must go through ReleaseMoveInfo first,
    // or the record keeps its use bits and still counts as used.
    m_pMoveInfo = nullptr;
    InitFamily();
}

void CMPartsPrimGroupList::Initialize() {
    self = nullptr;
    next = nullptr;
    body.Init();
}

namespace menu_base {

CMenuPartsGroupManager* GetMenuPartsMan() { return &engine::Immortal<CMenuPartsGroupManager>(); }

void CopyMPartsDefData(const MPARTS_PRIM_GROUP_DEF* src, MPARTS_PRIM_GROUP* dst) {
    if (!src || !dst) return;
    dst->name_id = src->name_id;
    dst->parent_name_id = src->parent_name_id;
    dst->x = src->x, dst->y = src->y;
    dst->m_g_attr = src->m_g_attr;
    dst->m_prim_type = src->m_prim_type;
    dst->prim_address = src->prim_address;
    dst->InitFamily();
    // A row that names a kind but refers to nothing becomes a plain container.
    if (!dst->prim_address && dst->m_prim_type != eMPRIMTYPE_::NONE) dst->m_prim_type = eMPRIMTYPE_::NONE;
    dst->m_pMoveInfo = nullptr;
    dst->m_pallet.Init();
    dst->m_pallet.SetAlpha(src->alpha);
    // Every copied group starts hidden, whatever the row's attributes say, until this bit is
    // cleared.
    dst->m_g_attr |= MPRTS_GRP_ATTR_VIS;
}

}  // namespace menu_base

namespace menu_draw_info {

State& state() { return engine::Immortal<State>(); }

int DEFANIMECNT_INT(int o) { return o * state().menu_draw_info_move_def_animecnt; }

int DEFANIMECNT_INT_DIV(int o) {
    const int count = state().menu_draw_info_move_def_animecnt;
    return count == 0 ? 0 : engine::Divide(o, count);
}

float DEFANIMECNT_FLT(float o) { return static_cast<float>(state().menu_draw_info_move_def_animecnt) * o; }

float DEFANIMECNT_FLT_DIV(float o) { return o / static_cast<float>(state().menu_draw_info_move_def_animecnt); }

float DEFANIMECNT_FLTSPD(float o) { return state().menu_draw_info_move_def_speedrate * o; }

// At 60 frames per second counts double and speeds halve, so distances stay equal: 10 steps at
// speed 4 become 20 steps at speed 2, both 40 units. Any other rate keeps the values already set.
void ChangeDefalutMenuDrawInfo() {
    switch (mloop::GetNowFrameRate()) {
        case eFRAMERATE::FRMRATE_60: state() = {0.5f, 0.5f, 2}; break;
        case eFRAMERATE::FRMRATE_30: state() = {1.0f, 1.0f, 1}; break;
        default: break;
    }
}

}  // namespace menu_draw_info
}  // namespace kx
