/*
 * Binds ten component classes to name strings in one call, each string spelled like its class. It
 * keeps no state of its own and returns nothing. CharacterController comes from the engine
 * namespace, which its string leaves out. A string does not follow when its class is renamed, so
 * the two have to be kept alike by hand.
 */
#include "field/chara/register.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/scene/class.hpp"
#include "field/chara/area_circle.hpp"
#include "field/chara/character_shadow.hpp"
#include "field/chara/field_camera_control.hpp"
#include "field/chara/talk_party_member.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "field/chara/worldview_2.hpp"

namespace kx {

void RegisterFieldCharaClasses() {
    engine::RegisterClass<AreaCircle>("AreaCircle");
    engine::RegisterClass<CharacterShadow>("CharacterShadow");
    engine::RegisterClass<FieldCameraControl>("FieldCameraControl");
    engine::RegisterClass<engine::CharacterController>("CharacterController");
    engine::RegisterClass<AccompaniedNPCButtonWindow>("AccompaniedNPCButtonWindow");
    engine::RegisterClass<AccompaniedNPC>("AccompaniedNPC");
    engine::RegisterClass<TalkPartyMember>("TalkPartyMember");
    engine::RegisterClass<TalkPartyMemberCollider>("TalkPartyMemberCollider");
    engine::RegisterClass<TalkPartyMemberUI>("TalkPartyMemberUI");
    engine::RegisterClass<bird_shadow>("bird_shadow");
}

}  // namespace kx
