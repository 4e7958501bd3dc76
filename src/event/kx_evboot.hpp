#pragma once

#include "port/types.hpp"

namespace engine {
class Texture;
}

namespace kx {

class CMapParts;
class kxCScene;

/// The checks and preparations that come just before a field event starts, and the icon of a found item.
namespace kx_evboot {

/// The found items that are not items: a map, and gold.
inline constexpr int FIND_ITEM_NO_MAP = 1000, FIND_ITEM_NO_GOLD = 1001;
/// The event that takes the place of the soul item's own in one scene of the story.
inline constexpr int kX05TamashiiEvent = 1004;

/// The verdicts that the warp checks leave in the scene's event data.
enum RecallType : int {
    kRecallAllowed = 0,
    kSoulInDarkWorld = 1,
    kFloorForbidsRecall = 2,
    kRecallForbidden = 3,
    kEgressAllowed = 4,
    kEgressForbidden = 5,
};

/// Whether Recall (the menu's end action 5) or the soul item (15) may be used here; any other kind is allowed. Leaves
/// the verdict in the scene's event data, which `clearAfter` then clears.
bool CheckRecallBoot(kxCScene* scene, int kind, int mapNo);
bool CheckRecallBoot(kxCScene* scene, int kind, int mapNo, bool clearAfter, int& verdict);
/// The same verdict for the button panel, which leaves the scene's event data and the ship alone.
bool CheckShortcutRecallBoot(kxCScene* scene, int kind, int mapNo, int& verdict);
/// Whether Egress may be used on the map; false without a scene.
bool CheckEgressBoot(kxCScene* scene, int kind, int mapNo);
bool CheckEgressBoot(kxCScene* scene, int kind, int mapNo, bool clearAfter, int& verdict);
/// In one scene of the story the soul item starts `kX05TamashiiEvent`, which it then writes.
bool CheckX05Tamashii(int& event);
/// Whether the last warp failed so that the menu command ends.
bool RecallFailCommandEnd(kxCScene& scene);
/// The encounter tile that the whistle calls a battle on here, or 0.
int CheckWhitleBoot(kxCScene& scene);

/// Closes the system message and the status display, and pauses what the field loads in the background.
void PreEventFunc(kxCScene& scene);
/// The boot queue's end check: despite its name, true while an event still has control.
bool is_event_end();
/// The first item of the treasure of that part, or -1 when there is none or it has been taken.
int GetTreasureContents(const CMapParts& part);

void StaticInit();
void Release();

/// Starts the icon of a found item, of gold or of a map, in place of one that still shows.
void FindItemEntry(int item, Vec3 position);
/// Once a frame, before FindItemDraw.
void FindItemStep(kxCScene& scene);
void FindItemDraw(kxCScene& scene);
void FindItemRelease();
/// The picture and its rectangle (left, bottom, right, top, in texture coordinates); null while it is not loaded.
Ref<engine::Texture> GetFindItemTexture(int item, Vec4& rect);

}  // namespace kx_evboot
}  // namespace kx
