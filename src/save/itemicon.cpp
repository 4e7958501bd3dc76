/*
 * Turns an item number into the name of its icon sprite, and finds that sprite in the atlas of a
 * shared prefab instance. The item's icon number selects a drawing number from a table built at
 * compile time, and that number with its word forms the name. The instance is kept in one shared
 * state, which creating fills, destroying empties and the texture lookup reads.
 */
#include "save/itemicon.hpp"

#include "engine/ui/ui_sprite.hpp"
#include "save/itemdata.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx::itemicon {
namespace {

// A sprite is named after the number of the item that it was drawn for, and a word. kxpack makes the same names.
constexpr std::pair<int, std::string_view> kWords[] = {
    {1, "kinobou"},       {2, "heishinoken"},     {35, "dokubari"},     {69, "dummy"},           {142, "platinummale"},
    {143, "banditmale"},  {144, "shinpinoyoroi"}, {259, "ryuunouroko"}, {260, "shiawasenokutu"}, {261, "yakusou"},
    {288, "skillnotane"}, {384, "monsterkinka"},  {385, "honoonotate"}, {386, "koorinotate"},
};

// Those numbers by icon: rising, with six left out, and then six that were added later.
constexpr auto kIconItems = [] {
    constexpr std::array kLeftOut = {143, 259, 260, 288, 299, 374};
    constexpr std::array kAddedLater = {143, 385, 386, 259, 260, 288};
    std::array<int, itemdef::kIconCount> numbers{};
    auto next = numbers.begin();
    // Stops six places before the end to leave room for the later numbers. Icon 0 gets number 1
    // and icon 141 gets 142, but icon 142 gets 144, because 143 is left out.
    for (int number = 1; next != numbers.end() - kAddedLater.size(); ++number) {
        if (std::ranges::count(kLeftOut, number) == 0) *next++ = number;
    }
    std::ranges::copy(kAddedLater, next);
    return numbers;
}();

struct State {
    Link<engine::Object> itemIconPrefab;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

// The number is padded to three digits, and one without a word gets "item": 2 gives
// "_002_heishinoken" and 3 gives "_003_item".
std::string GetIconSpriteName(int item_no) {
    const int number = kIconItems[itemdata::GetItemIconNo(item_no)];
    const auto* word = std::ranges::find(kWords, number, &std::pair<int, std::string_view>::first);
    return fmt::format("_{:03}_{}", number, word == std::end(kWords) ? "item" : word->second);
}

void LoadItemIconPrefab() {
    if (!IsLoadItemIconPrefab()) UxResource::Instance->Load(ITEM_ICON_PREFAB_PATH);
}

bool IsLoadItemIconPrefab() { return UxResource::Instance->IsLoaded(ITEM_ICON_PREFAB_PATH); }

void UnloadItemIconPrefab() {
    if (IsLoadItemIconPrefab()) UxResource::Instance->Unload(ITEM_ICON_PREFAB_PATH);
}

// Keeps an existing instance, so repeated calls do not create a second one.
void CreateItemIconPrefab() {
    if (!state().itemIconPrefab) state().itemIconPrefab = GUIUtility::CreatePrefabUI(nullptr, ITEM_ICON_PREFAB_PATH);
}

// The link is emptied before the object is destroyed, so a second call finds nothing to do.
void DestroyItemIcon() {
    if (const auto object = std::exchange(state().itemIconPrefab, nullptr)) object->Destroy();
}

// The outputs are zeroed first, so each early return leaves them at 0. Despite their names, `w`
// and `h` receive the far edges and not sizes.
Ref<engine::Texture> GetItemIconTexXYWH(int item_no, float& x, float& y, float& w, float& h) {
    x = y = w = h = 0.0f;
    const Link<engine::UISprite> carrier =
        state().itemIconPrefab ? state().itemIconPrefab->Get<engine::UISprite>() : nullptr;
    // The instance, its sprite component, the atlas and the sprite may each be missing; any gap
    // ends in the null return below.
    const auto* sprite = carrier && carrier->atlas ? carrier->atlas->GetSprite(GetIconSpriteName(item_no)) : nullptr;
    if (!sprite) return nullptr;
    const Rect uv = carrier->atlas->ToUV(sprite->outer);
    x = uv.x;
    y = uv.y;
    w = uv.xMax();
    h = uv.yMax();
    return carrier->atlas->texture;
}

}  // namespace kx::itemicon
