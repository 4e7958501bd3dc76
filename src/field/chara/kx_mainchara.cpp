#include "field/chara/kx_mainchara.hpp"

#include "app/mloop.hpp"
#include "battle/core/btl_cmn.hpp"
#include "chara/chara_snd.hpp"

namespace kx::kx_mainchara {

void EasyLoadChrFile(CCharaSnd& chara, const FileBytePtr& file, mgCStack& stack, bool outline) {
    chara.LoadChrFile(btl_cmn::RequestLoad(file, std::string(mloop::chara_build_cfgname), stack, outline));
}

}  // namespace kx::kx_mainchara
