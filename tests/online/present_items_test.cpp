/*
 * Follows a present from its text to the items in a saved log. SaveGetCode first records a code
 * with its text in the system save data; AddItemAndSave then gives the items to one log and marks
 * the code as used there. The campaign answers questions about logs from flags it read at its last
 * LoadSaveData, so that call has to be repeated after a change. The fixture saves logs 1 and 2 and
 * leaves log 3 without a game, and item counts are read back from the saved logs.
 */
#include "app/field/kx_main_save.hpp"
#include "online/present/campaign_item.hpp"
#include "online/present/fake_json.hpp"
#include "save/save_data_accessor.hpp"
#include "save/system_save_data.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using Items = std::vector<std::pair<int, int>>;

// Keeps two outcomes apart: no value for a text that is refused, and an empty list for one that
// reads but yields no complete item.
std::optional<Items> ItemsOf(const std::string& json) {
    std::vector<int> items, nums;
    try {
        CCampaignItem::GetItemByJson(json, items, nums);
    } catch (const FakeJSON::FormatError&) {
        return std::nullopt;
    }
    Items pairs;
    for (std::size_t i = 0; i < items.size(); ++i) pairs.emplace_back(items[i], nums[i]);
    return pairs;
}

TEST(FakeJson, ReadsTheItemsOfAPresent) {
    // Blanks around tokens are dropped but quotes are kept, so a quoted key matches no name and a
    // quoted value is no number. Pairs come out by suffix, the bare one first, and an item without
    // its count is left out.
    const std::pair<std::string, std::optional<Items>> cases[] = {
        {"{item:5,num:2}", Items{{5, 2}}},
        {"{ item : 5 , num : 2 , item1:17,num1:1}", Items{{5, 2}, {17, 1}}},
        {"{item3:4,num3:6}", Items{{4, 6}}},                     // no suffix 1 or 2 needed
        {"{item11:4,num11:6,item10:8,num10:1}", Items{{8, 1}}},  // 11 and up are not read
        {"{\"item\":\"5\",\"num\":\"2\"}", Items{}},             // quoted keys do not match
        {"{item:5}", Items{}},                                   // no count
        {"{}", Items{}},
        {"{item:\"5\",num:2}", std::nullopt},  // quotes stay in a value
        {"item:5,num:2", std::nullopt},
        {"{item:5", std::nullopt},
        {"{item:5,num", std::nullopt},
    };
    for (const auto& [json, items] : cases) EXPECT_EQ(ItemsOf(json), items) << json;

    // The message names the token that was looked for: after {item:5 the parser wants a comma, and
    // after num it wants a colon.
    const std::pair<const char*, const char*> errors[] = {
        {"item:5", "Token { not found"}, {"{item:5", "Token , not found"}, {"{item:5,num", "Token : not found"}};
    for (const auto& [json, message] : errors) {
        try {
            FakeJSON::Parse(json);
            // Reached only when Parse accepts the text; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << json;
        } catch (const FakeJSON::FormatError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

class PresentItems : public PartyTest {
protected:
    PresentItems() {
        kx_main::SystemSaveData().Initialize();
        EXPECT_TRUE(SaveDataAccessor::create());
        for (const auto slot : {eSaveCommonProcess::Slot01, eSaveCommonProcess::Slot02}) EXPECT_TRUE(root.Save(slot));
    }
    // The slot counts from zero, so 1 is log 2. The log is loaded into an object of its own, which
    // shows what was written and leaves the active root alone.
    int BagCount(int slot, int item) {
        CKxSaveData log;
        EXPECT_TRUE(log.Load(eSaveCommonProcess{slot}));
        return log.UserData.CountNumItemNo(kBagHolder, item);
    }

    CCampaignItem campaign;
};

TEST_F(PresentItems, ACodeIsRecordedOnceAndGivenToEachLogOnce) {
    // One log that fails to load makes the whole call false, but the other two are still read.
    EXPECT_FALSE(campaign.LoadSaveData()) << "log 3 holds no game";
    EXPECT_TRUE(campaign.IsLoadSuccess(0) && campaign.IsLoadSuccess(1) && !campaign.IsLoadSuccess(2));
    const std::string code = "ABCD123456789XYZ", json = "{item:" + std::to_string(kHerb) + ",num:2}";
    EXPECT_FALSE(campaign.IsUsedCode(code));
    ASSERT_TRUE(campaign.SaveGetCode(code, json));
    EXPECT_TRUE(campaign.IsUsedCode(code));
    // This code shares only its first four characters with the recorded one and still counts as
    // the same campaign; the next differs at the fourth.
    EXPECT_TRUE(campaign.IsUsedCodeCampaign("ABCDZZZZZZZZZZZZ"));
    EXPECT_FALSE(campaign.IsUsedCodeCampaign("ABCEZZZZZZZZZZZZ"));
    std::string stored;
    EXPECT_TRUE(campaign.GetItemByUsedCode(code, stored));
    EXPECT_EQ(stored, json);

    // Counted beforehand, so the check holds whatever the log already carried.
    const int held = BagCount(1, kHerb);
    ASSERT_TRUE(campaign.AddItemAndSave(json, 1, code));
    EXPECT_EQ(BagCount(1, kHerb), held + 2);
    EXPECT_FALSE(campaign.IsUsedCodeSave(1, code)) << "the flags are those of the last load";
    campaign.LoadSaveData();
    EXPECT_TRUE(campaign.IsUsedCodeSave(1, code));
    EXPECT_FALSE(campaign.IsUsedCodeSave(0, code));
    // A code that was never recorded has no index and must give false.
    EXPECT_FALSE(campaign.IsUsedCodeSave(0, "NEVERRECEIVED000"));
    CKxSaveData log;
    ASSERT_TRUE(log.Load(eSaveCommonProcess::Slot02));
    // A log stores a flag per recorded code, at the code's index in the system save data; the
    // first code recorded has index 0.
    EXPECT_EQ(log.UsedPresentCode.Code[0], 1);
    EXPECT_EQ(&kx_main::SaveData(), &root) << "the active root stays the game's";
}

TEST_F(PresentItems, APresentThatCannotBeGivenWholeGivesNothing) {
    // The code is recorded first, so the refusals below are due to the present and not to an
    // unknown code.
    ASSERT_TRUE(campaign.SaveGetCode("ABCD123456789XYZ", "{}"));
    const std::string unknownItem = "{item:9999,num:1}";
    const std::string noCount = "{item:" + std::to_string(kHerb) + ",num:0}";
    const std::string tooMany = "{item:" + std::to_string(kHerb) + ",num:30000}";
    // The bead alone would fit and the herbs do not. The bead count checked below would show a
    // present given by halves.
    const std::string secondTooMany =
        "{item:" + std::to_string(kBead) + ",num:1,item1:" + std::to_string(kHerb) + ",num1:30000}";
    for (const auto& json : {unknownItem, noCount, tooMany, secondTooMany, std::string("{item:5")}) {
        EXPECT_FALSE(campaign.AddItemAndSave(json, 0, "ABCD123456789XYZ")) << json;
        EXPECT_EQ(BagCount(0, kBead), 0) << json;
        EXPECT_EQ(BagCount(0, kHerb), 0) << json;
    }
    EXPECT_FALSE(campaign.AddItemAndSave("{}", 2, "ABCD123456789XYZ")) << "an empty log";
    campaign.LoadSaveData();
    // The flag stays clear too, so a refused present does not use up the code for that log.
    EXPECT_FALSE(campaign.IsUsedCodeSave(0, "ABCD123456789XYZ"));
}

TEST_F(PresentItems, ACodeThatCannotBeWrittenIsNotKept) {
    test.SetSaveFolderBroken(true);
    EXPECT_FALSE(campaign.SaveGetCode("ABCD123456789XYZ", "{}"));
    // The failed write also takes the code back out of memory, so it can be entered again.
    EXPECT_FALSE(campaign.IsUsedCode("ABCD123456789XYZ"));
    // Set gives the index it used; 0 shows that the failed code does not occupy the first place.
    EXPECT_EQ(kx_main::SystemSaveData().PresentCode.Set("OTHER", "{}"), 0) << "the index is still free";
}

}  // namespace
}  // namespace kx::test
