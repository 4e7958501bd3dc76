/*
 * Loads and hangs the equipment models of the main characters. The attach routines find a file
 * name, read the file into the scene's free read area, wait over several frames for background
 * reads to end, build the models into a stack, and then hang them on nodes of the body through
 * AttachMainCharaEquipment. Before hanging, the body's nodes get back the matrices kept in
 * state().str_mainchara_mat, so SaveInitSwordMat has to fill that table first. The equipment list
 * manager records the item shown, while questions about the weapon kind go to the save data.
 */
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/btl_cmn.hpp"
#include "chara/character2.hpp"
#include "chara/equip_man.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/kx_mainchara_state.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "save/itemdata.hpp"

// The equipment of the main characters: weapon, sheath and shield models hung on the body, and changes of dress.
namespace kx::kx_mainchara {
namespace {

// Blocks step by 3 per character, so the two series interleave without meeting: weapons use 84,
// 87, 90, 93 and shields 86, 89, 92, 95.
constexpr int kWeaponTextureBlock = 84, kShieldTextureBlock = 86;
constexpr std::array<std::string_view, MAIN_CHARA_NUM> kTextureCategory = {"a", "b", "c", "d"};
// Indexed by character id: the body node on which the shield hangs.
constexpr std::array<std::string_view, MAIN_CHARA_NUM> kHandNode = {"handL", "L4", "handL", "handR"};
constexpr std::string_view kWeaponNode = "sw", kWhipNode = "M1", kSheathNode = "back";
constexpr int kWhipWielder = 2;

// A node of the whip model and the node of the wielder's body that it follows in
// StepWhipCollision.
struct NodePair {
    std::string_view weapon, body;
};
constexpr NodePair kWhipNodes[] = {{"m_b1", "C1"}, {"m_b2", "Lb"}, {"m_b3", "Rb"}};

// Dresses that show only with the right helmet, or helmet and accessory; without them the default dress shows.
constexpr int kDefaultDress = 106;
constexpr int kCrownedDress = 149, kCrown = 220;
constexpr int kAdornedDress = 114, kAdornedHelmet = 195, kAdornedAccessory = 243;

bool IsMainChara(int id) { return id >= 0 && id < MAIN_CHARA_NUM; }
// Three consecutive scene ids per character. Id 3 ends at shield 19, which just fits within
// MAIN_CHARA_SCENE_USEDNUM.
int WeaponId(int id) { return 8 + 3 * id; }
int SheathId(int id) { return 9 + 3 * id; }
int ShieldId(int id) { return 10 + 3 * id; }

// Reads what the save data says is worn, not what is loaded, so the save data must already hold
// the new weapon when parts are hung or shown.
EQUIPTYPE WornWeaponKind(int id) {
    return itemdata::GetWepEquipType(kx_main::SaveData().UserData.GetNowEquipNo(id, EQUIP_ITEM_WEAPON));
}

void SetActive(kxCScene& scene, int id, bool on) {
    on ? scene.SetActive(SCNID::CHARA, id) : scene.ResetActive(SCNID::CHARA, id);
}

// With no part, body or node of that name the part is left as it was. Callers that have just
// detached it therefore keep it unhung.
void Hang(CCharacter2* part, const Ref<CCharacter2>& body, std::string_view node) {
    if (!part || !body) return;
    const Ref<mgCFrame> frame = body->GetFrame(node);
    if (!frame) return;
    part->SetScale(1.0f, 1.0f, 1.0f);
    part->SetRefFrame(frame);
}

}  // namespace

// One row per node, several per character. The row with id -1 stays in the table as its end mark,
// and the matrices hold only their initial values until SaveInitSwordMat runs.
std::vector<MAINCHARA_INIT_MATRIX> MakeMatrixTable() {
    constexpr std::pair<int, std::string_view> kNodes[] = {
        {0, "C2"},   {0, "sw"},    {0, "back"}, {0, "handL"}, {1, "sw"},   {1, "back"},  {1, "L4"}, {2, "sw"},
        {2, "back"}, {2, "handL"}, {2, "M1"},   {3, "sw"},    {3, "back"}, {3, "handL"}, {-1, ""},
    };
    std::vector<MAINCHARA_INIT_MATRIX> table;
    for (const auto& [id, name] : kNodes) table.push_back({.id = static_cast<int8_t>(id), .null_name{name}});
    return table;
}

// Armour 114 with helmet 195 and accessory 243 gives 114, but with the helmet alone it gives 106.
// Armour without such a condition is returned unchanged, and an id outside the party gives 0.
int CheckDressChange(int id) {
    if (!IsMainChara(id)) return 0;
    std::array<int, EQUIP_ITEM_NUM> worn{};
    kx_main::SaveData().UserData.PartyItemData.GetEquipItemNoList(id, worn);
    const int armour = worn[EQUIP_ITEM_DRESS];
    if (armour == kCrownedDress) return worn[EQUIP_ITEM_HAT] == kCrown ? kCrownedDress : kDefaultDress;
    if (armour == kAdornedDress) {
        const bool adorned = worn[EQUIP_ITEM_HAT] == kAdornedHelmet && worn[EQUIP_ITEM_ACCES] == kAdornedAccessory;
        return adorned ? kAdornedDress : kDefaultDress;
    }
    return armour;
}

// Loading

engine::Routine KxAttachWeapon(Link<kxCScene> scene, int id, int item, Link<mgCStack> stack) {
    if (!scene || !stack || !IsMainChara(id)) co_return;
    // Both models are hidden before the read because their stack is about to be rebuilt. They stay
    // hidden if there is no file name or the read fails.
    scene->ResetActive(SCNID::CHARA, WeaponId(id));
    scene->ResetActive(SCNID::CHARA, SheathId(id));
    std::string name;
    if (!GetWeaponFileName(name, id, item, true)) {
        AttachMainCharaEquipment(*scene, id);
        co_return;
    }
    const FileBytePtr pack = ReadToFreeArea(*scene, name + ".chr", "the weapon is not shown");
    if (!pack) co_return;
    // The build must not start while background reads are pending, so the routine gives up at
    // least one frame and then waits until none is left.
    co_yield engine::nextFrame;
    while (file::ReadBGSync()) co_yield engine::nextFrame;

    BuildWeaponChara(id, item, *scene, pack, *stack);
    // A weapon follows its owner's visibility: if the body is inactive, the new models are built
    // but stay hidden.
    if (scene->IsActive(SCNID::CHARA, id)) {
        scene->SetActive(SCNID::CHARA, WeaponId(id));
        scene->SetActive(SCNID::CHARA, SheathId(id));
    }
    AttachMainCharaEquipment(*scene, id);
}

engine::Routine KxAttachShield(Link<kxCScene> scene, int id, int item, Link<mgCStack> stack) {
    if (!scene || !stack || !IsMainChara(id)) co_return;
    std::string name;
    if (!GetWeaponFileName(name, id, item, false)) {
        AttachMainCharaEquipment(*scene, id);
        co_return;
    }
    // The name was asked for without its directory, so the directory is put in front here. The
    // weapon routine gets it from GetWeaponFileName instead.
    const FileBytePtr file = ReadToFreeArea(*scene, "item/" + name + ".chr", "the shield is not shown");
    if (!file) co_return;
    while (file::ReadBGSync()) co_yield engine::nextFrame;

    BuildShieldChara(id, item, *scene, file, *stack);
    GetEquipListMan().SetItemNo(id, EQUIP_ITEM_SHIELD, item);
    AttachMainCharaEquipment(*scene, id);
}

engine::Routine KxAttachShield(Link<kxCScene> scene, int id, int item) {
    if (!IsMainChara(id)) co_return;
    // A character without a shield stack needs no check here, since the routine with four
    // arguments ends at once on a null stack.
    co_yield KxAttachShield(scene, id, item, GetAccessoryStack(id, kShieldStack));
}

engine::Routine KxDressChange(Link<kxCScene> scene, int id, int dress) {
    mgCStack* stack = GetDressStack(id);
    if (!scene || !stack) co_return;
    // The everyday skin is the starting value, which leaves a file to read when GetWeaponFileName
    // writes no name for this dress.
    std::string name = GetDefaultSkinPath(id);
    GetWeaponFileName(name, id, dress, false);
    stack->Clear();
    const Ref<CCharacter2> body = scene->GetCharacter(id);
    if (name.empty() || !body) co_return;
    const FileBytePtr file = ReadToFreeArea(*scene, "chara/" + name + ".chr", "the dress is not put on");
    if (!file) co_return;
    co_yield engine::nextFrame;
    while (file::ReadBGSync()) co_yield engine::nextFrame;

    KxDressSkinBuild(*body, file, *stack);
    // Recorded only once the skin is built, so a failed read leaves the previous dress in the
    // list.
    GetEquipListMan().SetItemNo(id, EQUIP_ITEM_DRESS, dress);
}

void BuildWeaponChara(int id, int item, kxCScene& scene, const FileBytePtr& pack, mgCStack& stack) {
    if (!IsMainChara(id)) return;
    std::array<FileBytePtr, 2> files;
    GetWeaponPackFileBuff(id, item, pack, files);
    // Cleared once for both models: the weapon is built first and the sheath goes into the same
    // stack after it. Clearing between them would give up the weapon's memory.
    stack.Clear();
    mgCTextureManager& textures = mglib::mgGetTextureManager();
    // The previous weapon's textures go before the new ones are loaded. For id 2 this is block 90.
    textures.DeleteBlock(kWeaponTextureBlock + 3 * id);
    // The category stays set for both loads below and is reset to empty afterwards, so that later
    // loads by other code do not inherit this character's.
    textures.TextureNameCat(kTextureCategory[id]);

    const Ref<CCharacter2> weapon = scene.GetCharacter(WeaponId(id));
    if (files[0] && weapon) {
        EasyLoadChrFile(*weapon, files[0], stack, true);
        // Motion 0 is started only if the model has one, as a weapon may come without motions.
        if (weapon->GetMotionManager().GetMotionName(0, 0)) weapon->GetMotionManager().SetAllMotion(0, 0, MTN::NO_INT);
        weapon->Step(1.0f);
    } else if (!files[0]) {
        Debug::LogWarning("not find wep model!!!\n");
    }
    const Ref<CCharacter2> sheath = scene.GetCharacter(SheathId(id));
    if (files[1] && sheath) {
        EasyLoadChrFile(*sheath, files[1], stack, true);
    } else if (!files[1]) {
        Debug::LogWarning("not find saya model!!!\n");
    }
    textures.TextureNameCat({});
    GetEquipListMan().SetItemNo(id, EQUIP_ITEM_WEAPON, item);
    GetEquipListMan().StepScene(scene);
}

void BuildShieldChara(int id, int item, kxCScene& scene, const FileBytePtr& file, mgCStack& stack) {
    stack.Clear();
    // A stack without a buffer has no room for a model, so nothing is built and the shield
    // character stays untouched.
    if (stack.GetSize() < 1 || !IsMainChara(id)) return;
    const Ref<CCharacter2> shield = scene.GetCharacter(ShieldId(id));
    if (!shield) return;
    shield->Initialize(1);
    EasyLoadChrFile(*shield, file, stack, true);
    // This member holds the item number, unlike the function ShieldId, which gives a scene
    // character id.
    if (const Ref<CCharacter2> body = scene.GetCharacter(id)) body->ShieldId = item;
    AttachMainCharaEquipment(scene, id);
    if (scene.IsActive(SCNID::CHARA, id)) {
        scene.SetActive(SCNID::CHARA, WeaponId(id));
        scene.SetActive(SCNID::CHARA, SheathId(id));
    }
}

void KxDressSkinBuild(CCharacter& chara, const FileBytePtr& file, mgCStack& stack) {
    stack.Clear();
    chara.LoadSkinFile(btl_cmn::RequestLoad(file, std::string(mloop::chara_build_cfgname), stack, true));
    chara.RebuildTexAnime(3);
    chara.MoveImageList(0, CCharacter::MOVE_TOP);
    chara.MoveImageList(3, CCharacter::MOVE_BOTTOM);
}

void GetWeaponPackFileBuff(int id, int item, const FileBytePtr& pack, std::array<FileBytePtr, 2>& out) {
    // Emptied first, so that a failed name lookup leaves two null cursors. For a name "x" the
    // weapon is "x.chr" in the pack and the sheath "xs.chr".
    out = {};
    std::string name;
    if (!GetWeaponFileName(name, id, item, false)) return;
    out[0] = file::GetPackFile(pack, name + ".chr");
    out[1] = file::GetPackFile(pack, name + "s.chr");
}

// Attaching

void SetReferenceCharaParts(kxCScene& scene, int id) {
    if (!IsMainChara(id)) return;
    const std::string_view weaponNode =
        id == kWhipWielder && WornWeaponKind(id) == WTYPE_WHIPE ? kWhipNode : kWeaponNode;
    // Must come before hanging: parts take their place from these nodes, which may have been moved
    // since the model was built.
    RecoverSwordMat(scene, id);
    const Ref<CCharacter2> body = scene.GetCharacter(id);
    Hang(scene.GetCharacter(WeaponId(id)).get(), body, weaponNode);
    Hang(scene.GetCharacter(SheathId(id)).get(), body, kSheathNode);
    Hang(scene.GetCharacter(ShieldId(id)).get(), body, kHandNode[id]);
}

void DeAttachCharaParts(kxCScene& scene, int id) {
    if (!IsMainChara(id)) return;
    if (const Ref<CCharacter2> body = scene.GetCharacter(id)) body->DeleteRefFrame();
    for (const int part : {WeaponId(id), SheathId(id), ShieldId(id)})
        DeleteAttachItemRefer(scene.GetCharacter(part).get());
}

// Drops both kinds of reference and resets the part's own position, rotation and scale, so nothing
// of the old attachment carries over to the next one.
void DeleteAttachItemRefer(CCharacter2* part) {
    if (!part) return;
    part->DeleteRefFrame();
    part->DeleteRefMatrix();
    part->SetPosition(0.0f, 0.0f, 0.0f);
    part->SetRotation(0.0f, 0.0f, 0.0f);
    part->SetScale(1.0f, 1.0f, 1.0f);
    part->Step(1.0f);
}

// The order matters: old references go first, then the parts are hung afresh. Weapon, sheath and
// shield are handled together, so changing one of them hangs the others again too.
void AttachMainCharaEquipment(kxCScene& scene, int id) {
    DeAttachCharaParts(scene, id);
    SetReferenceCharaParts(scene, id);
    ResetMainCharaDAPosition(scene, id);
}

void KxDeAttachWeapon(kxCScene& scene, int id) {
    if (!IsMainChara(id)) return;
    // Both models let go of the body before their textures are deleted and they are emptied. For
    // id 1 these are characters 11 and 12 and block 87.
    for (const int part : {WeaponId(id), SheathId(id)}) DeleteAttachItemRefer(scene.GetCharacter(part).get());
    mglib::mgGetTextureManager().DeleteBlock(kWeaponTextureBlock + 3 * id);
    for (const int part : {WeaponId(id), SheathId(id)}) {
        if (const Ref<CCharacter2> chara = scene.GetCharacter(part)) chara->Initialize(0);
        scene.ResetActive(SCNID::CHARA, part);
    }
    GetEquipListMan().ResetItemNo(id, EQUIP_ITEM_WEAPON);
}

void KxDeAttachShield(kxCScene& scene, int id) {
    if (!IsMainChara(id)) return;
    const Ref<CCharacter2> shield = scene.GetCharacter(ShieldId(id));
    DeleteAttachItemRefer(shield.get());
    mglib::mgGetTextureManager().DeleteBlock(kShieldTextureBlock + 3 * id);
    if (shield) shield->Initialize(0);
    GetEquipListMan().ResetItemNo(id, EQUIP_ITEM_SHIELD);
    scene.ResetActive(SCNID::CHARA, ShieldId(id));
}

// Places other than weapon and shield change nothing, yet the result is still 1.
int DeAttachItemChara(kxCScene& scene, int id, int place) {
    if (place == EQUIP_ITEM_WEAPON) KxDeAttachWeapon(scene, id);
    if (place == EQUIP_ITEM_SHIELD) KxDeAttachShield(scene, id);
    return 1;
}

void EquipDrawOnOff(kxCScene& scene, int id, EQUIP_DRAW type) {
    if (!IsMainChara(id)) return;
    struct Shown {
        bool weapon, sheath, shield;
    };
    // Indexed by the value of EQUIP_DRAW, so the rows must keep the order of the enum. The CHK
    // rows equal their plain counterparts, because the axe is dealt with after the lookup.
    constexpr std::array<Shown, 6> kShown = {{
        {false, false, false},  // OFF
        {true, true, false},    // WEAPON
        {true, true, true},     // ALL
        {true, true, false},    // CHK_WEAPON
        {true, true, true},     // CHK_ALL
        {false, true, false},   // SAYA
    }};
    if (!engine::HasIndex(kShown, type)) return;
    const Shown shown = kShown[type];
    SetActive(scene, WeaponId(id), shown.weapon);
    SetActive(scene, SheathId(id), shown.sheath);
    SetActive(scene, ShieldId(id), shown.shield);
    // An axe is carried without a sheath.
    const bool checked = type == EQUIP_DRAW_CHK_WEAPON || type == EQUIP_DRAW_CHK_ALL;
    if (checked && WornWeaponKind(id) == WTYPE_TOMAHOKE) scene.ResetActive(SCNID::CHARA, SheathId(id));
}

// Matrices and nodes

void SaveInitSwordMat(kxCScene& scene) {
    // Takes whatever the nodes hold now as their initial state, so it has to run before anything
    // poses or moves them. A body that is not loaded keeps its earlier entries.
    for (MAINCHARA_INIT_MATRIX& entry : state().str_mainchara_mat) {
        if (entry.id < 0 || entry.null_name.empty()) continue;
        const Ref<CCharacter2> body = scene.GetCharacter(entry.id);
        if (!body || !body->GetTopFrame()) continue;
        Ref<mgCFrame> level = body->GetFrame(entry.null_name);
        for (Mat4& matrix : entry.mat) {
            // A node near the root may have fewer than three levels; the remaining matrices are
            // then left alone, and RecoverSwordMat stops at the same level.
            if (!level) break;
            matrix = level->GetTransMatrix();
            level = level->GetParent();
        }
    }
}

void RecoverSwordMat(kxCScene& scene, int id) {
    const Ref<CCharacter2> body = scene.GetCharacter(id);
    if (!body) return;
    for (const MAINCHARA_INIT_MATRIX& entry : state().str_mainchara_mat) {
        if (entry.id != id || entry.null_name.empty()) continue;
        Ref<mgCFrame> level = body->GetFrame(entry.null_name);
        for (const Mat4& matrix : entry.mat) {
            if (!level) break;
            level->SetTransMatrix(matrix);
            // Rotation and scale are made neutral at each level, so that nothing set on the node
            // since is added to the restored matrix.
            level->SetRotation(0.0f, 0.0f, 0.0f);
            level->SetScale(1.0f, 1.0f, 1.0f);
            level = level->GetParent();
        }
    }
}

void StepWhipCollision(kxCScene& scene) {
    const Ref<CCharacter2> body = scene.GetCharacter(kWhipWielder);
    const Ref<CCharacter2> whip = scene.GetCharacter(WeaponId(kWhipWielder));
    // The weapon kind is not checked here: a weapon that lacks the whip's nodes is passed over
    // pair by pair below.
    if (!scene.IsActive(SCNID::CHARA, kWhipWielder) || !body || !whip) return;
    for (const NodePair& pair : kWhipNodes) {
        const Ref<mgCFrame> node = whip->GetFrame(pair.weapon);
        const Ref<mgCFrame> hand = body->GetFrame(pair.body);
        const Ref<mgCFrame> parent = node ? node->GetParent() : nullptr;
        if (!hand || !parent) continue;
        Mat4 local;
        // Turns the hand's world matrix into the space of the node's parent, so the node lands on
        // the hand wherever the parent is. With plain shifts, a parent at x = 10 and a hand at x =
        // 12 give a local x of 2.
        mg_calc::mgMulMatrix(local, mg_calc::mgInverseMatrix(parent->GetLWMatrix()), hand->GetLWMatrix());
        node->SetTransMatrix(local);
    }
}

}  // namespace kx::kx_mainchara
