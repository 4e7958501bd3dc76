#pragma once

#include "menu/field/field_menu_cursor_record_tables.hpp"

namespace kx {

/// Keeps the cursor positions of the field menu's lists while it is open: its tables are made at each opening and
/// dropped at each close, so every opening starts with records that are not set.
class FieldMenuCursorRecordBuffer : public FieldMenuCursorStore<FieldMenuCursorRecordBuffer> {
public:
    /// Keys of `GetCursorRecordData`.
    enum CursorData {
        ActionCmd = 0,
        ToolP1 = 1,
        ToolP2 = 2,
        ToolP3 = 3,
        ToolP4 = 4,
        MagicP1 = 5,
        MagicP2 = 6,
        MagicP3 = 7,
        MagicP4 = 8,
        MagicRecallSpell = 9,
        ChangeTacticsP1 = 10,
        ChangeTacticsP2 = 11,
        ChangeTacticsP3 = 12,
        ChangeTacticsP4 = 13,
        ChangeTacticsALL = 14,
        SkillDivideUpP1 = 15,
        SkillDivideUpP2 = 16,
        SkillDivideUpP3 = 17,
        SkillDivideUpP4 = 18,
        EquipmentTopP1 = 19,
        EquipmentTopP2 = 20,
        EquipmentTopP3 = 21,
        EquipmentTopP4 = 22,
        // Five a member, in the order weapon, dress, shield, hat, accessory.
        EquipmentP1WEAPON = 23,
        EquipmentP1DRESS = 24,
        EquipmentP1SHIELD = 25,
        EquipmentP1HAT = 26,
        EquipmentP1ACCES = 27,
        EquipmentP2WEAPON = 28,
        EquipmentP2DRESS = 29,
        EquipmentP2SHIELD = 30,
        EquipmentP2HAT = 31,
        EquipmentP2ACCES = 32,
        EquipmentP3WEAPON = 33,
        EquipmentP3DRESS = 34,
        EquipmentP3SHIELD = 35,
        EquipmentP3HAT = 36,
        EquipmentP3ACCES = 37,
        EquipmentP4WEAPON = 38,
        EquipmentP4DRESS = 39,
        EquipmentP4SHIELD = 40,
        EquipmentP4HAT = 41,
        EquipmentP4ACCES = 42,
        EquipActionCmd = 43,
        RecordOfBattleHabitat = 44,
        RecordOfBattleLineage = 45,
        CursorDataNUM = 46,
    };
    enum TabedCursorData { TabedCursorDataNUM = 0 };
    enum ToolPartyBagTabedCursorData { FreeAlchemyBag = 0, ToolPartyBagTabedCursorDataNUM = 1 };
    enum RecipeNoteCursorData {
        AlchemyRecipeCreateAll = 0,
        AlchemyRecipeCreateUnfinished = 1,
        AlchemyRecipeCreateWeapon = 2,
        AlchemyRecipeCreateArmor = 3,
        AlchemyRecipeCreateShield = 4,
        AlchemyRecipeCreateHelm = 5,
        AlchemyRecipeCreateAccessory = 6,
        AlchemyRecipeCreateItem = 7,
        AlchemyFreeCreate = 8,
        AlchemyRecipeCreateNum = 9,
        AlchemyRecipeNoteAll = 9,
        AlchemyRecipeNoteUnfinished = 10,
        AlchemyRecipeNoteWeapon = 11,
        AlchemyRecipeNoteArmor = 12,
        AlchemyRecipeNoteShield = 13,
        AlchemyRecipeNoteHelm = 14,
        AlchemyRecipeNoteAccessory = 15,
        AlchemyRecipeNoteItem = 16,
        RecipeNoteAllNum = 17,
    };
    enum RecordOfBattleItemListCursorData {
        ItemListAll = 0,
        ItemListUnfinished = 1,
        ItemListWeapon = 2,
        ItemListArmor = 3,
        ItemListShield = 4,
        ItemListHelm = 5,
        ItemListAccessory = 6,
        ItemListItem = 7,
        ItemListAllNum = 8,
    };
    /// Lineages from 0 (14 of them), then habitats from 14 (43), then the whole list.
    enum RecordOfBattleMonsterListCursorData {
        MonsterListLineageHead = 0,
        MonsterListHabitatHead = 14,
        MonsterListAllHead = 57,
        MonsterListAll = 57,
        MonsterListAllNum = 58,
    };
    /// The item list's table has more entries than keys.
    static constexpr int RecordOfBattleItemListEntries = 17;

    /// Makes every table with fresh records.
    void CreateBuffer();
    /// Resets every record and drops the tables.
    void DestroyBuffer();

    // Null for a key outside the table, or while the tables do not exist.
    Ref<RecipeNoteCursorRecordData> GetRecipeNoteCursorRecordData(int key) const;
    Ref<RecordOfBattleItemListCursorRecordData> GetRecordOfBattleItemListCursorRecordData(int key) const;
    Ref<RecordOfBattleMonsterListCursorRecordData> GetRecordOfBattleMonsterListCursorRecordData(int key) const;

private:
    std::vector<Ref<RecipeNoteCursorRecordData>> recipeNoteCursorRecordDataBuffer;
    std::vector<Ref<RecordOfBattleItemListCursorRecordData>> recordOfBattleItemListCursorRecordDataBuffer;
    std::vector<Ref<RecordOfBattleMonsterListCursorRecordData>> recordOfBattleMonsterListCursorRecordDataBuffer;
};

}  // namespace kx
