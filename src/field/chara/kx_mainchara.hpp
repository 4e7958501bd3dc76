#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/routine.hpp"
#include "field/chara/turn_head.hpp"
#include "port/mg_memory.hpp"
#include "save/item_def.hpp"

namespace kx {

class CCharacter;
class CCharacter2;
class CCharaSnd;
class CEquipMan;
class kxCScene;

enum EQUIP_DRAW : int {
    EQUIP_DRAW_OFF = 0,
    EQUIP_DRAW_WEAPON = 1,
    EQUIP_DRAW_ALL = 2,
    EQUIP_DRAW_CHK_WEAPON = 3,  // as WEAPON, without the sheath of an axe
    EQUIP_DRAW_CHK_ALL = 4,     // as ALL, without the sheath of an axe
    EQUIP_DRAW_SAYA = 5,        // the sheath alone
};

/// How many main characters a load serves: the title shows two.
enum MCHARA_MEM : int { MCHARA_MEM_MAIN = 0, MCHARA_MEM_TITLE = 1 };

enum MCHR : int { MCHR_FENNIK_OFF = 0, MCHR_DISTFADE = 1 };

/// A weapon kind, and the number of the motion set that goes with it.
struct CHARA_WEP_COMBIINFO {
    EQUIPTYPE wep_type = WTYPE_NONE;
    int8_t ext_mottid = 0;
};

inline constexpr int KX_INIT_WEPFRAME_DEPTH = 3;

/// A node that carries equipment, with the matrices of its first three levels as the model was built.
struct MAINCHARA_INIT_MATRIX : CppClass {
    /// A negative id ends a table.
    int8_t id = -1;
    std::string null_name;
    /// The node's own, its parent's and its grandparent's.
    std::array<Mat4, KX_INIT_WEPFRAME_DEPTH> mat{};
};

/// The head-turn controller of one main character.
struct CMainCharaTurnHead : CppClass {
    CTurnHead m_TurnHead;

