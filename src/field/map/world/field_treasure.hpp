#pragma once

#include "port/types.hpp"

namespace kx {

class CCharacter2;
class kxCScene;

namespace field_sub {

/// The model of the world field's chest of that name, if its block is active.
Ref<CCharacter2> pFieldTreasureObj(kxCScene& scene, std::string_view name);

}  // namespace field_sub

}  // namespace kx
