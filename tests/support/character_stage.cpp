/*
 * Runs characters in a test engine without the rest of the game. A pack is read from the data or
 * built from a text, wrapped in a load request and given to a new member of the cast; Frames then
 * steps the loaders, the cast and the engine together. The application's character builder is a
 * global that lives exactly as long as the stage.
 */
#include "support/character_stage.hpp"

#include "app/app.hpp"
#include "app/asset/asset_bundle_setting_analyzer.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/stage_main.hpp"
#include "chara/tpa_builder.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"

namespace kx::test {

CharacterStage::CharacterStage(std::initializer_list<std::string_view> sets) : TestEngine(sets) {
    mglib::mgInit();
    App::FrameRate60 = eFRAMERATE::FRMRATE_30;
    App::tpaBuilder = MakeRef<TpaBuilder>();
}

// The characters are deleted while the builder and the engine still exist. The global is cleared
// before the builder is released, so nothing can reach it through App from then on.
CharacterStage::~CharacterStage() {
    for (const Ref<CCharacter2>& chara : cast) chara->DeleteChara();
    std::exchange(App::tpaBuilder, nullptr)->Release();
}

FileBytePtr CharacterStage::Read(std::string_view path) {
    const FileBytePtr pack = file::LoadFile2(path);
    // Loading goes on in the background and needs frames to advance. The wait ends after kPatience
    // frames at the latest, and the pack is returned either way.
    for (int frame = 0; frame < kPatience && file::ReadBGSync(); ++frame) Frames();
    return pack;
}

// The layout is a header, the text, and room for one more header where next_adr points. A text of
// 10 bytes gives next_adr = kHeader + 10 and a total of 2 * kHeader + 10.
FileBytePtr CharacterStage::PackOf(std::string_view info, std::string_view path) {
    constexpr int kHeader = FILE_PACK_HEADER::GetClassSize();
    const int size = engine::Count(info);
    const BytePtr bytes = BytePtr::New(kHeader + size + kHeader);
    FILE_PACK_HEADER{.fname = "info.cfg", .adr = kHeader, .size = size, .next_adr = kHeader + size}.Store(bytes);
    std::ranges::copy(info, (bytes + kHeader).Span(size).begin());
    return {bytes, file::GetDevFullPath(path), bytes.remain()};
}

// There is one request, set up anew by each call, so a reference from an earlier call then shows
// the new pack.
LoadChrSndInfo& CharacterStage::Request(const FileBytePtr& pack) {
    m_request.Init();
    m_request.pack = pack;
    m_request.info = "info.cfg";
    m_request.model_stack = m_request.motion_stack = &stack;
    return m_request;
}

CCharacter2& CharacterStage::Add() {
    // The cast holds references, so the character stays where it is when the vector grows.
    CCharacter2& chara = *cast.emplace_back(MakeRef<CCharacter2>());
    chara.Initialize(1);
    return chara;
}

CCharacter2& CharacterStage::Load(const FileBytePtr& pack) {
    CCharacter2& chara = Add();
    chara.LoadChrFile(Request(pack));
    return chara;
}

void CharacterStage::Frames(int count, bool draw) {
    for (int frame = 0; frame < count; ++frame) {
        App::assetManager().Update();
        App::assetAnalyzer().Update();
        App::stageMain().LoadUpdate();
        for (const Ref<CCharacter2>& chara : cast) {
            chara->Step(kStep);
            // Without drawing, the cast is still stepped and the stage still gets its PostUpdate.
            if (!draw) continue;
            chara->DrawStep(1.0f);
            chara->DrawDirect();
        }
        App::stageMain().PostUpdate();
        Step();
    }
}

}  // namespace kx::test
