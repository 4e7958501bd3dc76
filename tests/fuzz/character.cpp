#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "chara/info_scan.hpp"
#include "chara/tpa_builder.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/running_list.hpp"
#include "support/character_stage.hpp"

// The input serves as a pack's info text, motion-event text and face text at once, and then as the pack itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    static auto& stage = *new test::CharacterStage{"chara"};
    static const auto bundle =
        (stage.Read("chara/doll.chr"), App::assetManager().GetAssetAccessor("chara/doll.stage3d"));
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const FileBytePtr pack = stage.PackOf(text, "chara/doll.chr");
    CCharacter2& chara = stage.Load(pack);
    chara.AddTpaList(TpaBuilder::Build(BytePtr::FromText(text), engine::Count(text), *bundle), 1, "fuzz", nullptr);
    chara.LoadSkinFile(stage.Request(pack));
    chara.Copy(stage.Add(), size % 2 ? &stage.stack : nullptr);
    for (int motion = 0; motion < 3; ++motion) {
        chara.SetMotion(motion, MTN::NO_INT);
        stage.Frames(2);
    }
    chara.DeleteData(0);
    for (const auto& each : std::exchange(stage.cast, {})) each->DeleteChara();
    // The engine frees what was destroyed over the next frames, and the renderers' list lets go of them when a drawn
    // frame visits it. An input that leaves memory behind makes the fuzzer run it again and search the whole heap for
    // leaks, which costs far more than the input itself.
    stage.Frames(2, false);
    engine::RunningList<engine::Renderer>::Get().ForEach([](engine::Renderer&) {});

    std::array<LoadChrInfo::PresetInfo, 8> presets;
    int count = engine::Count(presets);
    character::chrCreatePresetInfo(BytePtr::FromText(text), presets, count);
    engine::TakeErrors();
    return 0;
}
