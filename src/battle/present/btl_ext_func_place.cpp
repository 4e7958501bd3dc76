/*
 * Places the party and its guest at the start of a battle and during the entry run, turns everyone
 * back to face the other side, and sorts units by their place across the field. FillRows does the
 * common work for both placements: it picks a row by party size, swaps in the guest's row if there
 * is one, and turns the places by the map angle. The party's models are then moved by the caller,
 * while the guest is moved inside FillRows. The quill mode bypasses the rows with fixed scene
 * coordinates.
 */
#include <algorithm>
#include <array>

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "chara/character2.hpp"
#include "port/mg_calc.hpp"
#include "save/user_param.hpp"

// Where the party starts and enters a battle, the resets of facing and place, and the left-to-right order of units.
namespace kx::btl_ext_func {
namespace {

constexpr float kPi = 3.1415927f;
// Also the extent of the position spans; callers clamp the party size to it before they use it as
// an index.
constexpr int kPartyMax = 4;
using Row = std::array<Vec3, kPartyMax>;

// By party size, before the turn by the map angle. With the guest every size takes the guest row.
constexpr std::array<Row, kPartyMax> kStartRows{{
    {{{0.0f, 0.0f, -100.0f}}},
    {{{-20.0f, 0.0f, -100.0f}, {20.0f, 0.0f, -100.0f}}},
    {{{-30.0f, 0.0f, -100.0f}, {0.0f, 0.0f, -105.0f}, {30.0f, 0.0f, -100.0f}}},
    {{{-50.0f, 0.0f, -100.0f}, {-17.5f, 0.0f, -105.0f}, {17.5f, 0.0f, -105.0f}, {50.0f, 0.0f, -100.0f}}},
}};
constexpr Row kStartGuestRow{
    {{-56.0f, 0.0f, -100.0f}, {-28.5f, 0.0f, -105.0f}, {0.0f, 0.0f, -108.0f}, {28.5f, 0.0f, -105.0f}}};
constexpr Vec3 kStartGuest{56.0f, 0.0f, -100.0f};

// The run into the battle. Position 3 of four stands off the centre line.
constexpr std::array<Row, kPartyMax> kEntryRows{{
    {{{0.0f, 0.0f, -100.0f}}},
    {{{-15.0f, 0.0f, -100.0f}, {15.0f, 0.0f, -110.0f}}},
    {{{0.0f, 0.0f, -100.0f}, {-20.0f, 0.0f, -120.0f}, {20.0f, 0.0f, -110.0f}}},
    {{{0.0f, 0.0f, -100.0f}, {-25.0f, 0.0f, -115.0f}, {25.0f, 0.0f, -115.0f}, {10.5f, 0.0f, -130.0f}}},
}};
constexpr Row kEntryGuestRow{
    {{18.0f, 0.0f, -125.0f}, {-18.0f, 0.0f, -125.0f}, {35.0f, 0.0f, -140.0f}, {-35.0f, 0.0f, -140.0f}}};
constexpr Vec3 kEntryGuest{0.0f, 0.0f, -92.0f};

// The battle field of the quill mode has fixed places, in scene coordinates.
constexpr Row kQuillRow{{{89.00127f, -5.584784f, 339.88315f},
                         {29.021f, -7.90844f, 355.79196f},
                         {-31.044445f, -6.652164f, 337.7705f},
                         {-90.91782f, -11.727003f, 353.61957f}}};

/// Fills `pos` from the rows for `n` members, with the guest's row and place when a guest fights; then turns the
/// places by `angle`.
void FillRows(std::span<Vec3, 4> pos, int n, float angle, const std::array<Row, kPartyMax>& rows, const Row& guest_row,
              Vec3 guest_at) {
    // Row n - 1 belongs to n members, so a size of 0 or above 4 must not get here; pos then keeps
    // what the caller put in.
    if (n >= 1 && n <= kPartyMax) {
        for (int k = 0; k < n; ++k)
            pos[static_cast<size_t>(k)] = rows[static_cast<size_t>(n - 1)][static_cast<size_t>(k)];
    }
    // The rows are written for angle 0. For two members at angle pi, the first place (-20, 0,
    // -100) becomes about (20, 0, 100).
    const Mat4 turn = mg_calc::mgRotMatrixY(angle);
    const int guest_id = kx_battle::btlMainInfo().wendrel_scene_id;
    // Ids of 0 and below mean that no guest fights. With a guest all four places are overwritten,
    // whatever the party size.
    if (guest_id > 0) {
        for (int k = 0; k < kPartyMax; ++k) pos[static_cast<size_t>(k)] = guest_row[static_cast<size_t>(k)];
        BTL_CHARA_INFO* const guest = kx_battle::btlChrMan().GetCharaInfoPtrScene(guest_id);
        const Ref<CCharacter2> model = guest ? mloop::GetMainScene().GetCharacter(guest_id) : nullptr;
        if (guest && model) {
            // The guest has no place in pos, so model and record are set here. A caller that only
            // asks for positions therefore moves the guest too, and its base place and base
            // rotation change with it.
            const Vec3 at = mg_calc::mgApplyMatrixW1(turn, guest_at);
            model->SetPosition(at);
            model->SetRotation(0.0f, angle, 0.0f);
            guest->pos_info.baserot = angle;
            guest->pos_info.base_pos = at;
        }
    }
    // Only the places of present members are turned; with a guest, the places beyond n keep the
    // unturned values of the row.
    for (int k = 0; k < n && k < kPartyMax; ++k)
        pos[static_cast<size_t>(k)] = mg_calc::mgApplyMatrixW1(turn, pos[static_cast<size_t>(k)]);
}

}  // namespace

// Covers every record with a model, including the fallen and the escaped.
void ResetCharaRotAll(kxCScene& scene) {
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().GetCharaInfoPtr()) {
        if (chara.scene_id < 0) continue;
        const Ref<CCharacter2> model = scene.GetCharacter(chara.scene_id);
        if (!model) continue;
        const float angle = kx_battle::btlMainInfo().field_angle;
        // Side 0 faces along the field angle and the others the opposite way: at angle 0 the party
        // gets 0 and the monsters pi. The limit brings the sum back into the normal angle range.
        model->SetRotation(0.0f, chara.IsSide() == 0 ? angle : mg_calc::mgAngleLimit(angle + kPi), 0.0f);
    }
}

