#pragma once

#include <array>
#include <cstdint>

/// The animals placed on the world field: queries over their records among the field's placements. Each answers
/// its default outside the streamed field, without placements, and for a unique id that is not an animal's.
namespace kx::place_animal {

/// An animal's kind by its model.
struct ANIMAL_INFO {
    uint8_t type = 0;
    uint16_t model_no = 0;
};
inline constexpr std::array<ANIMAL_INFO, 7> animal_no{
    {{1, 54}, {2, 97}, {5, 37}, {3, 239}, {4, 153}, {4, 111}, {6, 152}}};

/// The save bit flag that remembers the animal's item was given (unique id - 3100), or -1.
int GetFieldNPCGetBitNo(int unique_id);
/// The width of its kind, in game units; 0 without placements.
float GetFieldNPCWidth(int unique_id);
int GetPlacedNPCMoveType(int unique_id);
/// Its kind, 0 when its model is no animal's.
int GetFieldNPCAnimalType(int unique_id);
/// The item that the animal gives, or 0.
int GetFieldNPCGetItem(int unique_id);
/// Its walking step: 0 without placements, 5 without its record.
float GetFieldNPCMoveSpeed(int unique_id);

}  // namespace kx::place_animal
