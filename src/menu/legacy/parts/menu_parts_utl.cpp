/*
 * Turns ids into places on the menu textures and keeps the record behind the status refresh. The
 * icon look-ups share one shape: they check the index against a constant table, then copy the
 * entry out through `Put`, whose 1 is the success result. The item look-up hands weapons on to the
 * weapon look-up, and the action look-up finds a skill line before using the skill one.
 * `InitSaveStatusUpdateInfo` belongs before an action and `CompStatusUpdateInfo` after it, since
 * they share a flag in `state()` that lets a single refresh through.
 */
#include "menu/legacy/parts/menu_parts_utl.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/core/numbers.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/player_grow.hpp"

namespace kx::menu_parts_utl {
namespace {

// The icon of each weapon kind, by `EQUIPTYPE` 0 to 14.
constexpr std::array<TexCoord, 15> kWeaponSymbols = {{
    SYBOL_FIGHT_TXY,  // no weapon: bare hands
    SYBOL_SWORD_TXY,
    SYBOL_SPEAR_TXY,
    SYBOL_BOOMERAN_TXY,
    SYBOL_AXE_TXY,    // tomahawk
    {132, 208},       // chain
    SYBOL_SWORD_TXY,  // rapier
    SYBOL_STICK_TXY,
    SYBOL_ARROW_TXY,  // great bow
    SYBOL_ARROW_TXY,  // small bow
    SYBOL_SHROT_SWORD_TXY,
    SYBOL_WHIP_TXY,
    SYBOL_SICKLE_TXY,
    SYBOL_ARROW_TXY,  // crossbow
    SYBOL_KNOCK_TXY,  // club
}};

// The icons of the other item types, from `ITEMTYPE_DRESS` on.
constexpr std::array<TexCoord, 6> kItemSymbols = {
    {{44, 232}, {66, 232}, {88, 232}, {110, 232}, {132, 232}, {154, 232}}};

// Indexed by family number: family 4 is at (22, 136). The entries do not run across the texture in
// order, so sorting them would change the icons.
constexpr std::array<TexCoord, 14> kFamilySymbols = {{{0, 112},
                                                      {44, 112},
                                                      {88, 112},
                                                      {132, 112},
                                                      {22, 136},
                                                      {66, 136},
                                                      {110, 136},
                                                      {22, 112},
                                                      {66, 112},
                                                      {110, 112},
                                                      {0, 136},
                                                      {44, 136},
                                                      {88, 136},
                                                      {132, 136}}};

struct Caption {
    std::int16_t x, y, w, h;
};
constexpr std::array<Caption, 6> kParamCaptions = {
    {{0, 182, 40, 18}, {0, 200, 50, 18}, {50, 218, 52, 18}, {50, 236, 50, 18}, {102, 218, 56, 18}, {102, 236, 64, 18}}};

// The actions that show the courage line whatever the growth table says.
constexpr int kCourageActions[] = {694, 269};

// A face texture holds 36 cells in rows of 6, each 48 by 48, so picture 36 is the first cell of
// the second texture.
constexpr int kFaceCellsPerTexture = 36, kFaceCellsPerRow = 6, kFaceCellSize = 48;
constexpr int kMostFaceRecords = 128;

int Put(TexCoord at, int& x, int& y) {
    x = at[0], y = at[1];
    return 1;
}

}  // namespace

State& state() { return engine::Immortal<State>(); }

int GetWeaponSymbolIconTexCoord(int item, int& x, int& y) {
    // Cleared before any test, so a caller that ignores a result of 0 still reads (0, 0).
    x = y = 0;
    if (itemdata::GetItemType(item) != ITEMTYPE_WEP) return 0;
    const int kind = itemdata::GetWepEquipType(item);
    // A weapon of a kind without an icon has none.
    if (!engine::HasIndex(kWeaponSymbols, kind)) return 0;
    return Put(kWeaponSymbols[static_cast<std::size_t>(kind)], x, y);
}

int GetItemSymbolIconTexCoord(int item, int& x, int& y) {
    const ITEMTYPE type = itemdata::GetItemType(item);
    if (type == ITEMTYPE_WEP) return GetWeaponSymbolIconTexCoord(item, x, y);
    x = y = 0;
    // A type below `ITEMTYPE_DRESS` gives a negative index, which is refused like one past the
    // last icon.
    const int index = type - ITEMTYPE_DRESS;
    if (!engine::HasIndex(kItemSymbols, index)) return 0;
    return Put(kItemSymbols[static_cast<std::size_t>(index)], x, y);
}

int GetSkillSymbolIconTexCoord(int skill_type, int& x, int& y) {
    if (!engine::HasIndex(skill_symbol_tbl, skill_type)) return 0;
    return Put(skill_symbol_tbl[static_cast<std::size_t>(skill_type)], x, y);
}

int GetSkillSymbolIconTexCoord(int unit, int action_id, int& x, int& y) {
    // Decided before the growth table is asked, so these actions get the courage icon for every
    // unit.
    const bool courage = std::ranges::find(kCourageActions, action_id) != std::end(kCourageActions);
    return GetSkillSymbolIconTexCoord(courage ? SKILL_ID_BRAVE : player_grow::GetSkillTypeForActionID(unit, action_id),
                                      x, y);
}

// A negative family returns 0 with the outputs untouched; one of 14 or more returns 0 with them
// cleared.
int GetMonsterFamilyIconTexCoord(int family, int& x, int& y) {
    if (family < 0) return 0;
    if (!engine::HasIndex(kFamilySymbols, family)) {
        x = y = 0;  // a family without an icon
        return 0;
    }
    return Put(kFamilySymbols[static_cast<std::size_t>(family)], x, y);
}

int GetParamFontTexCrd(int parameter, int& x, int& y, int& w, int& h) {
    if (!engine::HasIndex(kParamCaptions, parameter)) return 0;
    const Caption& caption = kParamCaptions[static_cast<std::size_t>(parameter)];
    x = caption.x, y = caption.y, w = caption.w, h = caption.h;
    return 1;
}

std::vector<MONSTER_FACETEX_INFO> GetMonsterFaceTextureTable() {
    std::vector<MONSTER_FACETEX_INFO> table;
    const auto add = [&table](int monster, int picture) {
        table.push_back({static_cast<std::int16_t>(monster), static_cast<std::uint8_t>(picture)});
    };
    // Runs of monsters that each have a picture of their own, and the few that share one.
    const auto run = [&add](int first, int last, int first_picture) {
        // Pictures count up with the monsters: `run(503, 520, 1)` gives 503 picture 1 and 520
        // picture 18.
        for (int monster = first; monster <= last; ++monster) add(monster, first_picture + monster - first);
    };
    for (const int monster : {500, 501, 502}) add(monster, 0);
    run(503, 520, 1);
    for (const int monster : {521, 522, 523}) add(monster, 19);
    run(524, 541, 20);
    for (const int monster : {542, 543, 544}) add(monster, 38);
    run(545, 548, 39);
    add(549, 42);
    for (const int monster : {550, 551}) add(monster, 43);
    run(552, 576, 44);
    add(894, 69);
    add(895, 70);
    add(897, 71);
    // The search stops at this record, so new faces must be added above it.
    add(-1, 0);
    return table;
}

// Finds the monster's first record and splits its picture number into texture and cell. Monster
// 560 has picture 44 + 8 = 52, which lies on "mticon1" as cell 52 - 36 = 16: column 4 and row 2,
// so (192, 96). Without a match the outputs are not written.
std::optional<std::string_view> GetMonsterFaceTextureInfo(int monster, int& x, int& y) {
    const std::vector<MONSTER_FACETEX_INFO> table = GetMonsterFaceTextureTable();
    for (int i = 0; i < kMostFaceRecords && i < engine::Count(table); ++i) {
        const MONSTER_FACETEX_INFO& face = table[static_cast<std::size_t>(i)];
        if (face.mos_id == -1) break;
        if (face.mos_id != monster) continue;
        const int cell = face.pic_id % kFaceCellsPerTexture;
        x = (cell % kFaceCellsPerRow) * kFaceCellSize;
        y = (cell / kFaceCellsPerRow) * kFaceCellSize;
        return face.pic_id < kFaceCellsPerTexture ? "mticon0" : "mticon1";
    }
    return std::nullopt;
}

void MonsterFaceDataInit() { state().mfTexture = {}; }

void MenuPartsEasyAnimeBlink1(CMenuPartsGroupManager* parts, int part, bool flag) {
    if (!parts) return;
    if (flag) {
        parts->SetPalletAnime(part, PALANIME_BLINK_ALPSIN_0_100);
    } else {
        parts->SetAlpha(part, 1.0f);
        parts->InitPalletAnime(part);
    }
}

void MenuPartsVisibilityFlag(std::span<const int> groups, bool visible) {
    CMenuPartsGroupManager* const parts = menu_base::GetMenuPartsMan();
    if (!parts) return;
    // A negative id ends the list even when more follow: {3, -1, 5} changes group 3 only.
    for (const int group : groups) {
        if (group < 0) break;
        parts->SetVisibilityEx(group, visible, -1);
    }
}

void InitSaveStatusUpdateInfo() {
    state().status_compare_flag = false;
    const CUserData& user = kx_main::SaveData().UserData;
    for (int c = 0; c < engine::Count(state()._chara_update_status); ++c) {
        FIELD_STATUSUPDATA_INFO& info = state()._chara_update_status[static_cast<std::size_t>(c)];
        // Written before the status is looked up, so a character without a record gets zeros and
        // not the values of an earlier snapshot.
        info = {static_cast<std::int16_t>(c), 0, 0, 0};
        if (const KX_PERSON_STATUS_PARAM* const status = user.GetUnitParamCharaID(c)) {
            info.hp = static_cast<std::int16_t>(status->GetHp());
            info.mp = static_cast<std::int16_t>(status->GetMp());
            info.status = static_cast<std::uint64_t>(status->GetStatusInfo());
        }
    }
}

void CompStatusUpdateInfo(int mode) {
    // Sets the flag and tests its old value in one step: the first call finds false and goes on,
    // and later ones find true and return until `InitSaveStatusUpdateInfo` clears it.
    if (std::exchange(state().status_compare_flag, true)) return;
    if (mode == static_cast<int>(HEAL_EFFMODE::BTL))
        UpdateDrawPartyFaceEffect(mode, false);
    else
        fieldcmd_util::UpdateDrawPersonSts();
}

}  // namespace kx::menu_parts_utl
