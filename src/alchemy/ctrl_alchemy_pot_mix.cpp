/*
 * Works out how many times a recipe can be mixed, carries a mix out on the save data, and holds
 * the contents of the free mixing pot. Counting runs from the bag, through what the player knows
 * of the recipe, to a limit set by the room for the result; the same limit is applied again when
 * items change hands. DecideMessage has to run before IncDecItemByAlchemy and CompleteRecipe,
 * because it reads the got and made marks as they stood before the mix. The pot is state shared by
 * the free mixing methods, and filling it takes nothing from the bag.
 */
#include "alchemy/ctrl_alchemy_pot_mix.hpp"

#include "alchemy/kx_renkin.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "save/kx_save_data.hpp"
#include "save/party_def.hpp"
#include "save/party_item_data.hpp"

namespace kx {
namespace {

using Knowledge = AlchemyPotUI::RecipeKnowledge;
using MessageType = alchemy_mix::AlchemyAfterMessageType;

CUserData& Party() { return kx_main::SaveData().UserData; }

// Index 0 is the recipe's result and 1 to 3 are its materials, hence the k + 1 in callers. Partial
// knowledge counts as not known.
bool WhollyKnown(const KX_RECIPE_INFO& recipe, int index) {
    return AlchemyPotUI::IsKnowRecipeInfo(recipe, index) == Knowledge::Full;
}

}  // namespace

namespace alchemy_mix {

AlchemyAfterMessageType DecideMessage(const KX_RECIPE_INFO& recipe) {
    CKxSaveData& save = kx_main::SaveData();
    const bool got = save.UserData.CheckBitGotItem(recipe.item);
    const bool made = save.RenkinData.IsMaked(recipe.no);
    const bool first = save.GetBitFlag(kFirstResultFlag);
    // The flag is set only when the result is neither owned nor made before, so a mix that yields
    // an owned item leaves it clear for a later one.
    if (!got && !made && !first) {
        save.SetBitFlag(kFirstResultFlag, true);
        return MessageType::FirstGetAndMake;
    }
    if (first && !got && !made) return MessageType::FirstGet;
    if (got && !made) return MessageType::FirstMake;
    return MessageType::Else;
}

void IncDecItemByAlchemy(const KX_RECIPE_INFO& recipe, int count) {
    CUserData& party = Party();
    // Mixes whose result the bag could not take keep their materials.
    count = BagRoomFor(recipe, count);
    if (count <= 0) return;
    // Goes place by place, so a material that fills two places is deleted twice: with count 2,
    // four pieces leave. The deletions come before GetItem because the result may need the place
    // that a used-up material frees.
    for (const std::int16_t material : recipe.material) {
        if (material > 0) party.PartyItemData.DeleteItem(kBagHolder, material, count);
    }
    party.GetItem(kBagHolder, recipe.item, count);
}

void CompleteRecipe(const KX_RECIPE_INFO& recipe) {
    CKxSaveData& save = kx_main::SaveData();
    save.RenkinData.CompleteRenkin(recipe.no, 1);
    save.RenkinData.KnowRecipe(recipe.no, 1);
    save.Scenario.SetBitFlag(kMadeScenarioFlag, true);
}

// What follows a mix, by what is new in it; each ends with who puts the result in the bag.
constexpr int FIRST_GET_AND_MAKE_MSG_NUM = 4, FIRST_GET_MSG_NUM = 2, FIRST_MAKE_MSG_NUM = 2, DEFAULT_MAKE_MSG_NUM = 1;
constexpr std::array<int, FIRST_GET_AND_MAKE_MSG_NUM> MessageFirstGetAndFirstMake = {834, 835, 836, 858};
constexpr std::array<int, FIRST_GET_MSG_NUM> MessageFirstGet = {837, 858};
constexpr std::array<int, FIRST_MAKE_MSG_NUM> MessageFirstMake = {838, 858};
constexpr std::array<int, DEFAULT_MAKE_MSG_NUM> MessageDefaultMake = {858};

// The default branch also serves None, so the list is never empty.
std::vector<int> AfterMessages(AlchemyAfterMessageType type) {
    const auto list = [](const auto& messages) { return std::vector<int>(messages.begin(), messages.end()); };
    switch (type) {
        case MessageType::FirstGetAndMake: return list(MessageFirstGetAndFirstMake);
        case MessageType::FirstGet: return list(MessageFirstGet);
        case MessageType::FirstMake: return list(MessageFirstMake);
        default: return list(MessageDefaultMake);
    }
}

int BagRoomFor(const KX_RECIPE_INFO& recipe, int count) {
    const CPartyItemData& bag = Party().PartyItemData;
    const int held = bag.CountNumItemNo(kBagHolder, recipe.item);
    count = std::min(count, kMostOfOneItem - held);
    // An item already in the bag needs no new place, so only the limit of 999 matters: with 997
    // held, a request for 5 gives 2.
    if (held > 0 || recipe.item < 1) return std::max(count, 0);
    const int freePlaces = static_cast<int>(
        std::ranges::count_if(bag.Bag(), [](const USER_ITEM_DATA& place) { return place.item_no <= 0; }));
    // A new item needs a place: one is free already, or a material's last piece leaves one.
    for (; count > 0 && freePlaces == 0; --count) {
        // Both arrays are filled afresh on each pass because the folding below changes them.
        std::array<int, 3> needed{}, counts{};
        CtrlAlchemyPotRecipe::GetMaterialNumInBag(counts, recipe);
        CtrlAlchemyPotRecipe::GetMaterialNumEachKind(needed, counts, recipe);
        bool emptied = false;
        // Only an exact use-up frees a place. With 5 held and 2 needed per mix, 2 mixes leave one
        // piece and 1 mix leaves three, so count falls to 0. Empty or not wholly known places
        // count -1 or 0 and never match.
        for (int k = 0; k < 3; ++k) emptied |= needed[k] > 0 && counts[k] == needed[k] * count;
        if (emptied) break;
    }
    return std::max(count, 0);
}

}  // namespace alchemy_mix

void CtrlAlchemyPotRecipe::GetMaterialNum(std::array<int, 3>& counts, int holder, const KX_RECIPE_INFO& recipe) {
    for (int k = 0; k < 3; ++k) {
        if (recipe.material[k] <= 0)
            counts[k] = -1;
        else if (!WhollyKnown(recipe, k + 1))
            counts[k] = 0;
        else
            counts[k] = Party().CountNumItemNo(holder, recipe.material[k]);
    }
}

void CtrlAlchemyPotRecipe::GetMaterialNumInBag(std::array<int, 3>& counts, const KX_RECIPE_INFO& recipe) {
    GetMaterialNum(counts, kBagHolder, recipe);
}

void CtrlAlchemyPotRecipe::GetMaterialNumEachKind(std::array<int, 3>& needed, std::array<int, 3>& counts,
                                                  const KX_RECIPE_INFO& recipe) {
    needed = {1, 1, 1};
    // Runs from the last place to the first so that needs add up along a chain: materials 7, 7, 7
    // go from 1, 1, 1 to 1, 2, 0 and then 3, 0, 0. The first place is never cleared, even when it
    // is empty.
    for (int slot = 2; slot >= 1; --slot) {
        if (recipe.material[slot] <= 0) {
            needed[slot] = counts[slot] = 0;
            continue;
        }
        for (int earlier = slot - 1; earlier >= 0; --earlier) {
            if (recipe.material[earlier] != recipe.material[slot]) continue;
            // The bag count moves with the need: a repeat that is not fully known counts 0, and so does its material.
            needed[earlier] += needed[slot];
            counts[earlier] = counts[slot];
            needed[slot] = counts[slot] = 0;
            break;
        }
    }
}

int CtrlAlchemyPotRecipe::GetAlchemyNumMax(const KX_RECIPE_INFO& recipe) {
    for (int k = 0; k < 3; ++k) {
        if (recipe.material[k] > 0 && !WhollyKnown(recipe, k + 1)) return 0;
    }
    std::array<int, 3> counts{}, needed{};
    GetMaterialNumInBag(counts, recipe);
    GetMaterialNumEachKind(needed, counts, recipe);
    // -1 means that no kind has been looked at yet. The scarcest kind decides: needs 2 and 1 with
    // 5 and 4 held allow 2 and 4 mixes, so 2.
    int most = -1;
    for (int k = 0; k < 3; ++k) {
        if (needed[k] <= 0) continue;
        const int mixes = std::max(counts[k], 0) / needed[k];
        most = most < 0 ? mixes : std::min(most, mixes);
    }
    return alchemy_mix::BagRoomFor(recipe, std::max(most, 0));
}

// Pot size is tested first and wins over unknown materials. The bag is not looked at, so 0 is
// simply what remains and says something only once a mix is known to be impossible.
int CtrlAlchemyPotRecipe::GetCantCreateReason(const KX_RECIPE_INFO& recipe) {
    if (!AlchemyPotUI::GetAlchemyEnableBelowVersion1(recipe)) return 2;
    for (int k = 0; k < 3; ++k) {
        if (recipe.material[k] > 0 && !WhollyKnown(recipe, k + 1)) return 1;
    }
    return 0;
}

bool CtrlAlchemyPotRecipe::IsKnownTargetItem(const KX_RECIPE_INFO& recipe) {
    return Party().CheckBitGotItem(recipe.item) && WhollyKnown(recipe, 0);
}

// Each direction is held only at its own end: at 3 with a maximum of 5, +10 gives 5 and -10 gives
// 1.
void CtrlAlchemyPotRecipe::AddAlchemyNum(int n) {
    alchemyNum += n;
    if (n < 0) alchemyNum = std::max(alchemyNum, ALCHEMY_NUM_MIN);
    if (n > 0) alchemyNum = std::min(alchemyNum, alchemyNumMax);
}

CtrlAlchemyPotFree::Pot& CtrlAlchemyPotFree::pot() { return engine::Immortal<Pot>(); }

int CtrlAlchemyPotFree::GetExistItemNumInAlchemyPot(int item_no, const std::array<std::int16_t, 3>* buffer) {
    if (buffer) return static_cast<int>(std::ranges::count(*buffer, item_no));
    // The clamp keeps the search inside the buffer whatever maximum was set. With a maximum of 2,
    // the third place is not searched.
    const int capacity = std::clamp(pot().materialNumMax, 0, MATERIAL_BUF_SIZE);
    return static_cast<int>(std::count(pot().materialBuf.begin(), pot().materialBuf.begin() + capacity, item_no));
}

// Items in the pot are still in the bag, so the two counts are compared: with 2 held and 2 already
// in the pot, a third is refused.
bool CtrlAlchemyPotFree::CanPutIn(int item_no) const {
    return pot().materialNum < pot().materialNumMax &&
           GetExistItemNumInAlchemyPot(item_no) < Party().CountNumItemNo(kBagHolder, item_no);
}

void CtrlAlchemyPotFree::PutInMaterial(int item_no) {
    if (!CanPutIn(item_no)) return;
    Pot& p = pot();
    // Places fill from the front without gaps, so materialNum is both the count and the next free
    // index.
    p.materialBuf[p.materialNum] = static_cast<std::int16_t>(item_no);
    p.materialNum = std::min(p.materialNum + 1, std::min(p.materialNumMax, MATERIAL_BUF_SIZE));
}

bool CtrlAlchemyPotFree::CanRemoveAt(int slot) const {
    // The index test must come first, as it guards the read. Item number 0 marks an empty place.
    return engine::HasIndex(pot().materialBuf, slot) && pot().materialBuf[slot] != 0;
}

void CtrlAlchemyPotFree::RemoveMaterialAt(int slot) {
    if (!CanRemoveAt(slot)) return;
    Pot& p = pot();
    std::shift_left(p.materialBuf.begin() + slot, p.materialBuf.end(), 1);
    // The shift leaves the last place as it was, so 4, 9, 2 without its first item would read 9,
    // 2, 2. Clearing it gives 9, 2, 0.
    p.materialBuf.back() = 0;
    p.materialNum = std::max(p.materialNum - 1, 0);
}

// The capacity in materialNumMax stays as it was.
void CtrlAlchemyPotFree::Resetmaterial() {
    pot().materialBuf = {};
    pot().materialNum = 0;
}

int CtrlAlchemyPotFree::GetCandidateRecipe(std::array<int, kCandidates>& list) const {
    list.fill(0);
    const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
    if (!table) return 0;
    const Pot& p = pot();
    const std::array<int, 3> items{p.materialBuf[0], p.materialBuf[1], p.materialBuf[2]};
    const int found = table->GetCandidateRecipe(list, items, p.materialNum);
    int kept = 0;
    // Filters in place: kept never passes i, so no entry is overwritten before it is read.
    for (int i = 0; i < found; ++i) {
        int position = -1;
        const KX_RECIPE_INFO* recipe = table->GetRecipeInfo(list[i], position);
        if (!recipe) continue;
        bool allUnknown = true;
        for (int index = 0; index <= 3; ++index)
            allUnknown &= AlchemyPotUI::IsKnowRecipeInfo(*recipe, index) == Knowledge::No;
        bool hidden = false;
        for (int k = 0; k < 3; ++k) {
            const int material = recipe->material[k];
            // One such place is enough to drop the recipe, even if the rest of it is known.
            hidden |= material > 0 && !WhollyKnown(*recipe, k + 1) && GetExistItemNumInAlchemyPot(material) > 0;
        }
        if (!allUnknown && !hidden) list[kept++] = list[i];
    }
    // Clears what the table wrote beyond the kept entries: with 5 found and 3 kept, entries 3 and
    // 4 become 0.
    std::fill(list.begin() + kept, list.end(), 0);
    return kept;
}

}  // namespace kx
