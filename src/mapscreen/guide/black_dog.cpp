// The black dog's route over the world field, and the dark body that stands in its place.
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/core/numbers.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/map/world/block_grid.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "mapscreen/guide/guidmap_state.hpp"
#include "save/kx_save_data.hpp"

namespace kx::guidmap {
namespace {

// The leg number is the step index divided by this, and it picks a row of kRoute, so kRouteSteps
// has to stay a whole multiple of it and the route needs a row for each leg.
constexpr int kLegSteps = 300;
constexpr int kRouteSteps = 2400;  // eight legs
constexpr float kDogHeight = 4400.0f;
/// Where the dark body stands: 0 on the dog's route, 1 to 3 at a place.
constexpr int kDarkBodyPlaceFlag = 28;
/// A villager who, when present, is the black dog.
constexpr int kDogVillager = 1501;

// The route's corners, field x and z. Rows 8 to 10 are never reached.
constexpr std::array<std::array<float, 2>, 11> kRoute{{{0.0f, -12000.0f},
                                                       {-16000.0f, -12000.0f},
                                                       {-16000.0f, 20000.0f},
                                                       {0.0f, 16000.0f},
                                                       {16000.0f, -12000.0f},
                                                       {32000.0f, -12000.0f},
                                                       {32000.0f, 40000.0f},
                                                       {16000.0f, 40000.0f},
                                                       {0.0f, 0.0f},
                                                       {0.0f, 0.0f},
                                                       {0.0f, 0.0f}}};

constexpr std::array<const char*, 3> kDarkBodyPlaces{"s16", "x01", "x05"};

}  // namespace

// Index 0 begins leg 0, which leaves from row 7, so the dog starts at x 16000, z 40000.
void InitBlackDog() { state().BlackDogIndex = 0; }

void StepBlackDog() {
    int& index = state().BlackDogIndex;
    // Step 2399 is followed by 0. Leg 7 ends at row 7 and leg 0 leaves from there, so the loop
    // closes without a jump.
    if (++index > kRouteSteps - 1) index = 0;
}

int GetBlackDogIndex() { return state().BlackDogIndex; }

int GetBlackDogPos(Vec3& pos) {
    const int i = std::clamp(state().BlackDogIndex, 0, kRouteSteps - 1);
    const int leg = i / kLegSteps;
    const auto& from = kRoute[leg == 0 ? 7 : leg - 1];
    const auto& to = kRoute[leg];
    // The fraction of the leg already walked. Index 450 is leg 1 with t = 0.5, halfway from row 0
    // to row 1, which gives x -8000, z -12000.
    const float t = static_cast<float>(i % kLegSteps) / static_cast<float>(kLegSteps);
    pos = Vec3(t * (to[0] - from[0]) + from[0], kDogHeight, t * (to[1] - from[1]) + from[1]);
    return leg;
}

void SetBlackDogPos() {
    State& s = state();
    if (s.KXMapMode != KXMAP_FIELD && s.KXMapMode != KXMAP_FIELD_TAKA) return;
    // With the dark body at a fixed place the dog's position is not used, so the stored one stays
    // as it was.
    if (kx_main::SaveData().GetShortFlag(kDarkBodyPlaceFlag) != 0) return;
    Vec3 world;
    GetBlackDogPos(world);
    kxCScene& scene = mloop::GetMainScene();
    const int id = scene.GetVillagerMan().GetSceneCharaID(kDogVillager);
    // A villager in the scene takes precedence over the route; his position then goes through the
    // same conversion.
    if (const Ref<CCharacter2> dog = id >= 0 ? scene.GetCharacter(id) : nullptr) world = dog->GetPosition();
    Vec3 field = world;  // the conversion moves x and z only
    kx_fieldmap::convert_pos_world2field(field, world);
    if (!s.pGuidMapInfo) s.pGuidMapInfo.emplace();
    s.pGuidMapInfo->black_dog_p = field;
}

bool IsBlackDogPosChange() {
    // The position is refreshed first, then compared exactly with the one seen by the previous
    // call. Asking uses the change up: a second call without movement returns false.
    SetBlackDogPos();
    State& s = state();
    const Vec3 now = s.pGuidMapInfo ? s.pGuidMapInfo->black_dog_p : Vec3(0.0f);
    const bool changed = now != s.mBlackDogOldPos;
    s.mBlackDogOldPos = now;
    return changed;
}

// Leaves px untouched for an unknown place number, a missing place record or another type, so the
// caller has to give it a starting value. Type 0 gives the position on the whole map, type 1 on
// the big map.
void check_ankoku_taijyu_position(std::array<std::int32_t, 2>& px, int pos_id, int type) {
    float fx = 0.0f, fz = 0.0f;
    if (pos_id == 0) {
        const GUIDMAP_INFO* info = GetGuidMapInfo();
        const Vec3 dog = info ? info->black_dog_p : Vec3(0.0f);
        fx = dog.x;
        fz = dog.z;
    } else if (pos_id >= 1 && pos_id <= 3) {
        const WORLDPOS_INFO* place = GetWORLDPOS_INFO(std::string_view(kDarkBodyPlaces[pos_id - 1]));
        if (!place) return;
        fx = place->pos[0];
        fz = place->pos[1];
    } else {
        return;
    }
    if (type == 0) {
        px = {engine::ToInt(CONV_FLDtoGUIDMAP_X(fx)), engine::ToInt(CONV_FLDtoGUIDMAP_Y(fz))};
    } else if (type == 1) {
        convert_guid_pos(Vec3(fx, 0.0f, fz), px, 1);
    }
}

// Returns the place number, or -1 with both positions zeroed while the dark body is not shown.
// Only x and y are written. For place 0 the result is as recent as the last SetBlackDogPos, since
// the stored position is read and not refreshed here.
int GetAnkokuTaijyuPos(Vec3& pos_all, Vec3& pos_big) {
    if (!IsAnkokuTaijyu()) {
        pos_all.x = pos_all.y = 0.0f;
        pos_big.x = pos_big.y = 0.0f;
        return -1;
    }
    const int place = kx_main::SaveData().GetShortFlag(kDarkBodyPlaceFlag);
    std::array<std::int32_t, 2> all{}, big{};
    // Other place numbers stand at the origin.
    if (place >= 0 && place <= 3) {
        check_ankoku_taijyu_position(all, place, 0);
        check_ankoku_taijyu_position(big, place, 1);
    }
    pos_all.x = static_cast<float>(all[0]);
    pos_all.y = static_cast<float>(all[1]);
    pos_big.x = static_cast<float>(big[0]);
    pos_big.y = static_cast<float>(big[1]);
    return place;
}

}  // namespace kx::guidmap
