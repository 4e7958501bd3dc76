/*
 * Tracks which present codes were received and which logs have used them. The received codes are
 * read live from the system save, while the logs' flags come from the last LoadSaveData. A code's
 * index in the record is also the index of its flag in a log, which ties the two together.
 * SaveGetCode therefore has to come before AddItemAndSave, which sets the flag only for a recorded
 * code.
 */
#include "online/present/campaign_item.hpp"

#include <memory>

#include "app/field/kx_main_save.hpp"
#include "engine/core/numbers.hpp"
#include "online/present/fake_json.hpp"
#include "port/debug.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/system_save_data.hpp"

namespace kx {
namespace {

CPresentCode& Record() { return kx_main::SystemSaveData().PresentCode; }

// Reports a bad number with the exception used for a malformed text, so callers need only one
// catch.
int WholeNumber(const std::string& value) {
    const auto number = engine::ParseInt(value);
    if (!number) throw FakeJSON::FormatError("not a whole number: " + value);
    return *number;
}

}  // namespace

bool CCampaignItem::LoadSaveData() {
    // Cleared first because a log that fails to load is skipped below and must keep zero flags and
    // a false mark.
    mUsedCodeIndex = {};
    mIsLoadSuccess = {};
    const auto root = std::make_unique<CKxSaveData>();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!root->Load(eSaveCommonProcess{slot})) continue;
        std::ranges::copy(root->UsedPresentCode.Code, mUsedCodeIndex[slot].begin());
        mIsLoadSuccess[slot] = true;
    }
    return std::ranges::all_of(mIsLoadSuccess, std::identity());
}

bool CCampaignItem::IsLoadSuccess(int slot) const {
    return engine::HasIndex(mIsLoadSuccess, slot) && mIsLoadSuccess[slot];
}

int CCampaignItem::GetUsedCodeIndex(const std::string& campaignCode) const {
    const auto& codes = Record().Code;
    for (int index = 0; index < CPresentCode::kCapacity; ++index) {
        if (codes[index] == campaignCode) return index;
    }
    return -1;
}

bool CCampaignItem::IsUsedCodeCampaign(const std::string& campaignCode) const {
    const std::string id = GetCampaignID(campaignCode);
    // An empty entry has the ID "", which cannot equal the ID of a non-empty code.
    return std::ranges::any_of(Record().Code, [&](const auto& code) { return GetCampaignID(code) == id; });
}

std::string CCampaignItem::GetCampaignID(const std::optional<std::string>& campaignCode) {
    return campaignCode ? campaignCode->substr(0, 4) : std::string();
}

bool CCampaignItem::GetItemByUsedCode(const std::string& campaignCode, std::string& item_json) const {
    const int index = GetUsedCodeIndex(campaignCode);
    if (index < 0) return false;
    item_json = Record().Id[index].value_or("");
    return true;
}

bool CCampaignItem::IsUsedCodeSave(int slot, const std::string& campaignCode) const {
    const int index = GetUsedCodeIndex(campaignCode);
    return index >= 0 && engine::HasIndex(mUsedCodeIndex, slot) && mUsedCodeIndex[slot][index] == 1;
}

bool CCampaignItem::SaveGetCode(const std::string& campaignCode, const std::string& json_item) {
    const CPresentCode before = Record();
    if (Record().Set(campaignCode, json_item) < 0) return false;
    if (kx_main::SystemSaveData().Save()) return true;
    // A log must never be flagged at an index that the file does not hold: the next run could give it to another code.
    Record() = before;
    return false;
}

// Works on a freshly loaded root that each early return drops unsaved. If the second of two items
// is refused, the first is not in the file either.
bool CCampaignItem::AddItemAndSave(const std::string& json_item, int slot, const std::string& campaignCode) {
    std::vector<int> items, nums;
    try {
        GetItemByJson(json_item, items, nums);
    } catch (const FakeJSON::FormatError&) {
        return false;
    }
    const auto root = std::make_unique<CKxSaveData>();
    if (slot < 0 || slot >= kSlots || !root->Load(eSaveCommonProcess{slot})) return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A server names these: an unknown item, a count below 1, or one for which the bag has no room gives nothing.
        if (!itemdata::IsExistItem(items[i]) || nums[i] < 1) return false;
        root->UserData.SetBitGotItem(items[i], true);
        if (root->UserData.PartyItemData.GetItemHukuro(items[i], nums[i]) != nums[i]) return false;
    }
    // The flag is set in the same root as the items, so one Save writes both.
    if (const int index = GetUsedCodeIndex(campaignCode); index >= 0) root->UsedPresentCode.Set(index);
    return root->Save(eSaveCommonProcess{slot});
}

int CCampaignItem::GetItemByJson(const std::string& json_item, std::vector<int>& items, std::vector<int>& nums) {
    items.clear();
    nums.clear();
    FakeJSON parsed;
    try {
        parsed = FakeJSON::Parse(json_item);
    } catch (const FakeJSON::FormatError& error) {
        Debug::Log(error.what());
        throw;
    }
    for (int n = 0; n <= PRESENT_ITEM_MAX; ++n) {
        const std::string suffix = n == 0 ? "" : std::to_string(n);
        const std::string item = parsed.GetValue("item" + suffix), num = parsed.GetValue("num" + suffix);
        // A gap does not end the search: with "item", "num", "item2" and "num2" present, the
        // result has two entries.
        if (item.empty() || num.empty()) continue;
        items.push_back(WholeNumber(item));
        // A bad count throws after its item was added, so the lists may differ in length and
        // callers must not use them after an exception.
        nums.push_back(WholeNumber(num));
        Debug::Log("item", n, " : ", item, " num", n, " : ", num);
    }
    return static_cast<int>(items.size());
}

}  // namespace kx
