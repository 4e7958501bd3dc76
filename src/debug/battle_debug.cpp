/*
 * Stores a developer's battle order and applies it, keeps recent error texts, formats vectors and
 * matrices for traces, and draws a small overlay in battle. The order lives in one shared Settings
 * object, which SettingEnvironment and SettingBattleMonster read to alter the party, the hour and
 * the encounter list. Error texts take a separate path, from LogError into a bounded queue that
 * TakeErrors empties. The trace texts end in Log, which drops them.
 */
#include "debug/battle_debug.hpp"

#include <deque>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/screen.hpp"
#include "field/chara/camera_control.hpp"
#include "port/debug_defs.hpp"
#include "save/user_param.hpp"

namespace kx {

namespace {

std::deque<std::string>& Kept() { return engine::Immortal<std::deque<std::string>>(); }

constexpr int kPartySize = 4;
constexpr int kMonsterSide = 1;
constexpr int kMostShown = 32;
constexpr float kRadiansToDegrees = 57.29578f;

/// At least three whole digits and four decimals, as the battle traces print their figures.
std::string Figure(float value) {
    // The sign is printed apart so that the zero padding to eight characters covers the digits
    // only: 1.5 becomes 001.5000 and -1.5 becomes -001.5000. Negative zero loses its sign, and
    // 1234.5 simply grows to 1234.5000.
    return fmt::format("{}{:08.4f}", std::signbit(value) && value != 0.0f ? "-" : "", std::fabs(value));
}

}  // namespace

void BattleDebug::Log(std::string_view /*text*/) {}

void BattleDebug::LogError(std::string_view text) {
    std::deque<std::string>& kept = Kept();
    // Dropping the oldest before adding holds the queue at kKeptErrors. Equality is enough as a
    // test because texts are added nowhere else.
    if (static_cast<int>(kept.size()) == kKeptErrors) kept.pop_front();
    kept.emplace_back(text);
}

BattleDebug::Settings& BattleDebug::settings() { return engine::Immortal<Settings>(); }

std::vector<std::string> BattleDebug::TakeErrors() {
    std::deque<std::string>& kept = Kept();
    std::vector<std::string> taken(kept.begin(), kept.end());
    kept.clear();
    return taken;
}

std::string BattleDebug::VectorText(std::string_view title, engine::Vec3 vec) {
    return fmt::format("{}{}, {}, {}\n", title, Figure(vec.x), Figure(vec.y), Figure(vec.z));
}

std::string BattleDebug::MatrixText(std::string_view title, const engine::Mat4& m) {
    // No line break is added after the title, so a title meant to stand on its own line must end
    // with one.
    std::string text(title);
    for (int row = 0; row < 4; ++row) {
        // glm keeps columns: m[column][row].
        text += fmt::format("              {}, {}, {}, {}\n", Figure(m[0][row]), Figure(m[1][row]), Figure(m[2][row]),
                            Figure(m[3][row]));
    }
    return text;
}

void BattleDebug::VectorLog(std::string_view title, engine::Vec3 vec) {
    if (!DebugDefs::BATTLE_LOG_OUT) return;
    Log(VectorText(title, vec));
}

void BattleDebug::MatrixLog(std::string_view title, const engine::Mat4& m) {
    if (!DebugDefs::BATTLE_LOG_OUT) return;
    Log(MatrixText(title, m));
}

void BattleDebug::ClearOrderParameter() {
    Settings& s = settings();
    s.FirstAttack = 0;
    s.PlayerLevel = 0;
    s.PlayerNum = 0;
    s.Time = 0.0f;
    s.MapName.reset();
    s.MonsterDefaultSTEFF = 0;
    s.MonsterNo.fill(MONS_ID_INVALID);
    s.MonsterNum.fill(0);
    // One count stays above 0, so SettingBattleMonster still makes a group from a cleared order,
    // with MONS_ID_INVALID as its monster.
    s.MonsterNum[0] = 1;
    s.MonsterActIdx.fill(-1);
    s.TeamMonsterActIdx.fill(-1);
    s.FieldAngleF = -1.0f;
}

void BattleDebug::SettingEnvironment() {
    const Settings& s = settings();
    if (s.PlayerLevel > 0) {
        for (int unit = 0; unit < kPartySize; ++unit) user_param::PlayerLevelUp(unit, s.PlayerLevel);
    }
    if (s.PlayerNum > 0) {
        CUserData& user = kx_main::SaveData().UserData;
        user.InitJoinParyChara(CUserData::PTLINE_INIT);
        for (int unit = 0; unit < s.PlayerNum; ++unit) user.JoinPartyChara(unit);
    }
    if (s.Time > 0.0f) mloop::GetMainScene().SetTime(s.Time);
}

void BattleDebug::SettingBattleMonster(ENCOUNT_MONSTER_LIST& list) {
    const Settings& s = settings();
    // Groups are read from the front, so the counts above 0 must stand first: 2, 1, 0, 0 gives two
    // groups, of two monsters and one. Entries of the list past them are left as they were.
    const int groups =
        static_cast<int>(std::count_if(s.MonsterNum.begin(), s.MonsterNum.end(), [](int n) { return n > 0; }));
    list.groupCount = groups;
    list.first_atk = static_cast<FIRST_ATTACK>(s.FirstAttack);
    list.first_atk_rate = s.FirstAttack != 0 ? 100 : 0;
    for (int g = 0; g < groups; ++g) {
        list.info[static_cast<size_t>(g)].monsterCount = s.MonsterNum[static_cast<size_t>(g)];
        list.info[static_cast<size_t>(g)].monsterID = s.MonsterNo[static_cast<size_t>(g)];
    }
}

void BattleDebug::DebugDisplay(kxCScene& scene) {
    if (!kx_main::IsBattleMode(false)) return;
    // The drawing colour is shared with other immediate-mode code, so it is put back at the end.
    const engine::Color kept = engine::gui::color();
    engine::gui::set_color(engine::kWhite);
    const float width = static_cast<float>(engine::screen::Width());
    if (DebugDefs::BATTLE_ENEMY_PARAM_DISP) {
        std::array<BTL_CHARA_INFO*, kMostShown> monsters{};
        const int count =
            kx_battle::btlChrMan().ChooseSide(kMonsterSide, monsters, kMostShown, true, true, false, -1, true);
        for (int i = 0; i < count && i < kMostShown; ++i) {
            const BTL_CHARA_INFO& m = *monsters[static_cast<size_t>(i)];
            // Eight boxes span the screen: at a width of 1280 each is 160 wide, and the fourth
            // starts at 480.
            engine::gui::Box(
                {static_cast<float>(i) * width / 8.0f, 280.0f, width / 8.0f, 100.0f},
                fmt::format("ID: {:3}\nHP: {:4}\nMP: {:4}\nPW: {:4}\nDF: {:4}\nAG: {:4}", m.unit_id, m.GetHp(),
                            m.GetMp(), m.sts_param.power[1], m.sts_param.defence[1], m.sts_param.agility[1]));
        }
    }
    engine::Vec3 dir{0.0f, 0.0f, 1.0f};
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) dir = camera->GetCameraDir();
    const float length = glm::length(dir);
    // A direction of length 0 is left as it is, which avoids a division by zero. Otherwise the
    // figures lie within 57.30 either way, and the default direction shows as Z: 57.30.
    if (length > 0.0f) dir = dir / length * kRadiansToDegrees;
    engine::gui::Box({0.0f, static_cast<float>(engine::screen::Height()) - 130.0f, 80.0f, 80.0f},
                     fmt::format("Battle CAM\nX: {:.2f}\nY: {:.2f}\nZ: {:.2f}", dir.x, dir.y, dir.z));
    engine::gui::set_color(kept);
}

}  // namespace kx
