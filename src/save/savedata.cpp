/*
 * Builds the starting state of a save root and reads or writes a few flags of the active root.
 * SaveDataCtrl picks the work: BEGIN resets everything, forms the party and then sets up each
 * character, while the other presets set up one character or empty the hands of one or three. The
 * small getters and setters do not take a root but go through kx_main::SaveData() at each call.
 */
#include "save/savedata.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/core/ai_param.hpp"
#include "port/debug.hpp"
#include "save/player_grow.hpp"
#include "save/user_param.hpp"

namespace kx::savedata {
namespace {

constexpr int kFirstReturnMap = 10;

// A character who is not in the party gets the level, but cannot be given the equipment.
void SetUpCharacter(CUserData& party, int cid) {
    const INIT_USER_CONFIG& config = *player_grow::UserBaseParam().GetDataInitCof(cid);
    party.PartyItemData.InitItemList(cid);
    user_param::PlayerLevelUp(cid, config.lv);
    int slot = 0;
    for (const int item_no : config.equip) {
        // The slot number moves on only when an item was really given, so it matches the item's
        // place in a list that starts empty: with equip {5, 0, 7} and both items given, 5 is
        // equipped from slot 0 and 7 from slot 1.
        if (item_no > 0 && party.GetItem(cid, item_no, 1) > 0) party.EquipItem(cid, slot++);
    }
}

void BeginNewGame(CKxSaveData& root) {
    // Must come first, since it would wipe whatever was set before it.
    root.Initialize();
    root.SaveMapNo = MAPNO_OPENING;
    root.SetShortFlag(save_def::SVSHT_FLG_HUKKI_ID, kFirstReturnMap);

    CUserData& party = root.UserData;
    party.InitJoinParyChara(CUserData::PTLINE_INIT);
    party.JoinPartyChara(kBrumoId);
    party.SetPartyLineTop(kHeroId);
    // Runs after the party is formed, because only members can be given their equipment.
    for (int cid = 0; cid < kCharaCount; ++cid) SetUpCharacter(party, cid);
    party.set_Money(player_grow::UserBaseParam().GetHeader().gold);
    party.set_BankMoney(0);
    party.GetItem(kBagHolder, itemdef::kStartingItem, 1);
}

void HandItemsToBag(CUserData& party, int cid) {
    CPartyItemData& items = party.PartyItemData;
    // A copy, not a reference: the next call resets the very list that the loop still has to read.
    const auto carried = items.user_person_item_data[cid];
    items.InitItemList(cid);
    for (const USER_PERSON_ITEM_DATA& slot : carried) {
        if (slot.item_no > 0 && items.GetItemHukuro(slot.item_no, 1) == 0) items.GetItem(cid, slot.item_no);
    }
    // Done whether or not the bag took every item.
    party.SetStatusInfo(cid, ai_param::BTL_STATUS_CURSE, false);
}

}  // namespace

void SaveDataCtrl(CKxSaveData& root, SVCTRL_PRESET preset) {
    using enum SVCTRL_PRESET;
    switch (preset) {
        case BEGIN: BeginNewGame(root); break;
        case LVSET_P1: SetUpCharacter(root.UserData, kHeroId); break;
        case LVSET_P2: SetUpCharacter(root.UserData, kBrumoId); break;
        case LVSET_P3: SetUpCharacter(root.UserData, kTansyId); break;
        case LVSET_P4: SetUpCharacter(root.UserData, kOrvelId); break;
        case LVSET_P3_LEAVE_1: HandItemsToBag(root.UserData, kTansyId); break;
        case LVSET_P1_LAST:
            for (const int cid : {kBrumoId, kTansyId, kOrvelId}) HandItemsToBag(root.UserData, cid);
            break;
        default: Debug::LogError("no case");
    }
}

int CheckRenkinLevel() { return kx_main::SaveData().GetShortFlag(save_def::kShortFlagAlchemyLevel); }

void SetSaveDataBgmNo(int bgm_no) {
    // Stored in 16 bits, so a number above 32,767 would come back changed.
    kx_main::SaveData().SetShortFlag(save_def::SVSHT_FLG_BGM_ORDER, static_cast<int16_t>(bgm_no));
}

int GetSaveDataBgmNo() { return kx_main::SaveData().GetShortFlag(save_def::SVSHT_FLG_BGM_ORDER); }

void SetSaveDataBgmMcLoad(bool cancel) { kx_main::SaveData().SetBitFlag(save_def::SVBIT_FLG_MCLOAD_BGMCANCEL, cancel); }

bool GetSaveDataBgmMcLoad() { return kx_main::SaveData().GetBitFlag(save_def::SVBIT_FLG_MCLOAD_BGMCANCEL); }

}  // namespace kx::savedata
