#pragma once

/// The animals placed on the world field.
namespace kx::place_animal {

/// The bit flag of the animal's item, or -1.
int GetFieldNPCGetBitNo(int unique_id);
float GetFieldNPCWidth(int unique_id);
int GetPlacedNPCMoveType(int unique_id);
int GetFieldNPCAnimalType(int unique_id);
/// The item that the animal gives, or 0.
int GetFieldNPCGetItem(int unique_id);
/// 5 where the placement gives none.
float GetFieldNPCMoveSpeed(int unique_id);

}  // namespace kx::place_animal
