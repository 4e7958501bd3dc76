/*
 * Loads and steps the villagers' scripts, passes villager queries on to the scene's manager, and
 * finds whom the player can talk to. CheckNPCTalkID2 does the search: it gathers candidates by
 * height, distance and what stands between, then picks the nearest. Its lists live in the shared
 * state and are rebuilt on each call. The ray tests read the attributes of the map's collision,
 * where a counter can allow a talk that a wall would stop.
 */
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "field/object/collision/move.hpp"
#include "port/file.hpp"
#include "port/mg_calc.hpp"

// The villagers' scripts, and the search for whom the player can talk to.
namespace kx::npcload {

// Facing values closer than this count as equal when candidates are compared.
constexpr float kFacingTie = 0.3f;

namespace {

using Villager = CVillage_load_stateinfo;
using enum COLATR_CHARA_ATARI;

constexpr float kDefaultTalkDistance = 25.0f;
constexpr float kDefaultWidth = 10.0f;
constexpr float kCrowdRadius = 40.0f;
constexpr int kCrowd = 3;
constexpr float kRidingReach = 60.0f, kRidingLimit = 80.0f;
constexpr float kHeightBand = 0.4f;  // of the vertical reach, above and below
constexpr float kTouchingGap = 0.1f;
constexpr float kCounterRayHeight = 5.0f;
constexpr float kNoHeadHeight = 30.0f;
constexpr float kNoChoice = 50'000.0f;
constexpr int kFirstSearched = 0, kLastSearched = 127;
// Ids 4 to 63 are passed over, so the search covers 0 to 3 and 64 to 127.
constexpr int kFirstSkipped = 4, kLastSkipped = 63;

// A width of exactly 0 counts as unset and becomes 10, which keeps the gap between two characters
// meaningful.
float WidthOf(const CCharacter2& chara) { return chara.GetWidth() == 0.0f ? kDefaultWidth : chara.GetWidth(); }

// A hit without attribute data counts as NONE, so it neither blocks nor allows a talk.
COLATR_CHARA_ATARI AtariOf(const RaycastHit& hit) {
    const CollisionAttrData* data = CollisionAttr::FindData(hit);
    return data ? data->atari : NONE;
}

// Uses entry object 0 if the character has it, otherwise a point 30 above its position.
Vec3 HeadOf(const CCharacter2& chara) {
    Vec3 p;
    if (!chara.GetEntryObjectPos(0, p)) p = chara.GetPosition() + Vec3(0.0f, kNoHeadHeight, 0.0f);
    return p;
}

// Null while no village scene is set; the queries below then give their fallback, and the setters
// do nothing.
CVillagerManager* Manager() {
    kxCScene* scene = VillageScene();
    return scene ? &scene->GetVillagerMan() : nullptr;
}

}  // namespace

// Only the first three letters count, so maps that share them share one pack, while a disposition
// belongs to a full map name. A map "abc01" gives "event/villager/script/abc.pac".
std::string VillagerScriptPath(std::string_view map_name) {
    return fmt::format("event/villager/script/{}.pac", map_name.substr(0, 3));
}

std::string DispositionPath(std::string_view map_name) {
    return fmt::format("event/villager/disposition/{}.cfg", map_name);
}

// The search stops at m_NpcMax candidates, so its lists fit into the room reserved here.
void Init() {
    state().enableNpc.reserve(m_NpcMax);
    state().searchList.reserve(m_NpcMax);
    state().counterList.reserve(m_NpcMax);
}

// Reads one pack and offers it to each villager, who is told its unique id. The records must
// therefore exist beforehand; those with a negative id are free and are skipped.
void LoadVillagerScript(kxCScene& scene, int map_no, mgCStack& stack) {
    const std::optional<std::string> name = kx_mapinfo::GetMapName(map_no);
    if (!name) return;
    const FileBytePtr pack = file::LoadFile2(VillagerScriptPath(*name));
    if (!pack) return;
    for (const Ref<Villager>& villager : scene.GetVillagerMan().Villagers()) {
        if (villager->vls_unique_id >= 0) villager->SetupScriptPack(stack, pack, villager->vls_unique_id);
    }
}

void StepVillagerScript(kxCScene& scene) {
    if (NpcLoadInfo().exeflag && !NpcLoadInfo().script_pause) scene.StepVillagerScript();
}

void SetVillagerAction(int unique_id, int action) {
    if (CVillagerManager* manager = Manager()) manager->SetVillagerAction(unique_id, action);
}

void SetVillagerTalkCnt(int unique_id, int count) {
    if (CVillagerManager* manager = Manager()) manager->SetVillagerTalkCnt(unique_id, count);
}

int GetVillagerTalkCnt(int unique_id) {
    const CVillagerManager* manager = Manager();
    return manager ? manager->GetVillagerTalkCnt(unique_id) : 0;
}

int GetVillagerMessageSe(int unique_id) {
    const CVillagerManager* manager = Manager();
    return manager ? manager->GetVillagerMessageSe(unique_id) : -1;
}

int GetVillagerProgNo(int unique_id) {
    const CVillagerManager* manager = Manager();
    return manager ? manager->GetVillagerProgNo(unique_id) : -1;
}

int GetSceneCharacterNo(int unique_id) {
    const CVillagerManager* manager = Manager();
    return manager ? manager->GetSceneCharaID(unique_id) : -1;
}

int GetVillagerUniqueID(int chara_id) {
    const CVillagerManager* manager = Manager();
    return manager ? manager->ConvertCharaIDtoUniqueID(chara_id) : -1;
}

int CheckNPCTalkID2(kxCScene& scene, float chk_inner) {
    int counter = 0;
    return CheckNPCTalkID2(scene, chk_inner, counter, kDefaultTalkDistance);
}

// Returns the chosen character's id, or -1 for nobody, and sets counter to 1 if the talk goes over
// a counter. The lists are emptied before the first return, so a failed call leaves no old
// candidates behind.
int CheckNPCTalkID2(kxCScene& scene, float chk_inner, int& counter, float talk_distance) {
    counter = 0;
    State& loader = state();
    loader.searchList.clear();
    loader.counterList.clear();
    loader.enableNpc.clear();
    const Ref<CCharacter2> player = scene.GetControlChara();
    if (!player || !scene.GetWorkMemory()) return -1;

    TALK_CHECK_INFO info;
    info.scene = &scene;
    info.mc = player;
    info.mc_pos = player->GetPosition();
    const float yaw = player->GetRotation().y;
    // The facing as a flat unit vector: a yaw of 0 gives (0, 0, 1).
    info.mc_rotv = Vec3(std::sin(yaw), 0.0f, std::cos(yaw));
    info.chk_inner = chk_inner;
    const float width = WidthOf(*player);
    const Vec3 p = info.mc_pos;
    const int self = scene.GetControlCharaID();

    int crowd = 0;
    for (int id = vill_manager::VILLAGE_TOP_ID; id <= kLastSearched; ++id) {
        if (id == self || !scene.IsActive(SCNID::CHARA, id)) continue;
        // Counts active characters within 40 on the ground plane, including those who cannot be
        // talked to.
        const Ref<CCharacter2> other = scene.GetCharacter(id);
        if (other && mg_calc::mgDistVectorXZ(other->GetPosition(), p) < kCrowdRadius) ++crowd;
    }
    const bool riding = ride_obj::IsRideMode();
    // Three or more characters nearby stretch the reach by a fifth: the default 25 becomes 30,
    // with a limit of 50. Riding replaces both with 60 and 80, whatever talk_distance says.
    const float reach = riding ? kRidingReach : crowd < kCrowd ? talk_distance : talk_distance * 6.0f / 5.0f;
    const float limit = riding ? kRidingLimit : 2.0f * talk_distance;

    for (int id = kFirstSearched; id <= kLastSearched; ++id) {
        if (id >= kFirstSkipped && id <= kLastSkipped) continue;
        if (id == self || !scene.IsActive(SCNID::CHARA, id)) continue;
        if (HasAny(scene.GetStatus(SCNID::CHARA, id), SCN_ST::AVOID_CHARACOL)) continue;
        const Ref<CCharacter2> villager = scene.GetCharacter(id);
        if (!villager || villager->GetNpcTalkEnable() == 0) continue;
        const Vec3 v = villager->GetPosition();
        // The vertical reach is 0.4 of the horizontal one on either side: 10 for a reach of 25, 24
        // when riding.
        if (v.y < p.y - kHeightBand * reach || v.y > p.y + kHeightBand * reach) continue;

        // Measured from edge to edge. Centres 40 apart with widths of 10 each leave a gap of 20,
        // which is within the default reach.
        float gap = glm::distance(p, v) - width - WidthOf(*villager);
        // The remembered talk partner is forgotten by talk_distance, not by the stretched reach.
        // In a crowd, a villager at a gap of 28 loses that mark but can still become a candidate.
        if (gap > talk_distance && cNaviWin::VillTalkId_jn == id) cNaviWin::VillTalkId_jn = -1;
        if (gap > limit) continue;
        if (gap <= 0.0f) {
            // Overlapping characters count as nearly touching, but one at exactly the player's
            // position has no direction and is left out.
            if (p == v) continue;
            gap = kTouchingGap;
        }
        if (gap >= reach) continue;
        // Tested before the wall, because a counter between the two lets them talk even where the
        // wall test would say no.
        const bool overCounter = CheckTalkCounter(info, *villager);
        if (!overCounter && CheckTalkWall(&info, villager.get())) continue;
        // The facing is not measured here and inner stays 0, so distance alone decides.
        loader.enableNpc.push_back(
            {.npc_id = id, .width = WidthOf(*villager), .dist = gap, .inner = 0.0f, .counter = overCounter ? 1 : 0});
        if (engine::Count(loader.enableNpc) >= m_NpcMax) break;
    }
    if (loader.enableNpc.empty()) return -1;

    // The nearest; never sorted, since the candidates' order is not a strict one.
    const TALK_ENABLE_NPC* chosen = nullptr;
    float best = kNoChoice;
    for (const TALK_ENABLE_NPC& candidate : loader.enableNpc) {
        // Both lists grow together, so the same index in each means the same villager.
        loader.searchList.push_back(candidate.npc_id);
        loader.counterList.push_back(candidate.counter);
        // The comparison is strict, so of two equally near villagers the one with the lower id
        // wins.
        if (candidate.dist < best) best = candidate.dist, chosen = &candidate;
    }
    if (!chosen) return -1;
    counter = chosen->counter;
    return chosen->npc_id;
}

// Casts a ray from the player to the villager, 5 above both positions. The first hit marked either
// way decides; unmarked hits are passed over, and no marked hit means no counter.
bool CheckTalkCounter(const TALK_CHECK_INFO& info, const CCharacter2& villager) {
    const Vec3 raise(0.0f, kCounterRayHeight, 0.0f);
    for (const RaycastHit& hit : move::StageCheckHits(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, info.mc_pos + raise,
                                                      villager.GetPosition() + raise, false, COLATR_CHARA_PASS::NONE)) {
        const COLATR_CHARA_ATARI atari = AtariOf(hit);
        if (atari == NOT_TALKCOUNTER) return false;
        if (atari == TALKCOUNTER) return true;
    }
    return false;
}

// Looks from the villager's head to the player's. One hit marked NOT_TALK or NOT_TALKCOUNTER
// blocks the talk, wherever it comes among the hits. Missing arguments count as no wall.
bool CheckTalkWall(const TALK_CHECK_INFO* info, const CCharacter2* villager) {
    if (!info || !villager || !info->mc) return false;
    for (const RaycastHit& hit : move::StageCheckHits(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, HeadOf(*villager),
                                                      HeadOf(*info->mc), false, COLATR_CHARA_PASS::CTRLCHR)) {
        const COLATR_CHARA_ATARI atari = AtariOf(hit);
        if (atari == NOT_TALK || atari == NOT_TALKCOUNTER) return true;
    }
    return false;
}

// True means that the villager is outside the facing range, or that an argument is missing. The
// value in inner is 1 straight ahead, 0 to the side and -1 behind.
bool CheckDirectionNPC(const TALK_CHECK_INFO* info, const CCharacter2* villager, float& inner) {
    inner = 0.0f;
    if (!info || !villager) return true;
    inner = glm::dot(engine::Normalized(villager->GetPosition() - info->mc_pos), info->mc_rotv);
    return inner < info->chk_inner;
}

}  // namespace kx::npcload

namespace kx {

// Facing comes first, distance settles near ties. With facings of 0.9, 0.7 and 0.5, the neighbours
// tie but the outer two do not, and two equal candidates give 1 both ways. A sort needs a
// consistent order and must not be given this one.
int TALK_ENABLE_NPC::CompareTo(const TALK_ENABLE_NPC& other) const {
    if (std::abs(std::abs(inner) - std::abs(other.inner)) < npcload::kFacingTie) return dist < other.dist ? -1 : 1;
    return std::abs(inner) > std::abs(other.inner) ? -1 : 1;
}

}  // namespace kx
