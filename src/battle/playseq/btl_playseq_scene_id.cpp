#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/vis_tech_info.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "port/debug_defs.hpp"

// The names that instructions give to scene characters. Each test finds its word anywhere in the name but reads the
// number after it at a fixed place, as the instruction data has always been written.

namespace kx::btl_playseqfunc {
namespace {

constexpr int kPartyMembers = 4;
constexpr int kBladeTop = 185;  // a member's blade model
constexpr int kWeaponTop = 8;   // 3 x member + 8: a member's default weapon model
constexpr int kSecondWeaponOfType5 = 183, kSecondWeaponOfType11 = 184;

bool Contains(std::string_view str, std::string_view word) { return str.find(word) != std::string_view::npos; }

// The characters from `from` to the end as a whole decimal number; none when they are not one.
std::optional<int> NumberAfter(std::string_view str, size_t from) {
    if (from >= str.size()) return std::nullopt;
    const std::string_view digits = str.substr(from);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

int ActorScene(std::string_view str, int actor) {
    const bool member = actor >= 0 && actor < kPartyMembers;
    if (str == "CHR_ACT_WEAPON") {
        if (!member) return -1;
        switch (kx_main::SaveData().UserData.CheckSwordType(actor)) {
            case 5: return kSecondWeaponOfType5;
            case 11: return kSecondWeaponOfType11;
            default: return 3 * actor + kWeaponTop;
        }
    }
    if (str == "CHR_ACT_BLADE") return member ? actor + kBladeTop : -1;
    return actor;
}

int TargetScene(std::string_view str) {
    const Ref<VIS_COMMAND_OBJ>& command = kx_battle::btlMainInfo().vis_com_obj;
    if (!command || command->target_info.empty()) return -1;
    if (!Contains(str, "CHR_TGT_")) return command->target_info[0] ? command->target_info[0]->target_scene_id : -1;
    const std::optional<int> number = NumberAfter(str, 8);
    if (DebugDefs::BATTLE_PLAYSEQ_LOG_OUT)
        PlaySeqFuncLog(fmt::format("str = {0}, p = {1}\n", str, str.size() > 8 ? str.substr(8) : std::string_view()));
    const int n = number.value_or(0);
    // Only the targets in use: the records past them hold nothing that belongs to this command.
    if (n < 0 || n >= command->target_idnum || n >= static_cast<int>(command->target_info.size())) return -1;
    const Ref<BTL_ACTION_TARGETINFO>& target = command->target_info[static_cast<size_t>(n)];
    return target ? target->target_scene_id : -1;
}

int UnitScene(std::string_view str) {
    const std::optional<int> unit = NumberAfter(str, 5);
    if (!unit) return -1;
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().battle_chara) {
        if (chara.IsEnable() && chara.IsAlive() && !chara.IsEscape() && chara.unit_id == *unit) return chara.scene_id;
    }
    return -1;
}

int TeamScene(std::string_view str) {
    const Ref<VIS_COMMAND_OBJ>& command = kx_battle::btlMainInfo().vis_com_obj;
    if (!command || !command->pVisTechInfo) return -1;
    const VIS_TECH_INFO& tech = *command->pVisTechInfo;
    const int members = tech.act_num;
    std::array<int, kPartyMembers> order{0, 1, 2, 3};
    size_t prefix = 5;
    if (Contains(str, "TEAM_L")) {
        if (members > kPartyMembers) return -1;
        // By scene id, low first; equal ids change places, as they always have.
        for (int i = 0; i + 1 < members; ++i) {
            for (int j = i + 1; j < members; ++j) {
                if (tech.act_scene_id[static_cast<size_t>(order[static_cast<size_t>(i)])] >=
                    tech.act_scene_id[static_cast<size_t>(order[static_cast<size_t>(j)])])
                    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
            }
        }
        prefix = 6;
    }
    const std::optional<int> k = NumberAfter(str, prefix);
    // Only the acting members: the entry past the last names nobody.
    if (!k || *k < 0 || *k >= kPartyMembers || *k >= members) return -1;
    return tech.act_scene_id[static_cast<size_t>(order[static_cast<size_t>(*k)])];
}

int TmpObjScene(std::string_view str) {
    CBtlPlaySeq& runner = btl_playseq::BtlPlaySeq();
    std::array<int, btl_playseq::BTL_TMP_OBJ_NUM> ids{};
    const int found = runner.SearchTmpObjID(str, ids);
    const int i = runner.eff_index;
    return i >= 0 && i < found ? ids[static_cast<size_t>(i)] : -1;
}

}  // namespace

int GetSceneID(std::string_view str, const BTL_PLAY_SEQ& seq) {
    if (str.empty()) return -1;
    if (Contains(str, "CHR_ACT")) return ActorScene(str, seq.act_scene_id);
    if (Contains(str, "CHR_TGT")) return TargetScene(str);
    if (Contains(str, "UNIT_")) return UnitScene(str);
    if (Contains(str, "SCENE_")) return NumberAfter(str, 6).value_or(-1);
    if (Contains(str, "TEAM_")) return TeamScene(str);
    return TmpObjScene(str);
}

}  // namespace kx::btl_playseqfunc
