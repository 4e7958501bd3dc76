/*
 * Lists the main component's fields for the engine and turns its debug values into a direct start.
 * TestSettings writes to the record that mloop::MainLoop_Update hands to the loop's init routine,
 * so it has to run before that routine to affect it.
 */
#include "app/main_component.hpp"

#include "app/mloop.hpp"
#include "debug/debug_setting.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/world/kx_fieldmap.hpp"

namespace kx {

void main_::Describe(engine::Class<main_>& c) {
    // Each name is paired with its member by hand, so renaming a member does not change the name
    // given to the engine.
    c.Field("dbgStartMap", &main_::dbgStartMap);
    c.Field("dbgOldMap", &main_::dbgOldMap);
    c.Field("dbgProgress", &main_::dbgProgress);
    c.Field("dbgChapterCh", &main_::dbgChapterCh);
    c.Field("dbgChapterCnt", &main_::dbgChapterCnt);
    c.Field("dbgMapCounterID", &main_::dbgMapCounterID);
    c.Field("dbgMapCounterCnt", &main_::dbgMapCounterCnt);
    c.Field("dbgAutoSaveTime", &main_::dbgAutoSaveTime);
    c.Field("shadowTemplate", &main_::shadowTemplate);
    c.Field("ringTemplate", &main_::ringTemplate);
    c.Field("sepiaTemplate", &main_::sepiaTemplate);
}

void main_::TestSettings() const {
    constexpr float kDropHeight = 1000.0f;
    const bool inField = kx_mapinfo::CheckFieldMapName(dbgStartMap);
    Vec3 block;
    if (inField) kx_fieldmap::GetFieldMapBlockPosition(dbgStartMap, block, MAPBG::FIELD);
    // Only a field map has its block looked up. The block gives x and z, while the height is
    // always 1000. dbgAutoSaveTime is not passed on.
    DebugSetting::GameSettings(mloop::GetNowInitArg(), {.startMap = dbgStartMap,
                                                        .oldMap = dbgOldMap,
                                                        .pos = {block.x, kDropHeight, block.z},
                                                        .fieldResume = inField,
                                                        .prog = dbgProgress,
                                                        .chapCh = dbgChapterCh,
                                                        .chapCnt = dbgChapterCnt,
                                                        .mapcID = dbgMapCounterID,
                                                        .mapcCnt = dbgMapCounterCnt});
}

}  // namespace kx
