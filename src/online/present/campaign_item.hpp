#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/present_code.hpp"

namespace kx {

/// The bookkeeping of present codes against the save data: which codes this installation received (the system save
/// data's record, shared, not copied) and which of them each adventure log has used (a snapshot from LoadSaveData).
///
/// The logs are read into a root of its own, so that the game's active root is never touched.
class CCampaignItem {
public:
    static constexpr std::int32_t PRESENT_ITEM_MAX = 10;
    static constexpr int kSlots = 3;

    /// Reads the used-code flags of logs 0 to 2; true when all three could be read.
    bool LoadSaveData();
    bool IsLoadSuccess(int slot) const;

    /// The code's index among the received codes, or -1.
    int GetUsedCodeIndex(const std::string& campaignCode) const;
    bool IsUsedCode(const std::string& campaignCode) const { return GetUsedCodeIndex(campaignCode) >= 0; }
    /// Some received code belongs to the same campaign.
    bool IsUsedCodeCampaign(const std::string& campaignCode) const;
    /// The first four characters, or as many as there are; empty for no code.
    static std::string GetCampaignID(const std::optional<std::string>& campaignCode);
    bool GetItemByUsedCode(const std::string& campaignCode, std::string& item_json) const;
    /// The log has received the items of this code.
    bool IsUsedCodeSave(int slot, const std::string& campaignCode) const;

    /// Records the code with its items in the system save data and writes it. When the write fails, the record is put
    /// back as it was and the answer is false.
    bool SaveGetCode(const std::string& campaignCode, const std::string& json_item);
    /// Gives the present's items to a log and saves it; false, with nothing given, when the log cannot be read or
    /// written, when an item is unknown or its count below 1, when the bag has no room for all of them, or when the
    /// text is malformed.
    bool AddItemAndSave(const std::string& json_item, int slot, const std::string& campaignCode);

    /// The items' numbers and counts, in the order found; the keys "item" and "num", then with the suffixes 1 to 10.
    /// Throws FakeJSON::FormatError for a malformed text or a value that is no whole number.
    static int GetItemByJson(const std::string& json_item, std::vector<int>& items, std::vector<int>& nums);

private:
    std::array<std::array<std::int32_t, CPresentCode::kCapacity>, kSlots> mUsedCodeIndex{};
    std::array<bool, kSlots> mIsLoadSuccess{};
};

}  // namespace kx
