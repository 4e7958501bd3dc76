#include <benchmark/benchmark.h>

#include "app/field/kx_main_save.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/monster_team_info_ex.hpp"
#include "arena/monster_tech.hpp"
#include "arena/team_infomation.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "port/c_runtime.hpp"
#include "save/kx_save_data.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

constexpr int kTechniques = 400;
constexpr int kFirstMonster = 510;
constexpr int kStock = 12;
constexpr int kAction = 300;

template <class T>
void Put(ByteArray& bytes, T value) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

void Zeros(ByteArray& bytes, int count) { bytes.resize(bytes.size() + static_cast<size_t>(count)); }

/// A table of 400 two-member techniques that the stock never fits, but the last, which needs its first two monsters:
/// every query walks it whole.
BytePtr Techniques() {
    ByteArray b;
    Zeros(b, 32);
    Put<uint32_t>(b, kTechniques);
    Put<uint32_t>(b, 48);
    Put<uint32_t>(b, 0);
    Put<uint32_t>(b, 48 + 96 * kTechniques);
    for (int t = 0; t < kTechniques; ++t) {
        const bool last = t == kTechniques - 1;
        Put<uint16_t>(b, static_cast<uint16_t>(t + 1));
        Zeros(b, 26);
        Put<uint8_t>(b, 2);
        Put<uint8_t>(b, 2);
        Put<uint16_t>(b, static_cast<uint16_t>(last ? kFirstMonster : 900 + t % 50));
        Put<uint16_t>(b, static_cast<uint16_t>(kFirstMonster + 1));
        Put<uint16_t>(b, 0);
        Put<uint8_t>(b, 0);
        Zeros(b, 1);
        Put<uint16_t>(b, 0xFFFF);
        Zeros(b, 26);
        Put<uint16_t>(b, kAction);
        for (int use = 0; use < 2; ++use) {
            for (int i = 0; i < 3; ++i) Put<uint8_t>(b, 0);  // a draw of 0 only
            Zeros(b, 1);
        }
        for (const uint8_t code : {1, 0, 0, 0, 0, last ? 1 : 0}) Put<uint8_t>(b, code);
        Zeros(b, 14);
    }
    return BytePtr(std::move(b));
}

/// Team records for the twelve stocked monsters, each growing from level 10.
BytePtr TeamRecords() {
    ByteArray b;
    Zeros(b, 32);
    Put<int16_t>(b, kStock);
    Zeros(b, 2);
    for (int m = 0; m < kStock; ++m) {
        Put<int16_t>(b, static_cast<int16_t>(kFirstMonster + m));
        Zeros(b, 2);
        Put<int16_t>(b, 10);
        Zeros(b, 10);
        for (int set = 0; set < 2; ++set) {
            for (const int16_t v : {25, 100, 10, 20, 10, 30, 10, 30, 10, 15, 10, 20}) Put<int16_t>(b, v);
        }
    }
    return BytePtr(std::move(b));
}

/// A full stock of twelve, the first three in team 0, over those tables.
struct FullStock {
    FullStock() {
        const BytePtr records = TeamRecords();
        kx_battle_data::btlMonsterTeamInfoEx().BuildTable(records, records.remain(), "t.bin");
        const BytePtr techniques = Techniques();
        mons_tech::MonsterTech().BuildTable(techniques, techniques.remain(), "tec.bin");
        kx_main::SaveData().Initialize();
        kx_main::SaveData().Scenario.SetBitFlag(180, true);  // twelve places, two teams
        for (int m = 0; m < kStock; ++m) kx_main::SaveData().MonsterTeam.AddStock(kFirstMonster + m);
    }

    test::TestEngine engine;
};

// What a refresh of the stock list does: twelve profiles, each with its team's bonus matched over the whole table.
void StockListOf12With400Techniques(benchmark::State& state) {
    FullStock stock;
    TeamInfomation info;
    for (auto _ : state) {
        benchmark::DoNotOptimize(info.LoadStockMonsterList());
        info.SortStockMonsterList(StockMonsterProfile::SortCategory::Default);
    }
}
BENCHMARK(StockListOf12With400Techniques)->Unit(benchmark::kMicrosecond);

// The choice of a technique as a member acts: every technique of the table is tried, and the last one's draw fails.
void DecideTeamTechActionWith400Techniques(benchmark::State& state) {
    FullStock stock;
    kx_battle::monsterAI().m_pActionData.resize(kTechniques);
    std::array<BTL_CHARA_INFO, 3> charas;
    for (int m = 0; m < 3; ++m) {
        charas[static_cast<size_t>(m)].unit_id = kFirstMonster + m;
        charas[static_cast<size_t>(m)].sts_param.hp = {10, 10};
    }
    Utility::SetRandomSeed(7);
    for (auto _ : state) {
        std::array<BTL_CHARA_INFO*, 3> members{&charas[0], &charas[1], &charas[2]};
        int count = 3;
        benchmark::DoNotOptimize(mons_tech::MonsterTech().DecideTeamTechAction(members, count, 0));
    }
}
BENCHMARK(DecideTeamTechActionWith400Techniques)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
