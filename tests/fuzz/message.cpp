#include "app/field/kx_main_save.hpp"
#include "support/page_control.hpp"

// The input is the message. What follows a zero byte also fills the string slots and the hero's name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string input = engine::ToUtf16(std::string(data, data + size));
    const auto pieces = engine::Split(input, u'\0');
    kx::kx_main::SaveData().UserData.set_PlayerName(std::u16string(pieces.back().substr(0, 16)));

    kx::test::TestMessage mes;
    mes.Preset(kx::CMessage::kPresetTalk);
    for (int slot = 1; slot < engine::Count(pieces); ++slot) mes.SetStr(slot - 1, pieces[slot].substr(0, 64));
    mes.SetValue(0, 1);
    mes.Make(pieces.front());
    for (int i = 0; i < 4; ++i) {
        mes.Step();
        mes.Draw();
        mes.GoNextPage();
    }
    mes.MakeAdd(pieces.back());
    mes.CorrectQuessarMes(pieces.front(), 0);
    kx::CMessage::GetBuffMesIdPtr(input, 1);
    return 0;
}
