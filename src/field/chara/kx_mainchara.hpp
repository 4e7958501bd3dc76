#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCharacter;
class CCharaSnd;
class CTurnHead;
class kxCScene;

enum EQUIP_DRAW : int {
    EQUIP_DRAW_OFF = 0,
    EQUIP_DRAW_WEAPON = 1,
    EQUIP_DRAW_ALL = 2,
    EQUIP_DRAW_CHK_WEAPON = 3,
    EQUIP_DRAW_CHK_ALL = 4,
    EQUIP_DRAW_SAYA = 5,
};

/// The four main characters as scene characters, with their equipment.
namespace kx_mainchara {

/// Null for an id outside 0 to 3. Type 0 is the weapon's and 1 the shield's.
mgCStack* GetDressStack(int id);
mgCStack* GetAccessoryStack(int id, int type);
bool IsNeedSheidMap();
/// The dress item that the member's equipment shows.
int CheckDressChange(int id);

// File names; each returns 1 on success. The first two give no extension.
int GetWeaponFileName(std::string& out, int id, int item, bool withDir);
int GetDressFileName(std::string& out, int id, int item);
int GetBattleInExtFile(int id, std::string& out, bool withDir);
int GetBattleExtMotionFile(int id, std::string& out);

void BuildWeaponChara(int id, int item, kxCScene& scene, const FileBytePtr& pack, mgCStack& stack);
void BuildShieldChara(int id, int item, kxCScene& scene, const FileBytePtr& file, mgCStack& stack);
void KxDressSkinBuild(CCharacter& chara, const FileBytePtr& file, mgCStack& stack);
void BuildBtlInMotion(kxCScene& scene, int id, const FileBytePtr& file);
void DeleteExtCharaData(CCharacter& chara, int dataId);

void AttachMainCharaEquipment(kxCScene& scene, int id);
void DeAttachCharaParts(kxCScene& scene, int id);
void KxDeAttachWeapon(kxCScene& scene, int id);
void KxDeAttachShield(kxCScene& scene, int id);
void EquipDrawOnOff(kxCScene& scene, int id, EQUIP_DRAW type);
/// After the member's body was replaced.
void StageRemodel(kxCScene& scene, int id);
void EasyLoadChrFile(CCharaSnd& chara, const FileBytePtr& file, mgCStack& stack, bool outline);
engine::Routine LoadControlCharaPack1(Link<kxCScene> scene, int id, int mapNo, Link<mgCStack> stack);
engine::Routine KxAttachShield(Link<kxCScene> scene, int id, int item);
void AllocMainCharaBtlInStack(mgCStack* stack, bool on);
void AllocMainCharaShieldStack(mgCStack* stack, bool on);
void ResetMainCharaDAPosition(kxCScene& scene, int id);
/// Null for an id outside 0 to 3, and before the party is loaded.
CTurnHead* GetMainCharaHead(int id);
void DeleteControlCharaExtMot(CCharacter& chara);
/// Shows or hides the small creature on the hero.
void MainChrFennikCtrl(kxCScene& scene);

}  // namespace kx_mainchara
}  // namespace kx
