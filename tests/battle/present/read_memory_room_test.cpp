/*
 * Checks that loaders which read a file into the battle's read memory refuse one that is too
 * large, report it by name and leave the memory behind untouched. The fixture gives the battle the
 * front part of a larger patterned block. A table describes each loader by a step that sets the
 * battle up and names the file, and a step that triggers the read. One parameterised test runs
 * them in that order, writing an oversized file under the name in between.
 */
#include <gmock/gmock.h>

#include <functional>

#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/loop/kx_battle_loop.hpp"
#include "battle/playseq/bps_fixture.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/build_monster.hpp"
#include "chara/equip_man.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/file_request.hpp"
#include "save/user_data.hpp"

namespace kx {
namespace {

namespace bm = btl_motion;

// The battle's read memory borrows the front of the scene's read memory, so that a file written past its room lands
// in what follows it.
constexpr int kRoomUnits = 256;
// The stack is sized in units of 16 bytes: 256 units are 4096 bytes, the number that the expected
// error quotes.
constexpr int kRoomBytes = kRoomUnits * 16;
// Four more rooms, 16384 bytes, lie behind the battle's, so an overrun of up to that length still
// lands in memory that the test owns and can inspect.
constexpr int kFollowingBytes = 4 * kRoomBytes;
// Must differ from the 'x' that fills the oversized file, or an overrun would look like untouched
// memory.
constexpr uint8_t kUntouched = 0xA5;

// Combatant is made public because the table's lambdas are not members and call it through a
// reference to the fixture.
class ReadMemoryRoom : public test::PlaySeqTest {
public:
    using PlaySeqTest::Combatant;

protected:
    // The block holds 20480 bytes, but the stack is told of 256 units only, so its limit lies
    // inside the block.
    ReadMemoryRoom() : memory(MakeRef<ByteArray>(kRoomBytes + kFollowingBytes, kUntouched)) {
        bm::EzMosInitAll();
        kx_battle::btlMainInfo().stack_read.SetBuffer(BytePtr(memory), kRoomUnits);
    }

    /// Whether every byte past the battle's room is as it was.
    bool FollowingUntouched() const {
        // The room itself is skipped: a loader may use it, and the tests make no claim about its
        // contents.
        return std::all_of(memory->begin() + kRoomBytes, memory->end(), [](uint8_t b) { return b == kUntouched; });
    }

