#include "field/object/gimmick/treasure_manager.hpp"

#include "app/field/kx_main_save.hpp"
#include "port/debug.hpp"
#include "port/script_interpreter.hpp"

namespace kx {
namespace {

constexpr int kLastInterior = 31;
constexpr int kMostTreasuresOfAMap = 64;

/// Some maps are another's later form, and hold that one's treasures.
std::string OwnerOf(std::string_view mapName) {
    if (mapName == "m03i07" || mapName == "s01i03") return "s11i01";
    std::string name(mapName);
    if (name.starts_with("c05")) name[2] = '1';
    if (name.starts_with("x06")) name[2] = '5';
    return name;
}

/// Such a map counts its own treasures, not those of its whole area.
bool StandsAlone(std::string_view mapName) {
    constexpr std::string_view kPrefixes[] = {"s02i01", "s02i02", "s13i01", "s13i02", "d04"};
    return std::ranges::any_of(kPrefixes, [&](std::string_view prefix) { return mapName.starts_with(prefix); });
}

/// Leaves out the treasures that cannot be reached at this point of the story.
int CorrectForStory(std::string_view area, int count, const CScenario& story) {
    if (area == "m03") return story.GetChapter(2) > 7 ? count : count - 9;
    if (area == "c01" || area == "c05") return count - 1;
    if (area == "x06") return story.GetChapter(17) < 2 ? 0 : count - 1;
    if (area == "c03") return story.GetProgress() < 17 ? count - 2 : count;
    return count;
}

}  // namespace

void CTreasureManager::Load(const FileBytePtr& text, int size) {
    using namespace strinput;
    if (text.isNull()) return;
    Initialize();
    const auto logRevision = [](SPI_STACK stack) { Debug::Log("ver=", stack, " :cre=", stack + 1); };
    const auto addTreasure = [this](SPI_STACK stack, int argc) {
        CTreasure& treasure = treasure_list.emplace_back();
        treasure.admin_id = spiGetStackString(stack++);
        for (int i = 0; i < engine::Count(treasure.item_no); ++i) {
            treasure.item_type[i] = spiGetStackInt(stack++);
            treasure.item_no[i] = spiGetStackInt(stack++);
        }
        treasure.save_flag = spiGetStackInt(stack++);
        if (argc > 8) treasure.key = spiGetStackInt(stack);
    };
    CScriptInterpreter::Analysis(text, size, {{"REVISION", logRevision}, {"TREASURE", addTreasure}});
}

Link<CTreasure> CTreasureManager::GetTreasure(std::string_view adminId) {
    const auto found = std::ranges::find(treasure_list, adminId, &CTreasure::admin_id);
    return adminId.empty() || found == treasure_list.end() ? nullptr : &*found;
}

int CTreasureManager::GetListFromMapname(std::string_view mapName, std::span<CTreasure*> list, int start) {
    if (!engine::HasIndex(list, start)) return 0;
    list = list.subspan(start);
    std::ranges::fill(list, nullptr);
    const std::string prefix = OwnerOf(mapName) + "-";
    int count = 0;
    for (CTreasure& treasure : treasure_list) {
        if (treasure.admin_id.starts_with(prefix) && count < engine::Count(list)) list[count++] = &treasure;
    }
    return count;
}

int CTreasureManager::CountUnopened(std::string_view mapName) {
    const CScenario& story = kx_main::SaveData().Scenario;
    std::array<CTreasure*, kMostTreasuresOfAMap> list{};
    const auto found = std::span(list).first(GetListFromMapname(mapName, list));
    return static_cast<int>(std::ranges::count_if(found, [&](const CTreasure* treasure) {
        return treasure->item_no[0] >= 0 && !story.GetTreasureFlag(treasure->save_flag);
    }));
}

int CTreasureManager::GetTreasureContentsNum(std::string_view mapName) {
    if (StandsAlone(mapName)) return CountUnopened(mapName);
    const std::string_view area = mapName.substr(0, 3);
    int count = CountUnopened(area);
    for (int interior = 1; interior <= kLastInterior; ++interior) {
        count += CountUnopened(fmt::format("{}{}{:02}", area, area == "d01" ? '_' : 'i', interior));
    }
    return CorrectForStory(area, count, kx_main::SaveData().Scenario);
}

void CTreasureManager::ClearAllTreasureStatus() {
    for (CTreasure& treasure : treasure_list) {
        treasure.status = CTreasure::STATUS::STATUS_NORMAL;
        treasure.stage = 0;
    }
}

}  // namespace kx
