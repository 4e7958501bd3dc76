/*
 * Turns the battle record, its screens and the last battle's gold into text for state keys.
 * Readers of saved data go through the current save at each call, so they show its present values.
 * Readers of the screens answer −1 or "none" while the screen or the part they need is absent. A
 * bad argument raises StepFailed instead of yielding a value.
 */
#include "app/field/kx_main_save.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "kxplay/state_keys.hpp"
#include "kxplay/state_values.hpp"
#include "record/ctrl_record_of_battle_monster_list.hpp"
#include "record/record_of_battle_monster_model.hpp"
#include "record/record_of_battle_ui.hpp"
#include "record/save_battle_data.hpp"

namespace kxplay {

namespace {

using Argument = std::string_view;
using kx::CSaveBattleData;

const CSaveBattleData& Record() { return kx::kx_main::SaveData().BattleData; }

std::string Counter(Argument name) {
    const CSaveBattleData& record = Record();
    if (name == "encounters") return Text(record.GetEncountNum());
    if (name == "kills") return Text(record.GetKillNum());
    if (name == "victories") return Text(record.GetViectoryNum());
    if (name == "escapes") return Text(record.GetEscapeNum());
    if (name == "wipeouts") return Text(record.GetAllDeadNum());
    if (name == "criticals") return Text(record.GetKaishinNum());
    if (name == "first_strikes") return Text(record.GetFirstAttackNum());
    if (name == "gold_won") return Text(record.GetBattleMoney());
    if (name == "walked") return Text(engine::ToInt(record.GetFieldWalkDistance(2)));
    // The one counter with two values: id 12 with a maximum of 340 gives "12,340".
    if (name == "damage") return fmt::format("{},{}", record.GetDmgPerformance().id, record.GetDmgPerformance().max);
    // An unknown name must fail here, as a default such as 0 would pass for a real count.
    throw kxplay::StepFailed(fmt::format("the battle record has no counter '{}'", name));
}

const kx::SAVE_MONSTER_DATA& BookRecord(Argument book) {
    const int no = Number(book);
    // Number has already rejected text that is not a number; this check rejects numbers outside
    // the array before it is indexed below.
    if (!engine::HasIndex(Record().m_monster_data, no)) throw StepFailed(fmt::format("no bestiary record {}", no));
    return Record().m_monster_data[no];
}

std::string RecordScreen(Argument) {
    const auto screen = kx::RecordOfBattleUI::Get();
    return Text(screen ? static_cast<int>(screen->CurrentStatus()) : -1);
}

std::string MonsterListState(Argument) {
    const auto screen = kx::RecordOfBattleUI::Get();
    const auto* const list = screen ? screen->MonsterListController() : nullptr;
    // The list's own status is reported only while the screen is in UpdateMonsterList; in other
    // states the answer is −1 even if the list exists. A non-null list implies a non-null screen,
    // so list has to be tested first.
    return Text(list && screen->CurrentStatus() == kx::RecordOfBattleUI::Status::UpdateMonsterList
                    ? static_cast<int>(list->CurrentStatus())
                    : -1);
}

// The detail page's monster: its unit, creation step, motion and turn in whole degrees; what the page shows of it.
std::string RecordModel(Argument) {
    const auto screen = kx::RecordOfBattleUI::Get();
    const kx::RecordOfBattleMonsterModel* const model = screen ? screen->monsterModel.get() : nullptr;
    // A closed screen and an open one without a model both give "none".
    if (!model) return "none";
    return fmt::format("{},{},{},{}", model->uniqueId(), model->CreationStepValue(), model->CurrentMotion(),
                       engine::RoundToInt(model->GetRotateY()));
}

// Keys ending in a colon are the ones whose readers use their argument; the others ignore it.
constexpr StateKey kKeys[] = {
    {"record_model", RecordModel},
    {"record_screen", RecordScreen},
    {"monster_list", MonsterListState},
    {"record:", Counter},
    {"kills:", [](Argument book) { return Text(BookRecord(book).kill_num); }},
    {"drops:",
     [](Argument book) {
         const auto& drops = BookRecord(book).get_item_num;
         return fmt::format("{},{}", drops[0], drops[1]);
     }},
    {"battle_gold", [](Argument) { return Text(kx::kx_battle::BtlResult().GetResult().gold); }},
    {"area:", [](Argument area) { return Text(kx::kx_main::SaveData().CheckEncountArea(Number(area))); }},
};

}  // namespace

std::span<const StateKey> RecordKeys() { return kKeys; }

}  // namespace kxplay
