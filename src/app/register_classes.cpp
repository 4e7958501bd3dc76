/*
 * Brings the component classes of the engine and the game into the class registry in one flat
 * pass. It calls the subsystems' own registration functions one after another, and registers two
 * engine classes, the mesh collider and the video player, by name itself. A static flag lets only
 * the first call through, so a later call returns without touching the registry.
 */
#include "app/register_classes.hpp"

#include "alchemy/register.hpp"
#include "app/register.hpp"
#include "arena/register.hpp"
#include "battle/core/loop/follow_transform.hpp"
#include "battle/ui/register.hpp"
#include "casino/register.hpp"
#include "chara/register.hpp"
#include "debug/register.hpp"
#include "effect/register.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/gui/gui.hpp"
#include "engine/model/model_object.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/render/register.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/register.hpp"
#include "engine/video/video_player.hpp"
#include "facility/register.hpp"
#include "field/chara/register.hpp"
#include "field/map/register.hpp"
#include "field/object/register.hpp"
#include "mapscreen/register.hpp"
#include "menu/field/register.hpp"
#include "online/register.hpp"
#include "port/register.hpp"
#include "record/register.hpp"
#include "sound/register.hpp"
#include "text/register.hpp"
#include "title/register.hpp"
#include "ui/framework/register.hpp"
#include "ui/message/register.hpp"

namespace kx {

void RegisterClasses() {
    // Services also hang their work on the frame here, which must happen once.
    static bool done = false;
    // The exchange sets the flag before the first registration runs, so a call made from inside
    // one of the functions below returns at once instead of starting the list over.
    if (std::exchange(done, true)) return;

    RegisterPortClasses();
    RegisterCharaClasses();
    RegisterBattleClasses();
    RegisterBattleUiClasses();
    RegisterEffectClasses();
    RegisterMapClasses();
    RegisterFieldCharaClasses();
    RegisterFieldObjects();
    engine::RegisterRendering();
    engine::gui::Register();
    engine::RegisterModels();
    engine::Animation::Register();
    engine::RegisterUi();
    RegisterUiFramework();
    RegisterMessageWindows();
    RegisterFacilityClasses();
    RegisterArenaClasses();
    RegisterCasinoClasses();
    RegisterAlchemyClasses();
    RegisterFieldMenu();
    RegisterRecordClasses();
    RegisterMapScreenClasses();
    engine::RegisterAudio();
    // The name is a string of its own, apart from the C++ type, so renaming the type does not
    // change what is registered.
    engine::RegisterClass<engine::MeshCollider>("MeshCollider");
    engine::RegisterClass<engine::VideoPlayer>("VideoPlayer");
    RegisterSoundClasses();
    RegisterTextClasses();
    RegisterOnlineClasses();
    RegisterTitleClasses();
    RegisterDebugClasses();
    RegisterApp();
}

}  // namespace kx
