#pragma once

#include "chara/chara_snd.hpp"
#include "port/mg_light.hpp"

namespace kx {

/// A character of a scene, with lighting of its own.
class CCharacter2 : public CCharaSnd {
public:
    /// New lighting under the light number `no`, at once or blended in.
    void SetIntcLightCol(int no, const DirLights& lset, Color amb, bool bInt);
};

}  // namespace kx
