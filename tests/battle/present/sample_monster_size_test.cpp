#include <gmock/gmock.h>

#include <fmt/format.h>

#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_id.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/render/renderer.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

constexpr float kEngineToGame = 20.0f;
constexpr int kMonsterSlot = 128;

/// Each monster of the sample as the battle draws it, against its record. The battle takes the record's sizes in half
/// units (it doubles them), and the cursor over a monster stands at the top that its height and flying height give:
/// that top reaches the drawn model's, and is not far above it.
class SampleMonsterSizes : public testing::Test, public test::MapScene {
protected:
    FileBytePtr Read(std::string_view path) {
        const FileBytePtr pack = file::LoadFile2(path);
        while (file::ReadBGSync()) game.Step();
        return pack;
    }

    /// The drawn box of a model, in game units, from its feet.
    engine::Bounds Drawn(const std::string& file) {
        const Ref<CCharacter2> monster = MakeRef<CCharacter2>();
        monster->Initialize(1);
        mgCStack stack;
        stack.SetBuffer(4000);
        kx_mainchara::EasyLoadChrFile(*monster, Read("chara/" + file), stack, false);
        scene.AssignChara(kMonsterSlot, monster);
        game.Step(10);
        std::optional<engine::Bounds> box;
        for (const auto& renderer :
             monster->stageCharacter->object().GetAllInTree<engine::Renderer>(engine::Search::InactiveToo)) {
            const engine::Bounds part = renderer->bounds();
            box = box ? engine::Bounds::FromMinMax(glm::min(box->min(), part.min()), glm::max(box->max(), part.max()))
                      : part;
        }
        scene.AssignChara(kMonsterSlot, nullptr);
        if (!box) return {};
        return {box->center * kEngineToGame, box->size * kEngineToGame};
    }
};

TEST_F(SampleMonsterSizes, TheirRecordsReachTheTopsOfTheirModels) {
    kx_battle_data::LoadEnemyDataFile(BytePtr::New(1 << 17));
    const CMonsterID& records = kx_battle_data::btlMonsterID();
    ASSERT_GT(records.GetDataNum(), 0);
    for (int index = 0; index < records.GetDataNum(); ++index) {
        const MONSTER_DATA* record = records.GetArrayData(index);
        ASSERT_TRUE(record);
        if (record->unique_id == 0) continue;  // an empty record that only keeps the bestiary's count of units
        const engine::Bounds drawn = Drawn(record->szCHRFileName);
        const float top = drawn.max().y;
        const float cursorTop = 2.0f * static_cast<float>(record->height + record->fly_height);
        SCOPED_TRACE(
            fmt::format("unit {}: drawn {:.1f} high, {:.1f} by its record", record->unique_id, top, cursorTop));
        EXPECT_GT(top, 0.0f);
        EXPECT_GE(cursorTop, top * 0.9f);
        EXPECT_LE(cursorTop, top * 1.3f);
    }
}

}  // namespace
}  // namespace kx
