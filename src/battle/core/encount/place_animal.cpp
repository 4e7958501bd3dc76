/*
 * Answers questions about placed field animals, such as speed, item, type and width, from the
 * field's NPC records. Every lookup checks first that the field data is there and otherwise gives
 * a fixed default.
 */
#include "battle/core/place_animal.hpp"

#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/world/memory_map.hpp"

namespace kx::place_animal {
namespace {

constexpr int kFirstAnimalFlag = 3100;
/// By kind, 0 to 6.
constexpr std::array<float, 7> kWidths{0.0f, 12.0f, 20.0f, 10.0f, 7.4f, 7.4f, 20.0f};

bool Tables() { return kx_fieldmap::IsFieldLoadBG() && field_sub::IsFieldNPCInfo(); }

/// The record of an animal that gives an item; null otherwise.
const FIELD_NPC_BASEINFO* Animal(int unique_id) {
    const FIELD_NPC_BASEINFO* npc = Tables() ? field_sub::GetNpcFieldInfo(unique_id) : nullptr;
    return npc && npc->place_type != 0 ? npc : nullptr;
}

}  // namespace

float GetFieldNPCMoveSpeed(int unique_id) {
    if (!Tables()) return 0.0f;
    const FIELD_NPC_BASEINFO* npc = field_sub::GetNpcFieldInfo(unique_id);
    // A move_speed of 0 gives 3, 50 gives 4 and 100 gives 5. An unknown ID also gives 5.
    return npc ? (static_cast<float>(npc->move_speed) / 100.0f - 0.5f) * 2.0f + 4.0f : 5.0f;
}

// Animal 3105 has bit 5; -1 means there is no such animal.
int GetFieldNPCGetBitNo(int unique_id) { return Animal(unique_id) ? unique_id - kFirstAnimalFlag : -1; }

int GetFieldNPCGetItem(int unique_id) {
    const FIELD_NPC_BASEINFO* npc = Animal(unique_id);
    return npc ? npc->item_no : 0;
}

int GetFieldNPCAnimalType(int unique_id) {
    const FIELD_NPC_BASEINFO* npc = Animal(unique_id);
    if (!npc) return 0;
    for (const ANIMAL_INFO& animal : animal_no) {
        if (animal.model_no == npc->model_type) return animal.type;
    }
    return 0;
}

float GetFieldNPCWidth(int unique_id) {
    if (!Tables()) return 0.0f;
    // The type is used as an index unchecked, so types in animal_no must stay within 0 to 6. Type
    // 0, also given for unknown animals, has no width.
    return kWidths[static_cast<size_t>(GetFieldNPCAnimalType(unique_id))];
}

int GetPlacedNPCMoveType(int unique_id) {
    const FIELD_NPC_BASEINFO* npc = Tables() ? field_sub::GetNpcFieldInfo(unique_id) : nullptr;
    return npc ? npc->move_type : 0;
}

}  // namespace kx::place_animal
