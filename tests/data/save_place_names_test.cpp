// A game saved where a random battle can come names its place by the encounter area it stands in, so every area of the
// encounter tables needs a name in the save names, or the title shows the journey's place as a bare number.
#include <gmock/gmock.h>

#include "battle/core/data/event_battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "save/field_save_info.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

TEST(SavePlaceNames, EveryEncounterAreaOfTheGameHasAName) {
    test::TestEngine test;
    FieldSaveInfo::Load(BytePtr::New(1 << 20));
    const FileBytePtr pack = file::LoadFile2("chara/battle.pac");
    ASSERT_FALSE(pack.isNull());
    int size = 0;
    CEncountMonsters& tables = kx_battle::EncountMonsters();
    tables.Initialize();
    tables.Load(file::GetPackFile(pack, kx_battle_data::BTL_MONSTER_ENCOUNT_FILENAME, size));

    std::vector<std::string> unnamed;
    int areas = 0;
    for (int i = 0; const ENCOUNT_TILE* tile = tables.GetTileInfoIndex(i); ++i) {
        // An event battle's number stands where a tile's would, but no map lays it under the party.
        if (tile->unique_id == 0 || tile->unique_id >= EV_BTL_OOZE) continue;
        ++areas;
        const std::u16string name =
            FieldSaveInfo::GetSaveMapName(FieldSaveInfo::MakeSaveNameID_FromEncountNo(tile->unique_id));
        if (name.starts_with(u"no.")) unnamed.push_back(std::to_string(tile->unique_id));
    }
    tables.Initialize();
    EXPECT_GT(areas, 2);
    EXPECT_THAT(unnamed, testing::IsEmpty());
}

}  // namespace
}  // namespace kx
