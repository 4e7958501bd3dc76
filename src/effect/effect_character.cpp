/*
 * Builds the characters that serve effects as models, from a file pack or from another character,
 * and parks or deletes them. Both ways of building start from the same freshly initialised
 * character.
 */
#include "effect/effect_character.hpp"

#include "app/mloop.hpp"
#include "battle/core/btl_cmn.hpp"
#include "chara/character2.hpp"

namespace kx::effect_character {
namespace {

constexpr Vec3 kParkingPlace{0.0f, -2000.0f, 0.0f};

Ref<CCharacter2> New() {
    const auto chara = MakeRef<CCharacter2>();
    chara->Initialize(1);
    return chara;
}

}  // namespace

Ref<CCharacter2> Load(const FileBytePtr& pack, mgCStack& stack) {
    // The request object is shared, so it is initialised again before its fields are filled.
    LoadChrSndInfo& request = btl_cmn::sLoadInfo();
    request.Init();
    request.pack = pack;
    request.info = mloop::chara_build_cfgname;
    request.model_stack = request.motion_stack = &stack;
    request.ol_flag = false;
    const Ref<CCharacter2> chara = New();
    chara->LoadChrFile(request);
    return chara;
}

Ref<CCharacter2> Copy(CCharacter2& source, const mgCStack& stack) {
    const Ref<CCharacter2> chara = New();
    source.Copy(*chara, &stack);
    return chara;
}

void Park(CCharacter& chara) {
    chara.SetPosition(kParkingPlace);
    chara.SetRotation(Vec3());
    // The step comes last so that it runs with the parked position and rotation already set.
    chara.DrawStep(1.0f);
}

void Delete(Ref<CCharacter2>& chara) {
    if (chara) std::exchange(chara, nullptr)->DeleteChara();
}

}  // namespace kx::effect_character
