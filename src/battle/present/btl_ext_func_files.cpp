/*
 * Builds sound ids and file names for the combatants from small fixed tables, and finds named
 * parts in the active maps. Voice and skin names are made the same way: a table is walked from the
 * top, the first row that fits decides, and fmt puts its numbers into a path. Nothing is
 * remembered between calls; save data, sound ports and character records are read at the moment of
 * the call. Failure shows in different ways: an error id, an emptied string, a string left as it
 * was, or a null Ref.
 */
#include <fmt/format.h>
#include <array>

#include "app/app.hpp"
#include "app/asset/path_manager.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "chara/character2.hpp"
#include "chara/character_attribute.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/map/map.hpp"
#include "port/c_runtime.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"

// The sounds, voices and files of the battle's combatants, and the parts of the battle map.
namespace kx::btl_ext_func {
namespace {

// The pattern is filled at run time: the variant number goes in behind the digit of the kind, so
// "2{0}" with variant 3 gives "23".
struct BTL_VOICE_INFO {
    BTLVOICE voice_id;
    /// The number format of the voice kind; none for a kind without voices.
    std::string_view str_cat;
};

// One row gives one member one voice kind. A pair of member and kind without a row ends in an
// empty file name.
struct _BATTLE_VOICE_TABLE {
    int16_t chara_id;
    BTL_VOICE_INFO voice_info;
    uint8_t voice_num;  // variants
};

/// By voice kind 0 to 6.
constexpr std::array<BTL_VOICE_INFO, 7> _btlvoice_template{{
    {BTLVOICE::DYE, "0{0}"},
    {BTLVOICE::TENSION, "1{0}"},
    {BTLVOICE::ODOKASU, "2{0}"},
    {BTLVOICE::HIGHTEN, "3{0}"},
    {BTLVOICE::NONE, ""},
    {BTLVOICE::OSSANN_YOBI, "5{0}"},
    {BTLVOICE::MOFUMOFU, "6{0}"},
}};

/// Searched in order; a negative member ends it.
constexpr std::array<_BATTLE_VOICE_TABLE, 15> _btl_voice_table{{
    {1, _btlvoice_template[0], 6},
    {2, _btlvoice_template[0], 4},
    {3, _btlvoice_template[0], 4},
    {1, _btlvoice_template[1], 5},
    {2, _btlvoice_template[1], 5},
    {3, _btlvoice_template[1], 5},
    {0, _btlvoice_template[2], 1},
    {1, _btlvoice_template[2], 4},
    {2, _btlvoice_template[2], 4},
    {3, _btlvoice_template[2], 4},
    {1, _btlvoice_template[3], 1},
    {2, _btlvoice_template[3], 1},
    {3, _btlvoice_template[3], 1},
    {2, _btlvoice_template[6], 10},
    {-1, {BTLVOICE::NONE, ""}, 0},
}};

constexpr int kMapsSearched = 32;

// The skins that equipment calls for: by member and the items in its places, the file's number and variant.
struct SkinRule {
    int member;
    std::array<int, 3> place;  // item required in places 1, 3 and 4; 0 for any
    int data, variant;
};
// The items asked for in place 1 differ between the rows of member 2, so at most one of them can
// fit.
constexpr std::array<SkinRule, 7> kSkinRules{{
    {0, {149, 220, 0}, 1, 3},
    {2, {125, 0, 0}, 4, 2},
    {2, {116, 0, 0}, 4, 3},
    {2, {114, 195, 243}, 4, 4},
    {2, {108, 0, 0}, 4, 5},
    {2, {123, 0, 0}, 4, 6},
    {2, {124, 0, 0}, 4, 7},
}};
constexpr std::array kSkinPlaces{1, 3, 4};

}  // namespace

// The pack name is looked up before the port is touched, but a failed lookup does not stop the
// port from being initialised when initport is set. The error id comes back when the path has no
// separator, the table has no sound entry or an empty one, or the port has no info.
SND_ID SndTranslate(SND_PORT port, const FileBytePtr& data_adr, int initport) {
    // The path below the data folder names the pack in the character attribute table.
    const std::string_view path = data_adr.filepath;
    const std::string_view separator = PathManager::GetRelativePathSeparator().front();
    const size_t at = path.find(separator);
    std::optional<std::string> name;
    if (at != std::string_view::npos) {
        // Takes the part between the first and second separator; without a second one, find
        // returns npos and the whole rest is used.
        const std::string_view rest = path.substr(at + separator.size());
        name = App::charaAttr().GetTable(rest.substr(0, rest.find(separator)), CharacterAttribute::TYPE::SOUND);
    }
    if (initport) snd_mngr::sndInitPort(port);
    const sndPortInfo* const info = snd_mngr::GetPortInfo(port);
    if (!name || name->empty() || !info) return snd_def::SND_ERROR;
    return snd_mngr::CreateID(port, info->GetBankNo(*name));
}

void ResetSeIdOffsetAll(kxCScene& scene) {
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().GetCharaInfoPtr()) {
        if (!chara.IsEnable() || !chara.IsAlive() || chara.IsEscape()) continue;
        if (const Ref<CCharacter2> model = scene.GetCharacter(chara.scene_id)) model->SetSeIdOffset(0);
    }
}

