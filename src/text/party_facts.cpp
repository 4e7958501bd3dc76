/*
 * Answers what the message code asks about the party, straight from the save data and the main
 * scene. Nothing is cached, so an answer holds only for the moment of the call.
 */
#include "text/party_facts.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/user_monsteam.hpp"
#include "save/user_param.hpp"

namespace kx::party_facts {

std::u16string Name(int unit) { return user_param::GetNameregistUnit(unit); }

std::u16string HeroName() { return Name(kHeroId); }

int Leader() { return user_param::GetPartyLiveTop(); }

bool IsHeroDown() { return kx_main::SaveData().UserData.GetHp(kHeroId) < 1; }

bool IsKingControlled() { return mloop::GetMainScene().GetCtrlCharaMode() == kxCScene::KX_CTRL_BARROW; }

bool IsSolo() {
    // King control adds 1 to the living players, so one player without him is solo, and two are
    // not.
    return mloop::GetMainScene().GetPartyNPCNum() == 0 && user_param::GetPlayerLiveNum() + IsKingControlled() == 1;
}

// One id is the exception; every other leader counts as male.
bool IsLeaderMale() { return Leader() != kTansyId; }

std::vector<std::u16string> MonsterTeamNames() {
    std::array<std::u16string, user_monsteam::DEF_MONSTEAM_NUM> names;
    user_monsteam::GetMonsterTeamRegistName(names);
    return {names.begin(), names.end()};
}

}  // namespace kx::party_facts
