#pragma once

/// The animals placed on the world field.
namespace kx::place_animal {

/// The bit flag of the animal's item, or -1.
int GetFieldNPCGetBitNo(int unique_id);
float GetFieldNPCWidth(int unique_id);
int GetPlacedNPCMoveType(int unique_id);

}  // namespace kx::place_animal
