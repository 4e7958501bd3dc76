#pragma once

#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "support/test_engine.hpp"

namespace kx::test {

/// As much of the application as characters need.
class CharacterStage : public TestEngine {
public:
    /// The game frames of one engine frame.
    static constexpr float kStep = 2.01f;

    CharacterStage(std::initializer_list<std::string_view> sets = {});
    ~CharacterStage();

    /// Reads a pack and waits for its bundles.
    FileBytePtr Read(std::string_view path);
    /// A pack of one info text, under the full path of a data file.
    static FileBytePtr PackOf(std::string_view info, std::string_view path);
    LoadChrSndInfo& Request(const FileBytePtr& pack);

    /// A new character of the cast.
    CCharacter2& Add();
    CCharacter2& Load(const FileBytePtr& pack);
    CCharacter2& Load(std::string_view path) { return Load(Read(path)); }

    /// Runs frames in which the cast is stepped and drawn.
    void Frames(int count = 1, bool draw = true);

    mgCStack stack;
    std::vector<Ref<CCharacter2>> cast;

private:
    LoadChrSndInfo m_request;
};

}  // namespace kx::test
