/*
 * Sets treasure chests on the blocks of the field, open or shut as the save has them.
 * FieldTreasureLoad reads where they stand and FieldTreasureBaseChara loads one model; until both
 * have succeeded, BuildTreasure does nothing. It then gives a block a copy of the model for each
 * of its chests, with an event point for opening it. A chest whose ground is not solid yet is
 * tried again frame by frame. Drawing and lookup by name go through the blocks whose maps are
 * active.
 */
#include "field/map/world/field_treasure.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/component/small_components.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/map/map.hpp"
#include "field/map/world/block_data.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "port/script_interpreter.hpp"
#include "script/script_func.hpp"

namespace kx {
namespace {

using Chest = FLD_BLOCK_DATA::BUILD_TREASURE_B;

constexpr std::string_view kModelPack = "map/place/tr_box.chr", kModelBundle = "map/place/tr_box.stage3d";
constexpr int kOpenEvent = 800;
// Minus 70 degrees about the x axis.
constexpr Vec3 kOpenLid{-1.2217305f, 0.0f, 0.0f};
constexpr float kGroundProbeHeight = 2600.0f;
constexpr float kReach = 30.0f;
// The chest's body and its shut lid, across, up and deep as it faces: one who walks into it stops at its sides, as at
// a villager's, open or shut, rather than walk on through it.
constexpr Vec3 kBody{24.0f, 17.0f, 16.0f};

// Two areas lie on the same blocks, and each has its own chests.
constexpr std::string_view RevuvadTreBoxA[] = {"f01-85", "f01-86", "f01-87", "f01-88", "f01-89"};
constexpr std::string_view RevuvadTreBoxB[] = {"f01-90", "f01-91", "f01-92", "f01-93"};

struct State {
    std::vector<FIELD_TREASUREBOX> pFieldTreasureList;
    Ref<CCharacter2> pFieldTreasureChara;
    CVersionInfo version;
};
State& state() { return engine::Immortal<State>(); }

bool BelongsToArea(std::string_view id, FIELD_AREA area) {
    const auto begins = [&](std::string_view prefix) { return id.starts_with(prefix); };
    // Under ZOZERIIA_OMOTE an id that starts with f01-85 belongs and one with f01-90 does not;
    // under ZOZERIIA_URA it is the reverse, and in other areas both belong.
    if (area == FIELD_AREA::ZOZERIIA_OMOTE) return std::ranges::any_of(RevuvadTreBoxA, begins);
    return area != FIELD_AREA::ZOZERIIA_URA || std::ranges::any_of(RevuvadTreBoxB, begins);
}

/// Tries each frame to put a chest on the ground, which may not be solid yet when its block is built.
struct TreasureConfigurer : Repeater::RepeatInterface {
    Link<CCharacter2> chest;
    Link<CFuncPoint> point;
    // A copy, since FieldTreasureInit may empty the list while this still waits.
    FIELD_TREASUREBOX box;
    Link<kxCScene> scene;

