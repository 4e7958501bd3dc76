/*
 * Each function here runs KX_PENDING and then hands back a fixed neutral result: false, null or
 * -1, or nothing at all. The arguments are not read, so callers see their objects unchanged.
 */
#include "engine/core/pending.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/x05map.hpp"

namespace kx {

// clang-format off
bool x05map::IsX05MapLoadFunc() { KX_PENDING(); return false; }
void x05map::WriteSuspendData(CSuspendData&) { KX_PENDING(); }
Ref<CMap> x05map::GetX05MapLight() { KX_PENDING(); return nullptr; }
int kx_main_mapjump::GetOldMapNo() { KX_PENDING(); return -1; }
void kx_mapjump::LoadMapScript(const std::string&) { KX_PENDING(); }
void kx_mapjump::AssignNPCMessage(kxCScene&, mgCMemory&, const BytePtr&, int) { KX_PENDING(); }
void kx_mapjump::ConvertKX3MapData(CMap&, int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