    Ref<ByteArray> memory;
};

// The two functions are kept apart because the file can be written only once prepare has named it,
// and has to be there before read runs.
struct Loader {
    const char* name;
    // Sets the battle up for the loader and returns the file that it reads.
    std::function<std::string(ReadMemoryRoom&, kxCScene&)> prepare;
    std::function<void(kxCScene&)> read;
    // What the report calls the memory that was too small.
    const char* memory = "the battle's read memory";
};

// Each of these reads a file to the free address of the battle's read memory.
const Loader kLoaders[] = {
    {"SecondWeaponMotions",
     [](ReadMemoryRoom&, kxCScene&) {
         CUserData& party = kx_main::SaveData().UserData;
         party.GetItem(1, test::kFlail, 1);
         party.EquipItem(1, party.CountNumChara(1) - 1);
         // Equipping takes an index into the character's items. The new item is the last one,
         // hence the count less one.
         btl_pcinfo::btlPCInfo()[1].Initialize(1);
         return std::string("chara/c002_ext5_tama.chr");
     },
     [](kxCScene&) { btl_pcinfo::btlPCInfo()[1].LoadBGWeapon(kx_battle::btlMainInfo().stack_read); }},
    {"BaseSkinReload",
     [](ReadMemoryRoom&, kxCScene&) {
         std::string name;
         // The name is asked for under the same dress state that the reload starts from, so that
         // the oversized file replaces the very one that is read.
         kx_mainchara::GetDressFileName(name, 0, kx_mainchara::CheckDressChange(0));
         bm::InitDressChangeBase(0);
         return "chara/" + name + ".chr";
     },
     [](kxCScene& scene) { bm::LoopDressChangeBase(scene); }},
    {"TripleSwordSoundBank",
     [](ReadMemoryRoom&, kxCScene& scene) {
         bm::EZMOS_SEQ_ARG arg;
         arg.visobj = MakeRef<VIS_COMMAND_OBJ>();
         EXPECT_EQ(bm::EZMOS_SET_TRIPLE_SWORD(scene, arg), 0);
         return std::string("snd2/sp/SP_403.snd");
     },
     [](kxCScene& scene) { bm::SuperEzMotionSeq(scene); }},
    {"MonsterModelReadAtOnce", [](ReadMemoryRoom&, kxCScene&) { return std::string("chara/mon777.chr"); },
     [](kxCScene&) {
         buildMonster::btlBuildMonster().Build(100, kx_battle::btlMainInfo().stack_read, "chara/mon777.chr", 0, true);
     }},
    {"CombinedMonster",
     [](ReadMemoryRoom& t, kxCScene&) {
         // The model table, with one unit whose pack is "mon300.chr".
         ByteArray table(64 + MONSTER_DATA::kSize);
         // The table has a 64-byte head with the count of units at 32. The one record follows at
         // 64, with its file name at 32 and its unit number at 104 within it.
         const int32_t count = 1;
         const int16_t unit = 300;
         std::memcpy(&table[32], &count, 4);
         std::memcpy(&table[64 + 32], "mon300.chr", 10);
         std::memcpy(&table[64 + 104], &unit, 2);
         kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(table)), static_cast<int>(table.size()),
                                                    "id.bin");
         // The combatant in slot 128 is the one that the sequence below acts on, and its unit 300
         // matches the table's record.
         t.Combatant(128, 300);
         return std::string("chara/mon300.chr");
     },
     [](kxCScene& scene) {
         BTL_PLAY_SEQ seq;
         seq.Init();
         seq.act_scene_id = 128;
         seq.step = 1;
         ST_ARG arg;
         arg.iprm[0] = 300;
         // The refused file shows in the reported error and not in the return value, which is the
         // one expected here.
         EXPECT_EQ(btl_playseqfunc::BPS_MT_COMBINE_FUNC_INTERNAL_MYTEAM(scene, seq, arg),
                   btl_playseqfunc::BPS_RET_false);
     }},
    {"SkinAtAChangeOfTension",
     [](ReadMemoryRoom& t, kxCScene&) {
         t.Combatant(0, 1000).charadata_bit |= BTL_CHARABIT_HIGHTENTION;
         std::string file;
         btl_ext_func::GetSkinFileName(0, "SKIN_NORMAL", file);
         return file;
     },
     [](kxCScene& scene) {
         BTL_PLAY_SEQ seq;
         seq.Init();
         btl_playseqfunc::BTL_LOAD_PC_SKIN_FUNC(scene, seq, {});
     }},
    {"NewLeadersFieldPack",
     [](ReadMemoryRoom&, kxCScene& scene) {
         CUserData& party = kx_main::SaveData().UserData;
         party.AddHp(1, 10);
         scene.SetControlCharaID(0);
         kx_battle::btlMainInfo().control_id = 0;
         std::string name;
         kx_mainchara::GetControlCharaExtPackFile(1, name);
         // The check has to name member 1 as the new leader, since the file name above was asked
         // for member 1 and the read step takes no argument of its own.
         EXPECT_EQ(kx_battle::CheckBattlePartyLine(&scene, {kx_battle::btlMainInfo().stack_read.GetAddress()}, 1), 1);
         return name;
     },
     [](kxCScene&) { kx_battle::BeginMainCharaExtLoad(); }},
    {"ChangedWeaponModel",
     [](ReadMemoryRoom&, kxCScene&) {
         CUserData& party = kx_main::SaveData().UserData;
         party.GetItem(0, test::kSword, 1);
         party.EquipItem(0, party.CountNumChara(0) - 1);
         kx_mainchara::GetEquipListMan().Initialize();
         std::string name;
         kx_mainchara::GetWeaponFileName(name, 0, test::kSword, true);
         return name + ".chr";
     },
     [](kxCScene& scene) {
         kx_mainchara::GetEquipListMan().LoadCheck(scene, 0, kx_battle::btlMainInfo().stack_read, true, false);
     },
     "the memory that the equipment change reads into"},
};

// GoogleTest finds this by its name and uses it to print a parameter; otherwise it would dump the
// struct's bytes.
void PrintTo(const Loader& loader, std::ostream* out) { *out << loader.name; }

class EachLoader : public ReadMemoryRoom, public testing::WithParamInterface<Loader> {};

TEST_P(EachLoader, RefusesAFileLargerThanTheRoomLeftByItsNameAndWritesNothingPastTheRoom) {
    const Loader& loader = GetParam();
    const std::string name = loader.prepare(*this, scene);
    ASSERT_FALSE(name.empty());
    // One byte more than the room is the smallest file that must be refused, so a limit that is
    // off by one shows up.
    stage.WriteFile(name, std::string(kRoomBytes + 1, 'x'));
    loader.read(scene);
    EXPECT_TRUE(FollowingUntouched());
    EXPECT_FALSE(file::GetReadBGFile(name)) << "refused, not read";
    // ElementsAre also fixes the count: one refusal gives one report. Only the end of the text is
    // compared, so a prefix may vary.
    EXPECT_THAT(engine::TakeErrors(),
                testing::ElementsAre(
                    testing::EndsWith(name + ": it holds 4097 bytes, more than the 4096 left of " + loader.memory)));
}

// The loader's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(ReadMemoryRoom, EachLoader, testing::ValuesIn(kLoaders),
                         [](const testing::TestParamInfo<Loader>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kx
