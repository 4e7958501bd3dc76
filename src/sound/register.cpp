#include "sound/register.hpp"

#include "engine/scene/object.hpp"
#include "sound/front/bgm_player.hpp"
#include "sound/se/se_player.hpp"

namespace kx {

void RegisterSoundClasses() {
    engine::RegisterClass<BgmPlayer>("BgmPlayer");
    engine::RegisterClass<SeHolder>("SeHolder");
    engine::RegisterClass<SePlayer>("SePlayer");
}

}  // namespace kx
