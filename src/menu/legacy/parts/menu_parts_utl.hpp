#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "menu/legacy/ability_list.hpp"
#include "menu/legacy/parts/menu_parts_records.hpp"

namespace kx {

class CMenuPartsGroupManager;
struct mgCTexture;

/// The party's status as it stood before an item, a spell or the refill was applied.
struct FIELD_STATUSUPDATA_INFO {
    std::int16_t id = 0;  // character 0 to 3
    std::int16_t hp = 0, mp = 0;
    std::uint64_t status = 0;  // the character's status bits
};

/// A team monster's face picture. A monster of -1 ends a table.
struct MONSTER_FACETEX_INFO {
    std::int16_t mos_id = -1;
    std::uint8_t pic_id = 0;
};

enum class HEAL_EFFMODE : int { NORMAL = 0, BTL = 1 };

/// Small services of the legacy menu screens: the icons of weapons, items, skills and monster families on the menu
/// texture, team monsters' faces, blinks and visibility of menu parts, the party's status panes in the battle's
/// command window, and the one refresh of the field's status panels after an action. The look-ups return 1 and write
/// their outputs, or return 0.
namespace menu_parts_utl {

using TexCoord = std::array<std::int16_t, 2>;

inline constexpr int DEF_SYMBOL_TEXW = 22, DEF_SYMBOL_TEXH = 24;  // one symbol icon on the menu texture
inline constexpr std::string_view MONSTER_FACE_DATA = "menu/mticon.pac";
inline constexpr std::string_view MONSTER_FACE_FILE = "mticon.pac";
inline constexpr int G_MOSTEAM_FACENUM = 4;
inline constexpr int FACE_EFFECT_MODE_BTL = 1;  // the party face effects of the battle's command window

inline constexpr TexCoord SYBOL_SWORD_TXY = {110, 184};
inline constexpr TexCoord SYBOL_SPEAR_TXY = {132, 184};
inline constexpr TexCoord SYBOL_BOOMERAN_TXY = {154, 184};
inline constexpr TexCoord SYBOL_AXE_TXY = {176, 184};
inline constexpr TexCoord SYBOL_KNOCK_TXY = {198, 184};
inline constexpr TexCoord SYBOL_SICKLE_TXY = {0, 208};
inline constexpr TexCoord SYBOL_SHROT_SWORD_TXY = {22, 208};
inline constexpr TexCoord SYBOL_WHIP_TXY = {44, 208};
inline constexpr TexCoord SYBOL_STICK_TXY = {66, 208};
inline constexpr TexCoord SYBOL_ARROW_TXY = {88, 208};
inline constexpr TexCoord SYBOL_FIGHT_TXY = {110, 208};

/// The icon of each skill line, by `SKILL_INDEX_ID`.
inline constexpr std::array<TexCoord, 17> skill_symbol_tbl = {{
    {0, 0},  // none
    SYBOL_SWORD_TXY,
    SYBOL_SPEAR_TXY,
    SYBOL_BOOMERAN_TXY,  // throwing
    SYBOL_FIGHT_TXY,     // bare hands
    {0, 0},              // shield
    {176, 208},          // courage
    SYBOL_AXE_TXY,
    SYBOL_KNOCK_TXY,  // club
    SYBOL_SICKLE_TXY,
    {198, 208},  // kindness
    SYBOL_SHROT_SWORD_TXY,
    SYBOL_WHIP_TXY,
    SYBOL_STICK_TXY,
    {0, 232},
    SYBOL_ARROW_TXY,  // bow
    {22, 232},        // charisma
}};

struct State {
    std::array<engine::Ref<mgCTexture>, G_MOSTEAM_FACENUM> mfTexture;  // nothing loads them here
    std::array<FIELD_STATUSUPDATA_INFO, 4> _chara_update_status;
    bool status_compare_flag = false;  // the snapshot has had its refresh
};
State& state();

// Ability lists, in the command menu's shared spell list (ability_list.hpp has the rest).

/// The action at a place of the list: of the sorted list for type 1, of the plain one for 0.
int GetAbilityList(int position, int list_type);

// Icons.

/// Only weapons have one; the outputs are cleared first.
int GetWeaponSymbolIconTexCoord(int item, int& x, int& y);
int GetItemSymbolIconTexCoord(int item, int& x, int& y);
/// By skill line, 0 to 16.
int GetSkillSymbolIconTexCoord(int skill_type, int& x, int& y);
/// By the line that the unit's growth table gives the action; the courage actions always show courage.
int GetSkillSymbolIconTexCoord(int unit, int action_id, int& x, int& y);
/// Families 0 to 13.
int GetMonsterFamilyIconTexCoord(int family, int& x, int& y);
/// The six parameter captions, 0 to 5.
int GetParamFontTexCrd(int parameter, int& x, int& y, int& w, int& h);

// Team monsters' faces.

/// A fresh copy of the table of faces, ended by its end record.
std::vector<MONSTER_FACETEX_INFO> GetMonsterFaceTextureTable();
/// The face texture of a monster ("mticon0" or "mticon1") and its cell; none for a monster without a face.
std::optional<std::string_view> GetMonsterFaceTextureInfo(int monster, int& x, int& y);
void MonsterFaceDataInit();

// Menu parts.

/// Blinks a part, or stops it at full alpha. Nothing without a manager.
void MenuPartsEasyAnimeBlink1(CMenuPartsGroupManager* parts, int part, bool flag);
/// Shows or hides each part and its subtree, up to the first negative id.
void MenuPartsVisibilityFlag(std::span<const int> groups, bool visible);

// The party's status panes of the battle's command window.

/// Shows the level parts of slot `c` and makes its HP gauge blink when the member, or the called team monster `m`,
/// is low. Always 0.
int UpdateDrawPersonBtlSts(int c, int m);
/// Shows the status mark of each member present, or of each called team monster in battle.
void UpdateDrawPartyFaceEffect(int mode, bool flag);

// The refresh after an action.

/// Arms one refresh of the status panels, recording the party's status.
void InitSaveStatusUpdateInfo();
/// The first call after the snapshot refreshes: the face effects for mode 1, else the four status panels.
void CompStatusUpdateInfo(int mode);

}  // namespace menu_parts_utl
}  // namespace kx
