// The files that the loading steps of a motion instruction name: effect packs, extra motions, camera scripts, sound
// banks, skins and extra motion instructions.

#include <fmt/format.h>

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/core/chara/btl_file.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "save/save_payload.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::btl_playseqfunc {

using namespace bps_run;

namespace {

// The name a language code is written with in a file name. Codes 0 and 2 have two names each; the later, the
// language's own, is used.
constexpr std::array<std::string_view, LANG_NUM> kLangNames = {
    "LANG_JPN", "LANG_USA",    "LANG_GER", "LANG_FRA", "LANG_ITA",
    "LANG_SPN", "LANG_NIPPON", "LANG_KAN", "LANG_HAN", "LANG_KOR",
};

// The party character number of each party scene slot.
constexpr std::array<int, 4> kPartyCharaNo = {1, 2, 4, 3};
// The special packs shown when a member uses the item it wields, and the one it holds as its shield.
constexpr std::array<int, 4> kWeaponItemPack = {27, 29, 22, 22};
// The tables are indexed by party scene slot, not by character number: slot 2 is character 4 and
// uses packs 22 and 3.
constexpr std::array<int, 4> kShieldItemPack = {4, 4, 3, 4};

// The effect packs of the time of day: before 9, 17, 19 o'clock and later.
std::string TimeOfDayEffect(float hour) {
    // Each limit belongs to the later period, so exactly 9.0 already gives the second pack. The
    // hours after midnight fall under the first test, not under the night pack.
    if (hour < 9.0f) return std::string(btl_file::EFFECT_PAF_ASA_CHR);
    if (hour < 17.0f) return std::string(btl_file::EFFECT_PAF_HIRU_CHR);
    if (hour < 19.0f) return std::string(btl_file::EFFECT_PAF_YUU_CHR);
    return std::string(btl_file::EFFECT_PAF_YORU_CHR);
}

// The dot must come after the last slash, so "a.b/c" has no extension and "a/c.chr" has one.
bool HasExtension(std::string_view name) {
    const auto slash = name.find_last_of("/\\");
    const auto dot = name.rfind('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

// Without a usable first target the result is -1, which GetPCID refuses, so the file name built
// from it comes out empty.
int FirstTargetScene(const VIS_COMMAND_OBJ& vis) {
    if (vis.target_idnum < 1 || vis.target_info.empty() || !vis.target_info[0]) return -1;
    return vis.target_info[0]->target_scene_id;
}

// The extra motion packs: revival, charge, the raised item and the super high tension.
std::string ExtMotionFile(BTL_PLAY_SEQ& seq, BTL_TMP_OBJ_INFO& inf, const std::string& name, const std::string& path) {
    if (name == "リライフ" || name == "ためる") {
        // Revival and charge are motions of the target, so the load is redirected from the actor
        // to the first target by changing inf. The caller sees this change.
        inf.scene_id = FirstTargetScene(seq.vis_com_obj);
        std::string file;
        if (name == "リライフ") {
            GetRelifeFileName(file, inf.scene_id);
            // The flag is set even if the file name came out empty.
            btl_playseq::BtlPlaySeq().relife_flag = true;
        } else {
            GetTameFileName(file, inf.scene_id);
        }
        return file;
    }
    const int actor = seq.act_scene_id;
    if (name == "アイテム") {
        const int item = seq.vis_com_obj.use_item_no;
        // Without an item used, an empty equipment slot is no match.
        if (actor < 0 || actor > 3 || item <= 0) return {};
        const auto& user = kx_main::SaveData().UserData;
        // Equipment place 0 is compared before place 2, so an item found in both shows the weapon
        // pack. An item that is in neither gives an empty path.
        if (item == user.GetNowEquipNo(actor, 0))
            return btl_file::GetEffectCharacterFilePath(kPartyCharaNo[actor], kWeaponItemPack[actor]);
        if (item == user.GetNowEquipNo(actor, 2))
            return btl_file::GetEffectCharacterFilePath(kPartyCharaNo[actor], kShieldItemPack[actor]);
        return {};
    }
    if (name == "スーパーハイテンション") {
        // Slots 1 to 3 use the charge file of the first target, but inf.scene_id is left as it
        // was, unlike in the charge branch above.
        if (actor >= 1 && actor <= 3) {
            std::string file;
            GetTameFileName(file, FirstTargetScene(seq.vis_com_obj));
            return file;
        }
        if (actor == 0) {
            // Sword type to form for slot 0, the same pairs as in the first row of GetPCID: type 2
            // gives form 3. Any other type keeps the path that was passed in.
            constexpr std::array<int, 4> kForms = {4, 1, 3, 2};
            const int type = kx_main::SaveData().UserData.CheckSwordType(0);
            if (type >= 0 && type < 4)
                return fmt::format(fmt::runtime(btl_file::CHARA_C00X_BTX_TAME_USA_CHR), 1, kForms[type]);
        }
        return path;
    }
    // Names that already carry an extension give an empty path; only bare names are put into the
    // path pattern.
    if (HasExtension(name)) return {};
    return fmt::format(fmt::runtime(btl_file::CHARA_XXX_CHR), name);
}

}  // namespace

// Turns a party scene slot into its character number and the form of its weapon. Slot 4 returns
// true with both outputs untouched, and a weapon type missing from the table leaves wpn_id
// untouched, so callers must set both beforehand.
bool GetPCID(int scene_id, int& chr_id, int& wpn_id) {
    if (scene_id == 4) return true;
    if (scene_id < 0 || scene_id > 4) return false;
    struct Form {
        int type, form;
    };
    // One row for each scene slot, pairing a weapon type with a form: slot 1 with type 5 gives
    // character 2 and form 5. Entries of -1 only fill up a row, and the test for f.type >= 0 keeps
    // a weapon type of -1 from matching them.
    static constexpr std::array<std::array<Form, 6>, 4> kForms = {{
        {{{0, 4}, {1, 1}, {2, 3}, {3, 2}, {-1, 0}, {-1, 0}}},
        {{{0, 4}, {4, 1}, {5, 5}, {12, 3}, {14, 2}, {-1, 0}}},
        {{{0, 4}, {1, 5}, {7, 2}, {10, 3}, {11, 1}, {-1, 0}}},
        {{{0, 4}, {1, 1}, {6, 1}, {7, 2}, {8, 5}, {9, 6}}},
    }};
    chr_id = kPartyCharaNo[scene_id];
    const int type = kx_main::SaveData().UserData.CheckSwordType(scene_id);
    for (const Form& f : kForms[scene_id])
        if (f.type >= 0 && f.type == type) {
            wpn_id = f.form;
            break;
        }
    return true;
}

void GetRelifeFileName(std::string& filename, int scene_id) {
    // The zeros are what goes into the file name when GetPCID succeeds without setting a number,
    // as it does for slot 4.
    int chr = 0, wpn = 0;
    filename = GetPCID(scene_id, chr, wpn) ? fmt::format(fmt::runtime(btl_file::CHARA_C00X_BTX_ZAO_CHR), chr, wpn)
                                           : std::string();
}

void GetTameFileName(std::string& filename, int scene_id) {
    int chr = 0, wpn = 0;
    filename = GetPCID(scene_id, chr, wpn) ? fmt::format(fmt::runtime(btl_file::CHARA_C00X_BTX_TAME_CHR), chr, wpn)
                                           : std::string();
}

// Replaces each "_lng" in the name by an underscore and the language name: "logo_lng" becomes
// "logo_LANG_USA" for code 1. Without the mark it returns false and leaves dst alone, and the
// caller uses the plain name.
bool GetBtlLanguageDataFile(std::string_view src, std::string& dst) {
    constexpr std::string_view kMark = "_lng";
    if (src.size() <= 3 || src.find(kMark) == std::string_view::npos) return false;
    const int code = static_cast<int>(lang_func::GetLanguageCode());
    // A code outside the table falls back to entry 1, LANG_USA.
    const std::string_view lang = code >= 0 && code < LANG_NUM ? kLangNames[code] : kLangNames[1];
    std::string out;
    for (std::size_t at = 0;;) {
        const auto hit = src.find(kMark, at);
        // When no mark is left, hit is npos and the length is far too large; substr cuts it to the
        // end of the text, so this also copies the tail.
        out.append(src.substr(at, hit - at));
        if (hit == std::string_view::npos) break;
        out.append("_").append(lang);
        at = hit + kMark.size();
    }
    // dst is written only now, so src may be a view of dst itself.
    dst = std::move(out);
    return true;
}

// Writes the path for the kind of load the slot does. Other slot kinds leave path as it came, and
// ExtMotionFile returns it unchanged in some cases, so the caller's value serves as the default.
void GetLoadFileName(std::string& path, BTL_PLAY_SEQ& seq, BTL_TMP_OBJ_INFO& inf) {
    // The name is copied before anything is written, so the result stays right even if path and
    // inf.path are the same string.
    const std::string name = inf.path;
    switch (seq.seq_id) {
        case BPS_LOAD_EFFECT:
        case BPS_LOAD_MOT_CAM:
        case BPS_LOAD_CRITICAL_EFF:
        case BPS_LOAD_BLUR:
        case BPS_LOAD_CAMERA_OBJECT:
        case BPS_LOAD_HEAL_EFF:
        case BPS_LOAD_CURSE_BREAK: {
            if (name == "もふもふ") {
                path = TimeOfDayEffect(mloop::GetMainScene().GetTime());
                return;
            }
            std::string lang;
            path =
                fmt::format(fmt::runtime(btl_file::EFFECT_XXX_CHR), GetBtlLanguageDataFile(name, lang) ? lang : name);
            return;
        }
        case BPS_LOAD_EXT_MOT:
        case BPS_LOAD_WEAPON_EXT_MOT: path = ExtMotionFile(seq, inf, name, path); return;
        case BPS_LOAD_CAMERA_SCRIPT: path = fmt::format(fmt::runtime(btl_file::BTL_XXX_STB), name); return;
        case BPS_LOAD_EXT_SE: path = fmt::format(fmt::runtime(btl_file::SND2_SP_XXX_SND), name); return;
        case BPS_LOAD_SKIN: btl_ext_func::GetSkinFileName(seq.act_scene_id, name, path); return;
        case BPS_LOAD_MOT_INFO: path = fmt::format(fmt::runtime(btl_file::BTL_XXX_BIN), name); return;
        default: return;
    }
}

// Fills ret with the order of the monster team's units and returns the team size. The size can
// exceed the entries written if ret is shorter, and for 0 or less ret is not touched.
int temp_func(std::span<int> ret) {
    const auto& team = btl_monsterteam::GetMTInfo();
    const int num = team.unit_num;
    if (num <= 0) return num;
    const int count = std::min<int>(num, static_cast<int>(ret.size()));
    for (int i = 0; i < count; ++i) ret[i] = i;
    if (num == 3 && count == 3) {
        auto pack = [&](int i) -> std::string {
            const MONSTER_DATA* data = kx_battle_data::btlMonsterID().GetData(team.unique_id[i]);
            return data ? std::string(data->szCHRFileName) : std::string();
        };
        const std::string first = pack(0), second = pack(1), third = pack(2);
        // Units that share a model file are put next to each other: files A, B, A give the order
        // 0, 2, 1. A, A, B is already grouped and stays 0, 1, 2.
        if (first == third && second != first) {
            ret[1] = 2;
            ret[2] = 1;
        }
    }
    return num;
}

}  // namespace kx::btl_playseqfunc
