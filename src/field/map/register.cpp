/*
 * Registers three map classes with the engine, each under a string that matches its C++ name
 * without the namespace.
 */
#include "field/map/register.hpp"

#include "field/map/i_stage_map.hpp"
#include "field/map/stage/combine_target.hpp"
#include "field/map/stage/x05map_kairou_gareki.hpp"

namespace kx {

void RegisterMapClasses() {
    engine::RegisterClass<MapSource>("MapSource");
    engine::RegisterClass<CombineTarget>("CombineTarget");
    engine::RegisterClass<x05mapKairouGareki>("x05mapKairouGareki");
}

}  // namespace kx
