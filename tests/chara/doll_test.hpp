/*
 * Gives tests a loaded doll and short ways to its materials and node heights.
 */
#pragma once

#include "engine/render/renderer.hpp"
#include "support/character_stage.hpp"

namespace kx {

/// With the character of tests/content/chara on stage.
class DollTest : public testing::Test {
protected:
    static engine::Material& MaterialOf(const CCharacter& chara, int index = 0) {
        return *chara.stageCharacter->modelRenderers.at(0)->materials().at(index);
    }
    static float HeightOf(const CCharacter2& chara, std::string_view node) {
        return chara.FindTransform(node)->localPosition().y;
    }

    test::CharacterStage stage{"chara"};
    // Declared after the stage, which must exist to load it and which holds the character referred
    // to here.
    CCharacter2& doll = stage.Load("chara/doll.chr");
};

}  // namespace kx
