#pragma once

#include "engine/core/ref.hpp"
#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"

namespace kx {

class CMap;
class mgCMemory;

/// The light of a menu screen that shows a model: a map used only for its light sets and time of day. Without a
/// map, nothing happens.
class CMenuLight : public CppClass {
public:
    CMenuLight();
    ~CMenuLight();

    void Initialize();
    /// A fresh map, with its information read from `dat` when that is not the null cursor, at 15 o'clock. The stack is
    /// handed on and not drawn on.
    void Load(mgCMemory* stack, const BytePtr& dat, int dat_size);
    /// In hours.
    void SetTime(float time);
    /// Lights the scene from the map's light set at its time, with the rules for characters.
    void UpdateLight();

    engine::Ref<CMap> pLightMap;
};

}  // namespace kx