// Returns 1 whether or not a voice was found, so a caller has to look at buff: it is emptied when
// no row matches.
int GetBattleVoiceFileName(std::string& buff, int chara_id, int type) {
    for (const _BATTLE_VOICE_TABLE& row : _btl_voice_table) {
        if (row.chara_id < 0) break;
        if (row.chara_id != chara_id || static_cast<int>(row.voice_info.voice_id) != type) continue;
        const int r = Conversion::rand();
        // A count of 0 would divide by zero, hence the test. With 6 variants the remainder is 0 to
        // 5; member 1, kind 0 and remainder 3 give "wav/btl/99990203.mwv", because the member
        // number goes in plus one.
        const int n = row.voice_num == 0 ? r : r % row.voice_num;
        const std::string part = fmt::format(fmt::runtime(row.voice_info.str_cat), n);
        buff = fmt::format("wav/btl/9999{:02}{}.mwv", chara_id + 1, part);
        return 1;
    }
    buff.clear();
    return 1;
}

// Leaves file_name untouched for a scene id outside 0 to 3 or an unknown type name, so an older
// value in it survives.
void GetSkinFileName(int scene_id, std::string_view type_name, std::string& file_name) {
    if (scene_id < 0 || scene_id > 3) return;
    std::string_view format;
    if (type_name == "SKIN_NORMAL") {
        format = "chara/c{:03}_skin{}.chr";
    } else if (type_name == "SKIN_HIGHTENSION") {
        format = "chara/c{:03}_high{}.chr";
    } else {
        return;
    }
    const CUserData& party = kx_main::SaveData().UserData;
    // Without a fitting rule the member's own data number and variant 1 stand. Member 2 wearing
    // 114, 195 and 243 in places 1, 3 and 4 gets 4 and 4, thus "chara/c004_skin4.chr" for the
    // normal skin.
    int data = kx_mainchara::_convert_mainchara_IDtoData(scene_id), variant = 1;
    for (const SkinRule& rule : kSkinRules) {
        if (rule.member != scene_id) continue;
        bool fits = true;
        for (size_t p = 0; p < kSkinPlaces.size(); ++p)
            fits = fits && (rule.place[p] == 0 || party.GetNowEquipNo(scene_id, kSkinPlaces[p]) == rule.place[p]);
        if (!fits) continue;
        data = rule.data;
        variant = rule.variant;
        break;
    }
    file_name = fmt::format(fmt::runtime(format), data, variant);
}

// The maps are asked in the order GetActiveMap lists them, and the first one that has a part of
// this name wins.
Ref<CMapParts> SearchBtlMapParts(kxCScene& scene, std::string_view parts_name) {
    std::array<Ref<CMap>, kMapsSearched> maps{};
    // The cap keeps the loop inside the array should the reported count be larger.
    const int count = std::min(scene.GetActiveMap(maps), kMapsSearched);
    for (int i = 0; i < count; ++i) {
        const Ref<CMap>& map = maps[static_cast<size_t>(i)];
        if (!map) continue;
        if (Ref<CMapParts> parts = map->GetPlaceParts(parts_name)) return parts;
    }
    return nullptr;
}

}  // namespace kx::btl_ext_func
