/*
 * Ties the classes of the battle record screens to the string names handed to the engine's class
 * registration. RegisterRecordClasses is the single entry point; it keeps no state and makes one
 * RegisterClass call per class, with the type as template argument and the name as text.
 */
#include "record/register.hpp"

#include "engine/scene/class.hpp"
#include "record/field_record_of_battle.hpp"
#include "record/record_of_battle_3d_camera.hpp"
#include "record/record_of_battle_habitat_list_window.hpp"
#include "record/record_of_battle_item_list_window.hpp"
#include "record/record_of_battle_monster_detail_window.hpp"
#include "record/record_of_battle_monster_list_window.hpp"
#include "record/record_of_battle_monster_model.hpp"
#include "record/record_of_battle_top_window.hpp"
#include "record/record_of_battle_ui.hpp"

namespace kx {

void RegisterRecordClasses() {
    using engine::RegisterClass;
    // The compiler does not link the string to the type, so renaming a class leaves its registered
    // name as it was. Here each name is spelled exactly like its type; keep both in step when
    // adding an entry.
    RegisterClass<FieldRecordOfBattle>("FieldRecordOfBattle");
    RegisterClass<RecordOfBattleUI>("RecordOfBattleUI");
    RegisterClass<RecordOfBattleWindowBase>("RecordOfBattleWindowBase");
    RegisterClass<RecordOfBattleListWindowBase>("RecordOfBattleListWindowBase");
    RegisterClass<RecordOfBattle3dCamera>("RecordOfBattle3dCamera");
    RegisterClass<RecordOfBattleMonsterModel>("RecordOfBattleMonsterModel");
    RegisterClass<RecordOfBattleTopWindow>("RecordOfBattleTopWindow");
    RegisterClass<RecordOfBattleItemListWindow>("RecordOfBattleItemListWindow");
    RegisterClass<RecordOfBattleHabitatListWindow>("RecordOfBattleHabitatListWindow");
    RegisterClass<RecordOfBattleLineageListWindow>("RecordOfBattleLineageListWindow");
    RegisterClass<RecordOfBattleMonsterDetailWindow>("RecordOfBattleMonsterDetailWindow");
    RegisterClass<RecordOfBattleMonsterListTopWindow>("RecordOfBattleMonsterListTopWindow");
    RegisterClass<RecordOfBattleMonsterListWindow>("RecordOfBattleMonsterListWindow");
}

}  // namespace kx
