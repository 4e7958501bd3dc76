#pragma once

#include "app/field_area.hpp"
#include "field/map/i_stage_map.hpp"
#include "field/map/stage/stage_map_piece_base.hpp"

namespace kx {

/// The one scene for the whole of a streamed world, behind its blocks. It is drawn as a single piece.
class StageWorldArea : public iStageMap {
public:
    /// Of its object, its scene and its bundle.
    static std::string NameOf(FIELD_AREA world);
    static Link<StageWorldArea> CreateObject(FIELD_AREA world, engine::Object* parent);

    /// Asks for the scene, and for the data that the area's blocks share, which may be missing.
    void LoadStart() override;
    void LoadUpdate() override;
    void Reset();
    void managerDelete() override;

    /// Nothing is drawn before this.
    void InitWorld(Vec3 position) override;
    void Draw(std::span<const Ref<CMapParts>> parts) override;
    void PostUpdate() override;

    FIELD_AREA worldID = FIELD_AREA::NONE;

private:
    void OnDestroy() override { Reset(); }

    Ref<AssetAccessor> resourceAccessor;
    std::optional<StageWorldMapPiece> piece;
};

}  // namespace kx