// Facing and sequences are reset for any typ, and before the base places. Then 0 takes the one
// kind of base place, and any other value takes the command places and resets the angles after
// them.
void BtlResetPositionAll(kxCScene& scene, int typ) {
    ResetCharaRotAll(scene);
    CBattleCharaMan& man = kx_battle::btlChrMan();
    man.ResetSeqAll(scene);
    if (typ == 0) {
        man.ResetBasePosAtKAll(scene, false);
    } else {
        man.ResetBasePosCmdAll(scene, false);
        man.ResetAngleAll(scene);
    }
}

// The last two arguments have no influence on the result. With a guest in the battle the call also
// moves the guest.
void GetPartyCharaStartPosition(std::span<Vec3, 4> pos, int party_num, float map_angle, float /*sx*/, float /*sz*/) {
    FillRows(pos, party_num, map_angle, kStartRows, kStartGuestRow, kStartGuest);
}

void SetPartyCharaStartPosition(kxCScene& scene, float /*sx*/, float /*sz*/) {
    const int n = std::min(user_param::CheckNowPartyExistNum(), kPartyMax);
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    // Outside the quill mode the places depend on party size, guest and field angle; rotations of
    // the party are not touched.
    if (info.quill == KX_QUILL_MODE::NONE) {
        std::array<Vec3, kPartyMax> pos{};
        GetPartyCharaStartPosition(pos, n, info.field_angle);
        for (int k = 0; k < n; ++k) {
            if (const Ref<CCharacter2> model = GetPartyChara(scene, k)) model->SetPosition(pos[static_cast<size_t>(k)]);
        }
        return;
    }
    // The places are used as they stand, without the turn by the field angle, and a guest is not
    // moved in this branch.
    const CUserData& party = kx_main::SaveData().UserData;
    for (int k = 0; k < n; ++k) {
        if (const Ref<CCharacter2> model = scene.GetCharacter(party.GetPartyOrder(k)))
            model->SetPosition(kQuillRow[static_cast<size_t>(k)]);
    }
}

// Sets place and facing on the models alone; the party's base places in the records are not
// written, though FillRows does write the guest's. A member without a model leaves a gap in the
// row, and the others do not close up.
void PutPlayerBtlIn(kxCScene& scene) {
    const int n = std::min(user_param::CheckNowPartyExistNum(), kPartyMax);
    const float angle = kx_battle::btlMainInfo().field_angle;
    std::array<Vec3, kPartyMax> pos{};
    FillRows(pos, n, angle, kEntryRows, kEntryGuestRow, kEntryGuest);
    const CUserData& party = kx_main::SaveData().UserData;
    for (int k = 0; k < n; ++k) {
        const Ref<CCharacter2> model = scene.GetCharacter(party.GetPartyOrder(k));
        if (!model) continue;
        model->SetPosition(pos[static_cast<size_t>(k)]);
        model->SetRotation(0.0f, angle, 0.0f);
    }
}

// Sorts the first num ids in place by their x after the turn by the field angle, smallest first.
// The count is cut to the span and to the size of the work arrays; ids beyond it stay where they
// are, and fewer than two need no sorting.
void BtlCharaLineUpSceneID(kxCScene& scene, std::span<int32_t> scene_id, int num) {
    num = std::min(num, engine::Count(scene_id));
    if (num < 2) return;
    const Mat4 turn = mg_calc::mgRotMatrixY(kx_battle::btlMainInfo().field_angle);
    std::array<float, CBattleCharaMan::CBATTLE_CHARA_MAN> key{};
    std::array<int32_t, CBattleCharaMan::CBATTLE_CHARA_MAN> ids{};
    num = std::min(num, CBattleCharaMan::CBATTLE_CHARA_MAN);
    for (int i = 0; i < num; ++i) {
        const int id = scene_id[static_cast<size_t>(i)];
        ids[static_cast<size_t>(i)] = id;
        const Ref<CCharacter2> model = scene.GetCharacter(id);
        // An id without a model or record keeps key 0 and is sorted as if it stood on the centre
        // line.
        if (model && kx_battle::btlChrMan().GetCharaInfoPtrScene(id))
            key[static_cast<size_t>(i)] = mg_calc::mgApplyMatrixW0(turn, model->GetPosition()).x;
    }
    // A bubble sort from the back: equal keys keep their order.
    for (int i = 0; i < num - 1; ++i) {
        // Each pass brings the smallest remaining key to place i, and ids move with their keys.
        // Keys 5, -10, 0 with ids 7, 8, 9 become -10, 5, 0 after the first pass and -10, 0, 5
        // after the second, which gives ids 8, 9, 7.
        for (int j = num - 2; j >= i; --j) {
            const auto a = static_cast<size_t>(j), b = static_cast<size_t>(j + 1);
            if (key[a] > key[b]) {
                std::swap(key[a], key[b]);
                std::swap(ids[a], ids[b]);
            }
        }
    }
    for (int i = 0; i < num; ++i) scene_id[static_cast<size_t>(i)] = ids[static_cast<size_t>(i)];
}

}  // namespace kx::btl_ext_func
