/*
 * Builds narration tables as text, then times loading them and making the messages of one round
 * from them. Both benchmarks load the tables into the same shared lists, and each loads its own,
 * so neither depends on the other having run. The second fills a command table with eight actions
 * by one hero on eight monsters, and passes each entry to the queue between RoundInit and MakeEnd.
 */
#include <benchmark/benchmark.h>

#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"

namespace kx {
namespace {

// The narration tables at about 3,000 lines: 300 actions of 5 scenes, and their texts.
std::string SceneTable() {
    std::string file = "ACT_MES_NUM 300;\n";
    for (int action = 1; action <= 300; ++action) {
        file += fmt::format("ACT_ID {}, 5;\n", action);
        // The text number is action * 5 plus the scene's remainder by 5: for action 1 the scenes
        // 18, 19, 3, 6 and 22 give 8, 9, 8, 6 and 7, so 18 and 3 share a text. The highest, 300 *
        // 5 + 4 = 1504, is the last that TextTable writes.
        for (const int scene : {18, 19, 3, 6, 22})
            file += fmt::format("SCENE {}, 0, 0, {};\n", scene, action * 5 + scene % 5);
        file += "ACT_END;\n";
    }
    return file;
}

std::string TextTable() {
    std::string file = "ACT_MES_TEXT_NUM 1500;\n";
    for (int id = 5; id < 1505; ++id) {
        file += fmt::format(
            "ACT_MES_TEXT {}, \"<Cap><DEF_ART_TARGET> <IF_TARGET_SOLO>takes<ELSE_TARGET_NOT_SOLO>take"
            "<ENDIF_TARGET_SOLO> <AVG><VALUE> damage!\";\n",
            id);
    }
    return file;
}

FileBytePtr Bytes(const std::string& text) {
    return FileBytePtr(BytePtr::FromText(text), "bench.txt", static_cast<int>(text.size()));
}

// Budget: 20 milliseconds.
void LoadNarrationTables(benchmark::State& state) {
    // The strings are built once, outside the timing, but each pass wraps them anew through Bytes,
    // so that work is counted.
    const std::string scenes = SceneTable(), texts = TextTable();
    for (auto _ : state) {
        btl_msg_act::g_LoadActMesFile(Bytes(scenes), static_cast<int>(scenes.size()));
        btl_msg_act::g_LoadActMesTextFile(Bytes(texts), static_cast<int>(texts.size()));
    }
    if (btl_msg_act::ActionMessageList().message_num != 300) state.SkipWithError("the table did not load");
}
BENCHMARK(LoadNarrationTables)->Unit(benchmark::kMillisecond);

// Budget: 1 millisecond for a round of 8 entries with 8 targets each.
void NarrateARound(benchmark::State& state) {
    const std::string scenes = SceneTable(), texts = TextTable();
    btl_msg_act::g_LoadActMesFile(Bytes(scenes), static_cast<int>(scenes.size()));
    btl_msg_act::g_LoadActMesTextFile(Bytes(texts), static_cast<int>(texts.size()));
    std::array<BTL_CHARA_INFO, 9> charas;
    for (int i = 0; i < 9; ++i) {
        charas[i].unit_id = charas[i].first_unit_id = i == 0 ? 1000 : 120;
        // Scene 0 for the hero, and 128 to 135 for the monsters at 1 to 8.
        charas[i].scene_id = static_cast<int16_t>(i == 0 ? 0 : 127 + i);
        charas[i].group_id = i == 0 ? GROUP_ID::HEROES : GROUP_ID::MONSTERS1;
        charas[i].monster_sub_id = static_cast<int16_t>(i);
    }
    VIS_COMMAND table;
    table.Initialize();
    std::vector<Ref<VIS_COMMAND_OBJ>> entries;
    for (int e = 0; e < 8; ++e) {
        const Ref<VIS_COMMAND_OBJ> obj = table.SearchSpaceVISCOMMAND(8, 0);
        table.InitVISCOMMAND(obj.get(), nullptr, &charas[0], e + 1);
        // Actions 1 to 8 lie within the 300 that SceneTable writes, so each entry has scenes to
        // narrate.
        obj->action_tagid = obj->action_tagid_org = static_cast<ACTION_LIST_E>(e + 1);
        obj->success_cnt = 8;
        for (int t = 1; t <= 8; ++t) {
            const Ref<BTL_ACTION_TARGETINFO> target = table.GetVISCOMMANDNextTarget(obj.get(), &charas[t]);
            target->reaction = BTL_DMG_REACT::DMG;
            target->add_point = 10 + t;
            target->msg_info->default_effect = ACTION_EFFECT_E::DAMAGE;
            target->msg_info->is_success = true;
        }
        entries.push_back(obj);
    }
    CBtlMessage queue;
    queue.AllocWorkOf();
    // The entries are made once and used again on every pass; the queue is what starts over.
    for (auto _ : state) {
        queue.RoundInit();
        for (const Ref<VIS_COMMAND_OBJ>& obj : entries) {
            BTL_MESMAKE_ARGINFO arg;
            arg.action_chara = &charas[0];
            arg.visobj = obj;
            arg.unique_id = obj->unique_id;
            arg.team_id.Set(0, -1);
            queue.MakeActionMsg(arg);
            queue.make_action_faction_damage(arg);
        }
        queue.MakeEnd();
    }
}
BENCHMARK(NarrateARound)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kx