    void Repeat(Repeater& repeater) override {
        // Ends once the chest is placed or no longer exists.
        if (!chest || FLD_BLOCK_DATA::ConfigureTreasure(*chest, point, box, scene)) repeater.Destroy();
    }
};

void PlaceLater(kxCScene& scene, const Ref<CCharacter2>& chest, const Ref<CFuncPoint>& point,
                const FIELD_TREASUREBOX& box) {
    // The repeater sits on the stage character's object; without one there is nothing to retry
    // from, and the chest stays where it was made.
    if (!chest->stageCharacter) return Debug::LogError("repeater is null");
    const auto configurer = MakeRef<TreasureConfigurer>();
    configurer->chest = chest;
    configurer->point = point;
    configurer->box = box;
    configurer->scene = &scene;
    chest->stageCharacter->object().Add<Repeater>()->repeatObject = configurer;
}

// Returns whether it has been opened.
bool ApplySavedState(Chest& chest, const std::string& id) {
    const Link<CTreasure> treasure = ScriptFunc::GetTreasureManager().GetTreasure(id);
    // A chest without a record counts as shut, and m_tresure_flag keeps its initial value.
    if (!treasure) return false;
    chest.m_tresure_flag = treasure->save_flag;
    if (!kx_main::SaveData().Scenario.GetTreasureFlag(treasure->save_flag)) return false;
    if (const Ref<mgCFrame> lid = chest.pChr->GetFrame("futa")) lid->SetRotation(kOpenLid);
    return true;
}

std::vector<Chest> ChestsInView(kxCScene& scene) {
    std::vector<Chest> chests;
    for (const Ref<FLD_BLOCK_DATA>& block : field_sub::BlockSlots()) {
        if (!scene.IsActive(SCNID::MAP, block->map_id)) continue;
        // The copies share pChr with the block's entries, so drawing them steps the real models.
        std::ranges::copy(block->p_list_treasure, std::back_inserter(chests));
    }
    return chests;
}

}  // namespace

void FLD_BLOCK_DATA::BuildTreasure(kxCScene& scene, CMap& map) {
    if (!field_sub::IsFieldTrasureEnable() || kx_fieldmap::IsMapBGMode() != MAPBG::FIELD) return;
    for (const FIELD_TREASUREBOX& box : field_sub::GetFieldTreasureList()) {
        const std::string& id = box.m_kanri_str;
        if (box.area_cord != field_cord || !BelongsToArea(id, kx_fieldmap::GetFieldActiveWorldID())) continue;
        Chest& chest = p_list_treasure.emplace_back(MakeRef<CCharacter2>());
        chest.pChr->InitChara(1);
        // Copied onto the block's own stack, so the model must not outlive the block.
        state().pFieldTreasureChara->Copy(*chest.pChr, &stack);
        const bool opened = ApplySavedState(chest, id);

        const Ref<CFuncPoint> point = map.FuncPointMngr.AddFromReserve(FP_TYPE::EVENT);
        // kanri_str, by which pFieldTreasureObj finds the chest, is set along with the point. An
        // opened chest keeps its point, but switched off.
        if (point) {
            point->on_flg = !opened;
            point->name = chest.kanri_str = id;
            point->data = CFuncEventData{.type = EventTypeFlag::EV_TYPE_ACTION, .union_data = kOpenEvent, .str = id};
        }
        if (!ConfigureTreasure(*chest.pChr, point.get(), box, &scene)) PlaceLater(scene, chest.pChr, point, box);
    }
}

bool FLD_BLOCK_DATA::ConfigureTreasure(CCharacter2& chest, CFuncPoint* point, const FIELD_TREASUREBOX& box,
                                       const kxCScene* scene) {
    Vec3 position = box.m_pos;
    // The listed height is 0 and the probe supplies the real one, so nothing is changed until it
    // succeeds; after a false result the call can simply be repeated.
    if (!kx_move::CheckPositionY(scene, position, nullptr, kGroundProbeHeight)) return false;
    chest.SetPosition(position);
    chest.SetRotation(0.0f, box.m_rot, 0.0f);
    if (StageCharacter* model = chest.stageCharacter.get()) {
        // The centre lies at half the height, 8.5, so the box spans 0 to 17 above the ground.
        model->SetCollision(0.0f, kBody.y * 0.5f, 0.0f, kBody.x, kBody.y, kBody.z);
        model->EnableCollision(true);
    }
    if (point) {
        point->SetPosition(position);
        point->SetRotation(chest.GetRotation());
        point->SetScale(Vec3(kReach));
    }
    return true;
}

namespace field_sub {

void FieldTreasureInit() {
    if (state().pFieldTreasureChara) state().pFieldTreasureChara->DeleteChara();
    state() = {};
}

void FieldTreasureLoad(const FileBytePtr& pack) {
    using namespace strinput;
    FileBytePtr text = file::GetPackFile(pack, FIELD_TREASURE_FILENAME);
    // The pack may lack the list; the loose file is then read in its place.
    if (!text) text = file::LoadFile2(FIELD_TREASURE_FILE);
    if (!text) return Debug::LogWarning("bin_ext/fld_tre0.cfg not Found!!!");
    const auto chest = [](SPI_STACK stack, int argc) {
        // Arguments in order: id, x, one that is not read, z and rotation. The height is 0 until
        // ConfigureTreasure finds the ground, and the block follows from the position. Entries
        // with fewer than five arguments are skipped.
        if (argc < 5) return;
        const Vec3 position(spiGetStackFloat(stack + 1), 0.0f, spiGetStackFloat(stack + 3));
        state().pFieldTreasureList.push_back({position, spiGetStackString(stack), spiGetStackFloat(stack + 4),
                                              kx_fieldmap::GetFieldMapBlockCord(position)});
    };
    const auto revision = [](SPI_STACK stack, int argc) {
        state().version.SetVersion(spiGetStackString(stack));
        if (argc > 1) state().version.SetCreateTime(spiGetStackString(stack + 1));
    };
    CScriptInterpreter::Analysis(text, {{"TRE", chest}, {"REVISION", revision}});
}

engine::Routine FieldTreasureBaseChara(Link<mgCStack> stack) {
    // Without the model pack no base model is set, and IsFieldTrasureEnable stays false.
    if (file::GetFileSize(kModelPack) == 0) co_return;
    Ref<AssetAccessor> bundle = App::assetManager().LoadDataAsync(kModelBundle);
    while (bundle && !bundle->isDone()) co_yield engine::nextFrame;
    if (bundle && bundle->isLoaded()) {
        const auto model = MakeRef<CCharacter2>();
        model->InitChara(1);
        kx_mainchara::EasyLoadChrFile(*model, file::LoadFile2(kModelPack), *stack, false);
        // Stored once it is complete, because IsFieldTrasureEnable takes its presence as the sign
        // that it can be copied.
        state().pFieldTreasureChara = model;
    }
    AssetAccessor::Dispose(bundle);
}

const std::vector<FIELD_TREASUREBOX>& GetFieldTreasureList() { return state().pFieldTreasureList; }
const CVersionInfo& FieldTresureVersion() { return state().version; }
bool IsFieldTrasureEnable() { return !state().pFieldTreasureList.empty() && state().pFieldTreasureChara; }

void FieldTreasureDraw(kxCScene& scene) {
    for (const Chest& chest : ChestsInView(scene)) {
        chest.pChr->DrawStep(1.0f);
        chest.pChr->DrawDirect();
    }
}

Ref<CCharacter2> pFieldTreasureObj(kxCScene& scene, std::string_view name) {
    for (const Chest& chest : ChestsInView(scene)) {
        if (chest.kanri_str == name) return chest.pChr;
    }
    return nullptr;
}

}  // namespace field_sub
}  // namespace kx
