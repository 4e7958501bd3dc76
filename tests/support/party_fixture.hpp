#pragma once

#include "app/field/kx_main_save.hpp"
#include "save/itemdata.hpp"
#include "save/player_grow.hpp"
#include "save/user_param.hpp"
#include "support/test_engine.hpp"

namespace kx::test {

// The items of tests/content/party.
enum : int {
    kSword = 1,
    kSabre = 5,
    kSpear = 30,
    kFlail = 31,
    kCoat = 120,
    kCursedBuckler = 160,
    kDunceCap = 219,
    kDrainRing = 249,
    kHerb = 261,
    kAntidote = 262,
    kBead = 264,
    kChart = 343,
};

inline void LoadPartyTables() {
    const BytePtr buffer = BytePtr::New(1 << 16);
    itemdata::LoadItemListFile(buffer);
    itemdata::LoadAnalyzeItemString(buffer);
    player_grow::LoadPlayerGrowParamData(buffer);
}

/// The tables of tests/content/party, and an active root with all four characters at level 2, with no items,
/// HP or MP.
class PartyTest : public testing::Test {
protected:
    PartyTest() {
        LoadPartyTables();
        root.Initialize();
        for (int cid = 0; cid < kCharaCount; ++cid) {
            user_param::PlayerLevelUp(cid, 2);
            party.ParamData[cid].HP.now = party.ParamData[cid].MP.now = 0;
        }
    }

    /// Gives a character an item and has it worn.
    void Wear(int cid, int item_no) {
        party.GetItem(cid, item_no, 1);
        party.EquipItem(cid, party.CountNumChara(cid) - 1);
    }

    std::vector<int> Carried(int holder) const {
        std::vector<int> list;
        while (const int item_no = items.GetItemListNo(holder, engine::Count(list))) list.push_back(item_no);
        return list;
    }

    TestEngine test{"party"};
    CKxSaveData& root = kx_main::SaveData();
    CUserData& party = root.UserData;
    CPartyItemData& items = party.PartyItemData;
};

}  // namespace kx::test