    void Initialize() { m_TurnHead.Initialize(); }
};

/// The four main characters as scene characters: their bodies, the stacks of their dress, weapons, shields and extra
/// motions, the files that belong to them, and their equipment models. Main character ids are 0 to 3 (the hero,
/// Brumo, Tansy, Orvel); the body of id n is scene character n, its weapon 8 + 3n, sheath 9 + 3n and shield 10 + 3n.
///
/// The loads are routines that the caller steps once a frame until they end; they read into the scene's free read
/// area. An id outside 0 to 3 gives null stacks, no file name, or no effect.
namespace kx_mainchara {

inline constexpr int MAIN_CHARA_NUM = 4;
inline constexpr int MAIN_CHARA_SCENE_USEDNUM = 20;
inline constexpr int MAIN_CHARA_DRAW_NUM = 8;
inline constexpr int MAIN_CHARA_COFFIN_SCENE_NO = 7;
inline constexpr int MAIN_CHARA_COFFIN_SCENE_N1 = 190;
inline constexpr int MAIN_CHARA_COFFIN_SCENE_N2 = 191;
// Stack sizes, in units of 16 bytes.
inline constexpr int KX_CHARA_BTLIN_BUFFER = 640;
inline constexpr int KX_CHARA_WEAPON_BUFF1 = 370, KX_CHARA_WEAPON_BUFF2 = 400, KX_CHARA_WEAPON_BUFF3 = 460,
                     KX_CHARA_WEAPON_BUFF4 = 420;
inline constexpr int KX_CHARA_SHIELD_BUFF = 275;
inline constexpr int KX_CHARA_DRESS_BUFF = 3200;
inline constexpr int KX_CHARA_EXTMOT_BUFF = 640;

/// The model number in every file name of a main character: 1, 2, 4, 3.
int _convert_mainchara_IDtoData(int id);

// Set-up and stacks

/// Once at process start, and again when the field game ends.
void StaticInit();
/// Divides `stack` among the dress and weapon stacks; nothing without a stack.
void AllocMainCharaStack(mgCStack* stack, MCHARA_MEM mode);
void AllocMainCharaBtlInStack(mgCStack* stack, bool on);
void AllocMainCharaShieldStack(mgCStack* stack, bool on);
/// Gives one character's shield stack its buffer.
void AllocMainCharaShieldStack(int id, const BytePtr& buffer);
/// Battles can start on the current main map, so shields are shown.
bool IsNeedSheidMap();
/// Type 0 is the weapon's and 1 the shield's.
mgCStack* GetDressStack(int id);
mgCStack* GetAccessoryStack(int id, int type);
CEquipMan& GetEquipListMan();

// Loading

/// The bodies, the coffin, the dress and the weapons of the party.
engine::Routine LoadMainChara(Link<kxCScene> scene, Link<mgCStack> stack, MCHARA_MEM mode);
void EasyLoadChrFile(CCharaSnd& chara, const FileBytePtr& file, mgCStack& stack, bool outline);
/// Returns the size read.
int LoadEventCommonMotion(FileBytePtr& file, int id, bool bg);

// The extra motions of the controlled character, which depend on the map

engine::Routine LoadControlCharaPack1(Link<kxCScene> scene, int id, int mapNo, Link<mgCStack> stack);
/// Replaces the extra motions of scene character `prev_id` with `chara_no`'s. Into `buffer`, or the free read area
/// when that is null; with `async` the read is only queued, and the caller builds it. Null when there is nothing to
/// load or the read fails.
FileBytePtr LoadControlCharaPack2(kxCScene& scene, int chara_no, int prev_id, bool async);
FileBytePtr LoadControlCharaPack2(kxCScene& scene, int chara_no, int prev_id, BytePtr buffer, bool async);
std::optional<std::string> LoadControlCharaPack2_name(int chara_no);
void BuildControlCharaPack(kxCScene& scene, const FileBytePtr& pack, int chara_no);
void DeleteControlCharaExtMot(CCharacter& chara);
void DeleteExtCharaData(CCharacter& chara, int dataId);
void BuildBtlInMotion(kxCScene& scene, int id, const FileBytePtr& file);
/// -1 while none is loaded.
int GetNowCtrlExtMotType();

// File names. Each returns 1 and its name, or 0.

int GetControlCharaExtPackFile(int id, std::string& out, int type);
int GetControlCharaExtPackFile(int id, std::string& out);
int GetEventMotionFile(int id, std::string& out);
/// Mode 0 the battle motions, 1 the battle-entry motions of the unit's weapon; none for another mode.
std::optional<std::string> make_battle_motfilename(int mode, int unit_id, int item_no);
int GetBattleInExtFile(int id, std::string& out, bool withDir);
int GetBattleExtMotionFile(int id, std::string& out);
/// Without extension. Fails when `out` is null on entry: the caller passes a start value, such as "".
int GetWeaponFileName(std::optional<std::string>& out, int id, int item, bool withDir);
int GetWeaponFileName(std::string& out, int id, int item, bool withDir);
int GetBtlWeaponFileName(std::string& out, int id, int item, int arg_no, bool withDir);
/// The item's dress, or else the character's everyday one.
int GetDressFileName(std::string& out, int id, int item);
std::string GetDefaultSkinPath(int id);

// Odds and ends

/// Null for an id outside 0 to 3, and before the party is loaded.
CTurnHead* GetMainCharaHead(int id);
void ResetMainCharaHead(kxCScene& scene);
/// Mode 2 sets the attribute, 1 and 0 clear it.
void MainCharaDrawAttrSet(int mode, int sub_id);
int GetMainCharaDrawAttrSet(int id);
void MainCharaObjShow(kxCScene& scene, MCHR type, bool flag);
/// Shows or hides the small creature on the hero.
void MainChrFennikCtrl(kxCScene& scene);
void ResetMainCharaFootSe(kxCScene& scene);
/// Stops the controlled character.
void ResetVector(kxCScene& scene);
void ResetMainCharaDAPosition(kxCScene& scene, int id);
void SyncChara3DData(CCharacter* from, CCharacter* to);
/// After the member's body was replaced.
void StageRemodel(kxCScene& scene, int id);
/// Writes the scene ids of a main character's body, weapon, sheath and shield, and returns their count: 1 for an id
/// above 3, which has only its body.
int GetSceneCharaIDTable(int scene_id, std::span<int, 4> table);
void GetSceneMainEquipChara(kxCScene& scene, int id, std::span<Ref<CCharacter2>, 4> out);

// Equipment

/// The dress that the member's equipment shows: some armour goes with a helmet and an accessory.
int CheckDressChange(int id);
engine::Routine KxAttachWeapon(Link<kxCScene> scene, int id, int item, Link<mgCStack> stack);
engine::Routine KxAttachShield(Link<kxCScene> scene, int id, int item, Link<mgCStack> stack);
/// With the character's own shield stack.
engine::Routine KxAttachShield(Link<kxCScene> scene, int id, int item);
engine::Routine KxDressChange(Link<kxCScene> scene, int id, int dress);
void BuildWeaponChara(int id, int item, kxCScene& scene, const FileBytePtr& pack, mgCStack& stack);
void BuildShieldChara(int id, int item, kxCScene& scene, const FileBytePtr& file, mgCStack& stack);
void KxDressSkinBuild(CCharacter& chara, const FileBytePtr& file, mgCStack& stack);
/// The weapon and the sheath inside a weapon's pack; null cursors for what it lacks.
void GetWeaponPackFileBuff(int id, int item, const FileBytePtr& pack, std::array<FileBytePtr, 2>& out);

void SetReferenceCharaParts(kxCScene& scene, int id);
void DeAttachCharaParts(kxCScene& scene, int id);
void DeleteAttachItemRefer(CCharacter2* part);
void AttachMainCharaEquipment(kxCScene& scene, int id);
void KxDeAttachWeapon(kxCScene& scene, int id);
void KxDeAttachShield(kxCScene& scene, int id);
/// Place 0 is the weapon, 2 the shield; returns 1.
int DeAttachItemChara(kxCScene& scene, int id, int place);
void EquipDrawOnOff(kxCScene& scene, int id, EQUIP_DRAW type);

void SaveInitSwordMat(kxCScene& scene);
void RecoverSwordMat(kxCScene& scene, int id);
inline void SaveInitCharaMat(kxCScene& /*scene*/) {}
inline void RecoverCharaMat(kxCScene& /*scene*/, int /*id*/, int /*recv_id*/) {}
/// Once a frame: the whip's nodes follow Tansy's hands.
void StepWhipCollision(kxCScene& scene);

}  // namespace kx_mainchara
}  // namespace kx
