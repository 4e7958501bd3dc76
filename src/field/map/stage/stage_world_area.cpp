/*
 * Loads the single backdrop scene of a streamed world and shows it as one piece. CreateObject
 * fixes the world and name that LoadStart builds its paths from, InitWorld makes the piece, and
 * Draw marks it each frame so that PostUpdate can show or hide it.
 */
#include "field/map/stage/stage_world_area.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "field/map/world/kx_fieldmap.hpp"

namespace kx {

std::string StageWorldArea::NameOf(FIELD_AREA world) {
    if (world == FIELD_AREA::BIRD) return "wm04";
    // The number takes at least two digits, so a value of 1 gives "world01".
    return world == FIELD_AREA::SHIP ? "wm03" : fmt::format("world{:02}", static_cast<int>(world));
}

Link<StageWorldArea> StageWorldArea::CreateObject(FIELD_AREA world, engine::Object* parent) {
    const auto area = engine::Object::Create(NameOf(world), parent)->Add<StageWorldArea>();
    area->worldID = world;
    area->m_mapName = NameOf(world);
    return area;
}

void StageWorldArea::LoadStart() {
    Reset();
    m_mapType = StageMapType::World;
    const std::string root = kx_fieldmap::GetFieldRootDir(MAPBG::NONE);
    // L has a scene of its own but borrows the shared data named for B_WORLD.
    const FIELD_AREA dataOwner = worldID == FIELD_AREA::L ? FIELD_AREA::B_WORLD : worldID;
    resourceAccessor = App::assetManager().LoadDataAsync(root + NameOf(dataOwner) + "res.stage3d");
    accessor = App::assetManager().LoadSceneAsync(root + m_mapName + ".stage3d");
    m_state = StageMapLoadState::Loading;
}

void StageWorldArea::LoadUpdate() {
    // The scene is not followed until the shared data has finished; having no request for it
    // counts as finished.
    if (!resourceAccessor || resourceAccessor->isDone()) FollowBundle();
}

void StageWorldArea::Reset() {
    piece.reset();
    AssetAccessor::Dispose(resourceAccessor);
    ReleaseBundle();
    m_state = StageMapLoadState::None;
}

void StageWorldArea::managerDelete() {
    Reset();
    m_state = StageMapLoadState::Destroy;
    object().Destroy();
}

void StageWorldArea::InitWorld(Vec3 /*position*/) {
    if (!piece) piece.emplace(object());
}

void StageWorldArea::Draw(std::span<const Ref<CMapParts>> /*parts*/) {
    if (!piece) return;
    piece->SetLightColor();
    piece->Draw();
}

void StageWorldArea::PostUpdate() {
    if (piece) piece->DrawUpdate();
}

}  // namespace kx
