// Equipment and monster models on the event stage: weapon models, skins, the party's changed equipment and its
// display, and monsters by their unit id.
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "chara/character2.hpp"
#include "chara/equip_man.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/mglib.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// Loading a skin names textures after these characters.
constexpr int kFirstNamedSkin = 96;
/// The stack over the free read memory into which a member's changed equipment is read, in units.
constexpr int kEquipReadUnits = 193'600;

struct State {
    mgCStack equipReads;
};
State& state() { return engine::Immortal<State>(); }

void _LOAD_WEAPON(ScriptCall& call) {
    const auto [level, item, member, info] = call.Read<int, int, int, std::string>();
    const auto [first, second] = call.Read<int, int>();
    std::string file;
    kx_mainchara::GetWeaponFileName(file, member, item, true);
    file += ".chr";
    if (!ReadyFileRead(file, call.retry)) return;
    const FileBytePtr pack = GetLoadBGBuff(file);
    if (pack.isNull()) call.Fail(" Read data error filename={}", file);

    std::array<FileBytePtr, 2> models;
    kx_mainchara::GetWeaponPackFileBuff(member, item, pack, models);
    mgCStack* stack = EventStack(call, level);
    for (int part = 0; const int chara : {first, second}) {
        if (chara < 0 || chara >= kEventCharaEnd) call.Fail(" chara_no[{}]={}", part, chara);
        ++part;
    }
    kxCScene& scene = EventScene(call);
    mglib::mgGetTextureManager().DeleteBlock(first + kFirstEventTextureBlock);
    const EventTextureNames names(first, kFirstHeadTurner);
    // A pack without a second model leaves its slot as it was.
    if (!models[0].isNull()) LoadEventChara(scene, first, LoadRequest(models[0], info, stack, false));
    if (!models[1].isNull()) LoadEventChara(scene, second, LoadRequest(models[1], info, stack, false));
}

void _LOAD_SKIN(ScriptCall& call) {
    const auto [level, file, info, id] = call.Read<int, std::string, std::string, int>();
    if (!ReadyFileRead(file, call.retry)) return;
    CCharacter2& chara = call.Require(GetChara(id), " GetCharacter() fail chr_no={}", id);
    mgCStack* stack = EventStack(call, level);
    if (!stack) call.Fail(" GetStack() fail level={}", level);
    const FileBytePtr skin = NeedLoadBGBuff(call, file, " GetLoadBGBuff() return null");

    const EventTextureNames names(id, kFirstNamedSkin);
    chara.LoadSkinFile(LoadRequest(skin, info, stack, true));
}

/// The cell is 1 while the member's new models are still loading.
void _EQUEP_STEP(ScriptCall& call) {
    const int member = call.Int();
    kxCScene& scene = EventScene(call);
    CEquipMan& equipment = kx_mainchara::GetEquipListMan();
    if (call.retry == 0) {
        mgCStack& reads = state().equipReads;
        reads.SetBuffer(scene.GetReadBufferEasy(), kEquipReadUnits);
        equipment.LoadCheck(scene, member, reads, true, false);
    }
    call.WaitWhile(equipment.LoadStep(scene) != 0);
}

void _EQUIP_DRAW_ONOFF(ScriptCall& call) {
    const auto [member, mode] = call.Read<int, int>();
    kx_mainchara::EquipDrawOnOff(EventScene(call), member, static_cast<EQUIP_DRAW>(mode));
}

void _LOAD_MONSTER(ScriptCall& call) {
    const auto [level, unique, info, id] = call.Read<int, int, std::string, int>();
    // The models are read with the battle data, and a model file that did not load leaves none.
    const CMonsterID& models = kx_battle_data::btlMonsterID();
    const MONSTER_DATA& monster =
        call.Require(models.GetData(unique), " MONSTER_DATA is null: no unique={} in {}", unique, models.GetFilePath());
    const std::string file = "chara/" + monster.szCHRFileName;
    if (!ReadyFileRead(file, call.retry)) return;
    const FileBytePtr pack = GetLoadBGBuff(file);
    if (pack.isNull()) call.Fail(" Read data error fpath={}: unique={}", file, unique);
    if (!_LOAD_CHARA_sub(call, level, info, id, pack)) call.Fail(" _LOAD_CHARA_sub() fail");
}

void _GET_MONSTER_SIZE(ScriptCall& call) {
    const CMonsterID& monsters = kx_battle_data::btlMonsterID();
    const int unique = call.Int();
    call.Write(monsters.GetWidth(unique));
    if (call.argc > 2) call.Write(monsters.GetHeight(unique));
    if (call.argc > 3) call.Write(monsters.GetLength(unique));
}

constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(LOAD_WEAPON),      KX_EVENT_COMMAND(LOAD_SKIN),    KX_EVENT_COMMAND(EQUEP_STEP),
    KX_EVENT_COMMAND(EQUIP_DRAW_ONOFF), KX_EVENT_COMMAND(LOAD_MONSTER), KX_EVENT_COMMAND(GET_MONSTER_SIZE),
};

}  // namespace

CommandRows EquipmentCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
