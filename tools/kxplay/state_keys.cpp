#include "kxplay/state_keys.hpp"

#include "kxplay/picture_box.hpp"
#include "kxplay/state_values.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_main_weather.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/input/virtual_pad_center_button.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/loading_icon.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/btl_script2_commands.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "battle/ui/after_battle_level_up_window.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_damage_pop.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "effect/fade_in_out.hpp"
#include "effect/sky.hpp"
#include "engine/host/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_widget.hpp"
#include "facility/i_shop_ui.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/map_sky.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "kxplay/player.hpp"
#include "kxplay/report.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "menu/legacy/parts/menu_parts_group_manager.hpp"
#include "online/quit_dialog_editor.hpp"
#include "port/conversion.hpp"
#include "port/frame/object_draw_flag.hpp"
#include "port/mg_calc.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_common_process.hpp"
#include "save/save_data_accessor.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "sound/stream/strm_manager.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/balloon/talk_balloon_window.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kxplay {

std::map<std::string, int, std::less<>>& BalloonSteps() {
    static std::map<std::string, int, std::less<>> steps;
    return steps;
}

namespace {

using namespace kx;
using Argument = std::string_view;

// Since the last `baseline` step: "mb" what the process holds beyond it, "objects" the objects alive beyond it.
std::string Growth(Argument what) {
    if (what == "mb") return fmt::to_string(GrowthMegabytes());
    if (what == "objects") return fmt::to_string(GrowthObjects());
    throw StepFailed(fmt::format("growth:{} is neither growth:mb nor growth:objects", what));
}

Vec3 HeroPosition() {
    const auto hero = mloop::GetMainScene().GetControlChara();
    return hero ? hero->GetPosition() : Vec3();
}

// The number of the music on a stream slot of its own, as a screen plays one over the silenced field; -1 for none.
int MusicOfASlot() {
    constexpr std::string_view kFolder = "wav/bgm/BG_", kSuffix = ".mwv";
    const CStrmManager& streams = mloop::GetStrmManager();
    for (int slot = 0; slot < CStrmManager::STRMMAN_NUM; ++slot) {
        const Ref<CStrmObj> stream = streams.pGetStrm(slot);
        // The jingles' slot opens files of the same folder, but a jingle is no music.
        if (slot == STRM_HDL_ID_ME || !stream || stream->GetStatus() != STRM_STAT::PLAY || !stream->OpenFile())
            continue;
        const std::string_view file = *stream->OpenFile();
        if (!file.starts_with(kFolder) || !file.ends_with(kSuffix)) continue;
        const auto number =
            engine::ParseInt(file.substr(kFolder.size(), file.size() - kFolder.size() - kSuffix.size()));
        if (number && *number >= 0) return *number;
    }
    return -1;
}

std::string Music(Argument) {
    kxCScene& scene = mloop::GetMainScene();
    return Text(scene.IsBgmPlaying ? scene.GetBgmNo() : MusicOfASlot());
}

// The field game's control mode, once the field's display has handed the player the controls: 0 on the title, and while
// a map is still being built, when the mode is already set but nothing can move yet.
std::string Control(Argument) {
    const Link<FieldGUIManager> hub = FieldGUIManager::Get();
    const bool field = mloop::GetNowLoopNo() == KXLOOP::MAIN && hub && hub->IsControl();
    return Text(field ? kx_main::GetMainCtrlMode() : CM::CM_NOT);
}

// How far the screen is faded over, from 0 (the picture is clear) to 128 (covered).
// A sky on show whose far plate stands before another camera than the one that films the picture: its view then
// shows the dark behind the sky.
std::string SkyOffCamera(Argument) {
    const kxCScene& scene = mloop::GetMainScene();
    const Ref<CMapSky> sky = scene.GetSky(scene.GetSky(1) ? 1 : 0);
    const Link<SkyFarthestPlate> plate = sky ? sky->farthest_plate() : nullptr;
    const auto camera = App::cameraManager ? App::cameraManager->GetActiveStageCamera() : nullptr;
    if (!plate || !plate->object().activeInScene() || !camera) return Text(false);
    return Text(plate->camera_to_look_at.get() != camera.get());
}

std::string Fade(Argument) { return Text(mloop::GetMainScene().FadeInOut->GetFadeColor().a); }

std::string Dialog(Argument) {
    if (engine::device::OpenQuestion()) return engine::device::OpenQuestion()->title;
    return kx::QuitDialogEditor::openDialog ? kx::QuitDialogEditor::labelTitle : "";
}

// The battle narration's text on show, as queued (before the message window lays it out); empty when none shows.
std::string BattleMessage(Argument) {
    const CBtlMessage& queue = kx_battle::BtlMess();
    const CBtlMessage::MESLIST* shown = queue.IsUsing() ? queue.GetMesListNow() : nullptr;
    return shown && shown->message ? engine::ToUtf8(*shown->message) : "";
}

// How long the battle narration's timed lines, those that go on by themselves after their count, stood on the message
// window: a tap may hurry a line that waits for it, but never one of these.
struct NarrationWatch {
    const CBtlMessage::MESLIST* entry = nullptr;  // the line on the window, while it is a timed one
    std::u16string text;                          // as queued, since the entry is reused
    int frames = 0;
    int left = 0;                 // frames of its count that the line on the window still had to stand, as last seen
    std::optional<int> shortest;  // in the battle on show or the last one
    // The last line of any kind that stood on the window, and the timed lines queued after it that are still to come.
    const CBtlMessage::MESLIST* told = nullptr;
    std::u16string toldText;  // a new round's list reuses the entries
    int toldRound = 0;
    std::vector<std::u16string> toCome;
    std::vector<std::string> untold;  // timed lines that the narration went past without showing
    int numbersSeen = 0;              // of the numbers that the battle's impacts have popped
    std::vector<std::string> early;   // numbers that popped before the line that tells of their target
    std::vector<std::string> late;    // numbers that popped after the line that tells of their target came up
    std::vector<std::string> unsaid;  // numbers that popped with a line that tells of their target but not the number,
                                      // in every battle
    std::vector<std::string> hidden;  // numbers that popped over a combatant whose body another, nearer the camera,
                                      // covered, in every battle
    const CBtlMessage::MESLIST* lineEntry = nullptr;  // the line on the window, of either kind, and since when
    std::u16string lineText;
    int lineFrames = 0;
    std::vector<std::string> hurried;  // timed lines that left the window before their count ran out, in every battle
    // Lines of a turn that came up with no text, in every battle, each named by the line told before it.
    std::vector<std::string> blank;
    const CBtlMessage::MESLIST* blankEntry = nullptr;
    int blankRound = 0;
    // The action being played, and whether a line of its own has stood on the window; the turns played with none, in
    // every battle.
    int turnId = -1;
    int turnRound = -1;
    std::string turnName;
    bool turnTold = false;
    std::vector<std::string> silent;
    bool inBattle = false;
};

NarrationWatch& narration() { return engine::Immortal<NarrationWatch>(); }

bool IsTimed(const CBtlMessage::MESLIST& entry) {
    return entry.wait_cord == BTLMES_WAIT::AUTO || entry.wait_cord == BTLMES_WAIT::CNT;
}

// A line of an action's turn: the openings use 0, the battle's end 10000 and up.
bool IsTurnLine(const CBtlMessage::MESLIST& entry) {
    constexpr int kEndOfBattleIds = 10000;
    return entry.message && IsTimed(entry) && entry.unique_id > 0 && entry.unique_id < kEndOfBattleIds;
}

// Notes each action that the battle plays, from its start to the next one's, and whether one of its own lines stood on
// the window meanwhile: an action that runs, hits, misses or changes nothing is told in at least one line.
void NoteTurnTold(NarrationWatch& watch, bool battle, const CBtlMessage::MESLIST* shown) {
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    const VIS_COMMAND_OBJ* playing = battle && (info.progress == 31 || info.progress == 32) && info.vis_com_obj &&
                                             info.vis_com_obj->act_scene_id >= 0
                                         ? info.vis_com_obj.get()
                                         : nullptr;
    const bool another = playing ? playing->unique_id != watch.turnId || info.round != watch.turnRound : !battle;
    if (another && watch.turnId >= 0) {
        if (!watch.turnTold) watch.silent.push_back(watch.turnName);
        watch.turnId = -1;
    }
    if (playing && watch.turnId < 0) {
        watch.turnId = playing->unique_id;
        watch.turnRound = info.round;
        watch.turnName = fmt::format("round {} turn {}: unit {} acts {}", info.round, playing->unique_id,
                                     playing->unit_id, static_cast<int>(playing->action_tagid));
        watch.turnTold = false;
    }
    if (watch.turnId >= 0 && shown && shown->unique_id == watch.turnId) watch.turnTold = true;
}

// Notes the lines that the narration passed over on its way from the line told before to the one on the window now;
// a new round's list, which does not follow from the line told before, passes over those of the old that were to come.
void NoteToldLine(NarrationWatch& watch, const CBtlMessage::MESLIST* shown) {
    const int round = kx_battle::btlMainInfo().round;
    if (watch.told && (watch.told->message != std::optional(watch.toldText) || watch.toldRound != round))
        watch.told = nullptr;
    if (shown && shown != watch.told) {
        int passed = -1;
        int index = 0;
        for (const CBtlMessage::MESLIST* e = watch.told ? watch.told->next : nullptr; e; e = e->next) {
            if (e == shown) {
                passed = index;
                break;
            }
            if (IsTurnLine(*e)) ++index;
        }
        const int count = passed >= 0 ? passed : engine::Count(watch.toCome);
        for (int i = 0; i < count && i < engine::Count(watch.toCome); ++i)
            watch.untold.push_back(engine::ToUtf8(watch.toCome[static_cast<std::size_t>(i)]));
        watch.told = shown;
        watch.toldText = *shown->message;
        watch.toldRound = round;
    }
    if (!watch.told) return;
    watch.toCome.clear();
    for (const CBtlMessage::MESLIST* e = watch.told ? watch.told->next : nullptr; e; e = e->next) {
        if (IsTurnLine(*e)) watch.toCome.push_back(*e->message);
    }
}

// Notes a line of a turn that came up with nothing to say: its count stands out on an empty window.
void NoteBlankLine(NarrationWatch& watch, const CBtlMessage::MESLIST* shown) {
    constexpr int kEndOfBattleIds = 10000;
    const int round = kx_battle::btlMainInfo().round;
    if (!shown || !shown->message || !shown->message->empty() || !IsTimed(*shown) || shown->unique_id <= 0 ||
        shown->unique_id >= kEndOfBattleIds || (shown == watch.blankEntry && round == watch.blankRound))
        return;
    watch.blankEntry = shown;
    watch.blankRound = round;
    watch.blank.push_back(fmt::format("round {} after \"{}\"", round, engine::ToUtf8(watch.toldText)));
}

std::optional<int> CoveredBy(int id);

// Whether a line holds the number, written out in digits of its own.
bool SaysNumber(std::u16string_view line, int number) {
    const std::u16string digits = engine::ToUtf16(fmt::format("{}", number));
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    for (std::size_t at = line.find(digits); at != std::u16string_view::npos; at = line.find(digits, at + 1)) {
        const std::size_t end = at + digits.size();
        if ((at == 0 || !digit(line[at - 1])) && (end == line.size() || !digit(line[end]))) return true;
    }
    return false;
}

// Notes the numbers popped since the last frame over a combatant whose line, the one that tells what came to it, is not
// the one on the window: a number comes with its line, never before it.
void NoteNumbers(NarrationWatch& watch, const CBtlMessage::MESLIST* shown) {
    const btl_playseqfunc::PRESENT_LOG& log = btl_playseqfunc::PresentLog();
    const int fresh = std::min(log.numbers_shown - watch.numbersSeen, engine::Count(log.numbers));
    watch.numbersSeen = log.numbers_shown;
    if (shown && shown == watch.lineEntry && shown->message == std::optional(watch.lineText)) {
        ++watch.lineFrames;
    } else {
        watch.lineEntry = shown;
        watch.lineText = shown && shown->message ? *shown->message : u"";
        watch.lineFrames = 0;
    }
    const Ref<VIS_COMMAND_OBJ> command = kx_battle::btlMainInfo().vis_com_obj;
    // A notice that names no one and comes before the effect, such as a mighty blow's, tells of the hit whose line
    // follows it: the blow lands with the notice.
    const CBtlMessage::MESLIST* telling = shown;
    while (telling && telling->sub_unique_id < 1 && telling->mestype == CBtlMessage::MESTYPE::BEFORE_EFFECT &&
           telling->next && telling->next->unique_id == telling->unique_id)
        telling = telling->next;
    for (int i = engine::Count(log.numbers) - std::max(fresh, 0); i < engine::Count(log.numbers); ++i) {
        const btl_playseqfunc::PRESENT_LOG::Entry& number = log.numbers[static_cast<std::size_t>(i)];
        bool told = false;
        if (command && telling) {
            for (const auto* records : {&command->target_info, &command->selfreaction_info}) {
                for (const auto& record : *records) {
                    told = told || (record && record->target_scene_id == number.a &&
                                    record->sub_unique_id == telling->sub_unique_id);
                }
            }
        }
        const std::string line = shown && shown->message ? engine::ToUtf8(*shown->message) : "";
        if (const std::optional<int> cover = CoveredBy(number.a))
            watch.hidden.push_back(
                fmt::format("{} over {} behind {} with \"{}\"", std::abs(number.b), number.a, *cover, line));
        if (told && !SaysNumber(telling->message ? *telling->message : u"", std::abs(number.b)))
            watch.unsaid.push_back(fmt::format("{} over {} with \"{}\"", std::abs(number.b), number.a,
                                               telling->message ? engine::ToUtf8(*telling->message) : ""));
        if (!told) {
            watch.early.push_back(fmt::format("{} over {} with \"{}\"", std::abs(number.b), number.a, line));
        } else if (watch.lineFrames > 0) {
            // The impact that pops a number steps the narration on to its line in the same frame.
            watch.late.push_back(
                fmt::format("{} over {} {} frames into \"{}\"", std::abs(number.b), number.a, watch.lineFrames, line));
        }
    }
}

// The shared message window's page as it is laid out; empty while it is closed.
std::string MessageWindowText(Argument) {
    if (!MessageWindowManager::IsMessageWindowUsable()) return "";
    const auto control = MessageWindowUtility::Control();
    if (!control || !control->IsOpened() || !control->WindowControl()) return "";
    return engine::ToUtf8(control->WindowControl()->GetLabelText());
}

// The numbers drawn over the combatants in this frame, each as its value, `over` and the combatant's scene number.
std::string BattleNumbersShown(Argument) {
    const auto runner = engine::scene::FindFirst<BattleDamagePopRunner>();
    if (!runner || !runner->pop) return "";
    std::vector<std::string> shown;
    for (const KX_DAMAGE_SPRITE& slot : runner->pop->damage_sp) {
        if (slot.flag && slot.step > KX_SPRITE_BASE::INVISIBLE_COUNT)
            shown.push_back(fmt::format("{} over {}", slot.val, slot.scene_id));
    }
    return fmt::format("{}", fmt::join(shown, " | "));
}

// The shared window's box on the screen, coming in, standing or going, with no words on it.
std::string MessageBoxEmpty(Argument) {
    if (!MessageWindowManager::IsMessageWindowUsable()) return Text(0);
    const auto control = MessageWindowUtility::Control();
    const auto window = control ? control->WindowControl() : nullptr;
    return Text(window && !window->IsOutOfScreen() && window->GetLabelText().empty());
}

// How long each page of a battle's message window, its narration's lines of either kind and the after-battle screens'
// pages, stood whole on the screen before it gave way: one that went sooner than the shortest count the narration
// gives a timed line was gone before a player could read it, whether a tap or the narration itself took it.
struct PageWatch {
    std::string text;  // the page standing whole, as laid out; lines appended to it leave the earlier ones standing
    int frames = 0;
    std::vector<std::string> unseen;  // in every battle of the play
};

PageWatch& pages() { return engine::Immortal<PageWatch>(); }

void NotePage(bool battle) {
    PageWatch& watch = pages();
    std::string now;
    if (battle && MessageWindowManager::IsMessageWindowUsable()) {
        const auto control = MessageWindowUtility::Control();
        const auto window = control && control->IsOpened() ? control->WindowControl() : nullptr;
        if (window && !window->IsOutOfScreen() && window->IsDrawAllText()) now = engine::ToUtf8(window->GetLabelText());
    }
    while (!now.empty() && (now.back() == ' ' || now.back() == '\n')) now.pop_back();
    if (now == watch.text) {
        if (!now.empty()) ++watch.frames;
        return;
    }
    const bool appended = !watch.text.empty() && now.starts_with(watch.text);
    if (!appended && !watch.text.empty() && watch.frames < btl_mess::BTLMES_WAITTIME_CNT_CONFUSE()) {
        const std::size_t lineStart = watch.text.rfind('\n');
        const std::string line = lineStart == std::string::npos ? watch.text : watch.text.substr(lineStart + 1);
        watch.unseen.push_back(fmt::format("\"{}\" after {} frames", line, watch.frames));
    }
    watch.text = now;
    watch.frames = now.empty() ? 0 : 1;
}

// The state of the battle's state machine; -1 outside a battle.
std::string Battle(Argument) {
    const LM mode = kx_main::MainLoopMode();
    const bool battle = mode == LM::LM_KX_PRE_BATTLE || mode == LM::LM_KX_BATTLE;
    return Text(battle ? kx_battle::btlMainInfo().progress : -1);
}

// The battle camera's running programme; -1 when none runs, and outside a battle.
std::string BattleCamera(Argument) {
    const LM mode = kx_main::MainLoopMode();
    const bool battle = mode == LM::LM_KX_PRE_BATTLE || mode == LM::LM_KX_BATTLE;
    return Text(battle ? btl_script2::btlCamera2().RunningProgram() : -1);
}

// Whether the battle camera's picture holds the current action's actor and each of its targets that is drawn: the
// middle of each body, at half its height, in front of the view and a tenth of the picture's width clear of its sides,
// where its damage number still fits; 1 or 0, -1 without an action.
std::string BattleFramed(Argument) {
    namespace cmds = kx::btl_script2::commands;
    const kx::VIS_COMMAND_OBJ* command = cmds::Current();
    const kx::Link<engine::Camera> camera =
        kx::App::cameraManager ? kx::App::cameraManager->GetStageCamera(kx::CameraID::BATTLE) : nullptr;
    if (!command || !camera) return Text(-1);
    kx::kxCScene& scene = kx::mloop::GetMainScene();
    const auto inside = [&](int id) {
        const kx::Ref<kx::CCharacter2> chr = id >= 0 ? scene.GetCharacter(id) : nullptr;
        if (!chr || !scene.IsActive(kx::SCNID::CHARA, id)) return true;
        const kx::Vec3 middle = chr->GetPosition() + kx::Vec3(0.0f, chr->GetHeight() * 0.5f, 0.0f);
        const kx::Vec3 view = camera->WorldToViewportPoint(kx::Conversion::KX3ToStagePos(middle));
        return view.z > 0.0f && view.x >= 0.1f && view.x <= 0.9f && view.y >= 0.05f && view.y <= 0.95f;
    };
    bool framed = inside(command->act_scene_id);
    for (const int32_t id : cmds::TargetList()) framed = framed && inside(id);
    return Text(framed ? 1 : 0);
}

// The combatant, nearer the battle camera, whose body covers the middle of the body of the one in scene slot `id` on
// the picture; nullopt when none does, or without the battle camera.
std::optional<int> CoveredBy(int id) {
    const kx::Link<engine::Camera> camera =
        kx::App::cameraManager ? kx::App::cameraManager->GetStageCamera(kx::CameraID::BATTLE) : nullptr;
    kx::kxCScene& scene = kx::mloop::GetMainScene();
    const auto shown = [&](int slot) -> kx::Ref<kx::CCharacter2> {
        const kx::Ref<kx::CCharacter2> chr = scene.GetCharacter(slot);
        return chr && scene.IsActive(kx::SCNID::CHARA, slot) ? chr : nullptr;
    };
    const kx::Ref<kx::CCharacter2> target = camera ? shown(id) : nullptr;
    if (!target) return std::nullopt;
    const auto view = [&](kx::Vec3 p) { return camera->WorldToViewportPoint(kx::Conversion::KX3ToStagePos(p)); };
    const kx::Vec3 middle = view(target->GetPosition() + kx::Vec3(0.0f, target->GetHeight() * 0.5f, 0.0f));
    if (middle.z <= 0.0f) return std::nullopt;
    constexpr int kSlots[] = {0,   1,   2,   3,   128, 129, 130, 131, 132, 133, 134, 135,
                              136, 137, 138, 139, 140, 141, 142, 143, 160, 161, 162};
    for (const int slot : kSlots) {
        const kx::Ref<kx::CCharacter2> other = slot != id ? shown(slot) : nullptr;
        if (!other || other->GetHeight() <= 0.0f) continue;
        const kx::Vec3 feet = view(other->GetPosition());
        const kx::Vec3 head = view(other->GetPosition() + kx::Vec3(0.0f, other->GetHeight(), 0.0f));
        if (feet.z <= 0.0f || feet.z >= middle.z) continue;
        // The body as a box as wide as two fifths of its height, in the picture's own proportions.
        const float tall = std::abs(head.y - feet.y);
        const float halfWide = 0.2f * tall / std::max(camera->aspect(), 0.01f);
        if (std::abs(middle.x - feet.x) <= halfWide && middle.y >= std::min(feet.y, head.y) &&
            middle.y <= std::max(feet.y, head.y))
            return slot;
    }
    return std::nullopt;
}

// The battle menus' states: the top menu's (4 while it waits for a tap) and the command menu's (10 while it waits
// for a command); -1 without the menu.
std::string BattleMenu(Argument) {
    const auto top = BattleTopMenu_V2::Get();
    return Text(top ? static_cast<int>(top->Status()) : -1);
}

std::string BattleCommands(Argument) {
    const auto menu = BattleCommandMenu_V2::Get();
    return Text(menu ? static_cast<int>(menu->Status()) : -1);
}

// The monster-side combatants that are alive.
// The field menu's screen on top of its back stack; empty while the menu is closed.
std::string FieldMenu(Argument) {
    const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu();
    return menu && TouchGameUtility::fieldMenuOpened ? menu->GetCurrentMenuName() : "";
}

std::string FieldMenuCommandKey(Argument) {
    const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu();
    return Text(menu ? static_cast<int>(menu->GetMenuCommand()) : 0);
}

// The stored order of the four characters, members or not, such as "3,0,2,1".
std::string PartyOrder(Argument) {
    std::array<int, kCharaCount> line{};
    kx_main::SaveData().UserData.GetPartyLine(line);
    return fmt::format("{}", fmt::join(line, ","));
}

// The members present, by id in the party's order, such as `0,1,2`.
std::string Party(Argument) {
    std::array<int, kCharaCount> line;
    line.fill(-1);
    kx_main::SaveData().UserData.GetNowPartyLine(line);
    std::vector<int> members;
    for (const int id : line) {
        if (id >= 0) members.push_back(id);
    }
    return fmt::format("{}", fmt::join(members, ","));
}

// A character's experience, which the save keeps; a character id outside the party's four is refused.
std::string Experience(Argument id) {
    const KX_PERSON_STATUS_PARAM* member = kx_main::SaveData().UserData.GetUnitParamCharaID(Number(id));
    if (!member) throw StepFailed(fmt::format("'{}' is not a character", id));
    return Text(member->GetExp());
}

// The points in a skill line, as "character,line".
std::string SkillLine(Argument which) {
    const std::size_t comma = which.find(',');
    if (comma == Argument::npos) throw StepFailed(fmt::format("'{}' is not a character and a line", which));
    return Text(
        kx_main::SaveData().UserData.GetSkillParam(Number(which.substr(0, comma)), Number(which.substr(comma + 1))));
}

// The item that a character wears in a place, as "character,place" (0 weapon, 1 body, 2 shield, 3 head, 4 accessory);
// 0 when the place is empty.
std::string Worn(Argument which) {
    const std::size_t comma = which.find(',');
    if (comma == Argument::npos) throw StepFailed(fmt::format("'{}' is not a character and a place", which));
    return Text(
        kx_main::SaveData().UserData.GetNowEquipNo(Number(which.substr(0, comma)), Number(which.substr(comma + 1))));
}

// Whether a game slot holds a save: 0 to 2 the logs, 3 the suspend slot, 4 the auto slot.
std::string Slot(Argument no) {
    const int slot = Number(no);
    if (slot < 0 || slot >= static_cast<int>(eSaveCommonProcess::AllSlotNum)) return "0";
    return Text(SaveDataAccessor::ForNormal::exist(static_cast<eSaveCommonProcess>(slot)));
}

// The items that a holder carries, in their order: a character id, or 4 for the bag.
std::string Carried(Argument holder) {
    const int id = Number(holder);
    if (id < 0 || id > 4) throw StepFailed(fmt::format("'{}' is no character and not the bag", holder));
    CPartyItemData& items = kx_main::SaveData().UserData.PartyItemData;
    std::string list;
    for (int slot = 0; const int item = items.GetItemListNo(id, slot); ++slot) {
        if (item <= 0) break;
        list += (list.empty() ? "" : ",") + Text(item);
    }
    return list;
}

std::string Monsters(Argument) {
    int living = 0;
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().battle_chara) {
        living += CBattleCharaMan::IsValidCharaInfo(&chara) && chara.IsSide() == 1 && chara.GetHp() > 0;
    }
    return Text(living);
}

// The HP of character C's combatant in the battle on show; -1 outside a battle and for one who is not in it.
std::string BattleHp(Argument id) {
    const int unit = btl_chrinfo::BTL_USER_UNIT_ID + Number(id);
    if (kx_main::MainLoopMode() != LM::LM_KX_BATTLE) return "-1";
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().battle_chara) {
        if (CBattleCharaMan::IsValidCharaInfo(&chara) && chara.unit_id == unit) return Text(chara.GetHp());
    }
    return "-1";
}

// The actions of the visual commands that character C's turns played in the battle on show, or in the last one.
std::string BattleActions(Argument id) {
    const int unit = btl_chrinfo::BTL_USER_UNIT_ID + Number(id);
    const auto& played = btl_playseq::BtlPlaySeq().played_turns;
    std::vector<int> actions;
    for (std::size_t i = FirstTurnOfLastBattle(); i < played.size(); ++i) {
        if (played[i].unit == unit) actions.push_back(played[i].action);
    }
    return fmt::format("{}", fmt::join(actions, ","));
}

// How many turns of all the battles since start-up unit U played action A, as "unit,action": U a character id (0 to 3)
// for a member of the party, or a monster's unit (100 and above) for every monster of that kind.
std::string Played(Argument which) {
    constexpr int kFirstMonsterUnit = 100;
    const std::size_t comma = which.find(',');
    if (comma == Argument::npos) throw StepFailed(fmt::format("'{}' is not a unit and an action", which));
    const int id = Number(which.substr(0, comma));
    const int unit = id >= kFirstMonsterUnit ? id : btl_chrinfo::BTL_USER_UNIT_ID + id;
    const int action = Number(which.substr(comma + 1));
    const auto& played = btl_playseq::BtlPlaySeq().played_turns;
    return Text(
        std::ranges::count_if(played, [&](const auto& turn) { return turn.unit == unit && turn.action == action; }));
}

// The commands that the party AI gave member C in the battle on show, or in the last one, oldest first.
std::string TacticsHistory(Argument id) {
    const int member = Number(id);
    const auto& history = kx_player_ai::PlayerAIParam().AICommandHistory;
    if (member < 0 || member >= static_cast<int>(history.size())) return "";
    return fmt::format("{}", fmt::join(history[static_cast<std::size_t>(member)], ","));
}

// The colour that a battle's flash bound to scene character N adds, as "r,g,b"; empty when none is bound to it.
std::string Flash(Argument id) {
    const int scene = Number(id);
    const CHARA_FLUSH* flash = scene >= 0 ? kx_btleffect::GetCharaFlushSeq(scene) : nullptr;
    return flash ? fmt::format("{},{},{}", flash->r, flash->g, flash->b) : "";
}

// Where the scene's character N stands, as "x,y,z" in game units; empty when the scene has no character N.
std::string Place(Argument id) {
    const Ref<CCharacter2> chara = mloop::GetMainScene().GetCharacter(Number(id));
    if (!chara) return "";
    const Vec3 at = chara->GetPosition();
    return fmt::format("{},{},{}", Text(at.x), Text(at.y), Text(at.z));
}

// Which way the scene's character of that id faces, in whole degrees from +z towards +x, -180 to 180; empty without
// him.
std::string Yaw(Argument id) {
    const Ref<CCharacter2> chara = mloop::GetMainScene().GetCharacter(Number(id));
    if (!chara) return "";
    return Text(engine::RoundToInt(mg_calc::mgAngleLimit(chara->GetRotation().y) * 180.0f / std::numbers::pi_v<float>));
}

// Where the menu parts' group of that id stands, and whether it is drawn, as "x,y,drawn"; empty without the parts.
std::string MenuPart(Argument id) {
    const CMenuPartsGroupManager* parts = menu_base::GetMenuPartsMan();
    if (!parts) return "";
    int x = 0, y = 0;
    parts->GetPos(Number(id), x, y);
    return fmt::format("{},{},{}", x, y, parts->IsDraw(Number(id)) ? 1 : 0);
}

// The button in the middle of the pad, shown or not; none without a pad.
Link<VirtualPadCenterButton> PadCentreButton() {
    const auto pad = engine::scene::FindFirst<VirtualPadDir8>();
    return pad ? pad->object().GetInTree<VirtualPadCenterButton>(engine::Search::InactiveToo) : nullptr;
}

std::string WholeUnits(Vec3 at) {
    const auto whole = [](float v) { return engine::RoundToInt(v); };
    return fmt::format("{},{},{}", whole(at.x), whole(at.y), whole(at.z));
}

}  // namespace

std::string BalloonOwner(const cNaviWin::sNaviInfo& info) {
    if (info.kind == cNaviWin::eNaviKind::NPC) return fmt::format("npc:{}", info.npc_id);
    if (info.obj_type == cNaviWin::eNaviObj::MAPEVENT) return info.edata ? info.edata->GetFuncName().value_or("") : "";
    return info.mparts ? info.mparts->GetName() : "";
}

namespace {

// The navigator's balloons on show, in slot order, as "owner@x,y,z" of the spot each hangs over, joined by ";".
std::string Balloons(Argument) {
    const Link<TalkBalloonControl> balloons = TalkBalloonControl::Instance();
    std::vector<std::string> shown;
    for (int n = 0; n < cNaviWin::NAVIWIN_MAX; ++n) {
        const cNaviWin::sNaviWinInfo& slot = cNaviWin::state().NaviWinInfo[n];
        if (slot.status != cNaviWin::eNaviStatus::BALLOON || !balloons || !balloons->IsDisplay(n)) continue;
        shown.push_back(BalloonOwner(slot.info) + "@" + WholeUnits(slot.info.pos));
    }
    return fmt::format("{}", fmt::join(shown, ";"));
}

// What takes a tap somewhere on a balloon's touch box, if not the balloon itself: the name of the object whose box
// does ("off" past the edge of the picture, where nothing does). Another balloon in front of it is no fault of it, and
// a balloon that no camera shows takes no tap at all.
std::optional<std::string> TakesTapOn(const TalkBalloonWindow& window, const BalloonManager& manager) {
    const engine::BoxCollider& own = *window.balloonCollider;
    const engine::Bounds box = own.bounds();
    constexpr float kAcross[] = {0.02f, 0.25f, 0.5f, 0.75f, 0.98f};
    for (const float u : kAcross) {
        for (const float v : kAcross) {
            const Vec3 at{glm::mix(box.min().x, box.max().x, u), glm::mix(box.min().y, box.max().y, v), box.center.z};
            const auto point = engine::UICamera::ScreenPointOf(at, window.object().layer);
            if (!point) return std::nullopt;  // no camera shows it
            const Link<engine::BoxCollider> hit = engine::UICamera::Raycast(*point);
            if (hit.get() == &own) continue;
            if (!hit) return "off";
            bool balloon = false;
            for (Link<engine::Object> up = hit->object().parent(); up && !balloon; up = up->parent())
                balloon = up.get() == &manager.object();
            if (balloon) continue;
            return hit->object().name;
        }
    }
    return std::nullopt;
}

// Calls `visit` with each window of the navigator's balloons on show whose touch box is on: the balloons a tap may
// reach.
template <typename Visit>
void ForEachTouchableBalloon(TalkBalloonControl& balloons, BalloonManager& manager, Visit visit) {
    for (int n = 0; n < cNaviWin::NAVIWIN_MAX; ++n) {
        const cNaviWin::sNaviWinInfo& slot = cNaviWin::state().NaviWinInfo[n];
        if (slot.status != cNaviWin::eNaviStatus::BALLOON || !balloons.IsDisplay(n)) continue;
        for (int kind = 0; kind < BalloonManager::TEMPLATE_NUM; ++kind) {
            const Link<TalkBalloonWindow> window = manager.Window(n, kind);
            if (!window || !window->object().activeInScene() || !window->balloonCollider ||
                !window->balloonCollider->enabled())
                continue;
            visit(slot, *window);
        }
    }
}

// The navigator's balloons on show that a tap on them does not reach all over, as "owner>what" with what takes the
// tap there instead, joined by ";". A balloon whose point lies off the screen, which stays off it, is left out.
std::string BalloonsCovered(Argument) {
    const Link<TalkBalloonControl> balloons = TalkBalloonControl::Instance();
    const Link<BalloonManager> manager = BalloonManager::Get();
    if (!balloons || !manager) return "";
    std::vector<std::string> covered;
    ForEachTouchableBalloon(*balloons, *manager, [&](const cNaviWin::sNaviWinInfo& slot, TalkBalloonWindow& window) {
        if (!manager->inScreen.Contains(Vec2(manager->object().ToLocal(window.object().position())))) return;
        if (const auto what = TakesTapOn(window, *manager)) covered.push_back(BalloonOwner(slot.info) + ">" + *what);
    });
    return fmt::format("{}", fmt::join(covered, ";"));
}

// The pairs of the navigator's balloons on show whose touch boxes overlap or come within a finger's edge of each other
// (8 layout units), so that a tap meant for one may take the other: as "owner+owner", joined by ";".
std::string BalloonsTouching(Argument) {
    constexpr float kFingerEdge = 8.0f;
    const Link<TalkBalloonControl> balloons = TalkBalloonControl::Instance();
    const Link<BalloonManager> manager = BalloonManager::Get();
    if (!balloons || !manager) return "";
    struct Shown {
        std::string owner;
        engine::Bounds box;
    };
    std::vector<Shown> shown;
    ForEachTouchableBalloon(*balloons, *manager, [&](const cNaviWin::sNaviWinInfo& slot, TalkBalloonWindow& window) {
        shown.push_back({BalloonOwner(slot.info), window.balloonCollider->bounds()});
    });
    std::vector<std::string> touching;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const engine::Bounds &a = shown[i].box, &b = shown[j].box;
            const float apart =
                std::max({b.min().x - a.max().x, a.min().x - b.max().x, b.min().y - a.max().y, a.min().y - b.max().y});
            if (apart < kFingerEdge) touching.push_back(shown[i].owner + "+" + shown[j].owner);
        }
    }
    return fmt::format("{}", fmt::join(touching, ";"));
}

// The navigator's balloons on show that stand aside from the point they offer, so that their thing's column runs past
// them and they hang over whatever stands beside it: as "owner", joined by ";". A balloon whose point lies off the
// part of the screen that the balloons' camera shows, which leans in from the edge, is left out. So is one that stands
// beside another balloon over its own point, as two things side by side share the room over them; but not one pushed
// aside by a balloon that stands off its own point itself, leaning in from the edge or raised over a button, which
// could as well give way.
std::string BalloonsAside(Argument) {
    const Link<TalkBalloonControl> balloons = TalkBalloonControl::Instance();
    const Link<BalloonManager> manager = BalloonManager::Get();
    if (!balloons || !manager) return "";
    // Each shown balloon's touch box, grown as far as it goes, with where it stands and the point it offers.
    struct Shown {
        int slot;
        Vec2 at, point, low, high;
    };
    std::vector<Shown> shown;
    for (int n = 0; n < cNaviWin::NAVIWIN_MAX; ++n) {
        const cNaviWin::sNaviWinInfo& slot = cNaviWin::state().NaviWinInfo[n];
        const auto point = balloons->PointOf(n);
        if (slot.status != cNaviWin::eNaviStatus::BALLOON || !balloons->IsDisplay(n) || !point) continue;
        for (int kind = 0; kind < BalloonManager::TEMPLATE_NUM; ++kind) {
            const Link<TalkBalloonWindow> window = manager->Window(n, kind);
            if (!window || !window->object().activeInScene() || !window->balloonCollider ||
                !window->balloonCollider->enabled())
                continue;
            const engine::BoxCollider& box = *window->balloonCollider;
            const Vec2 at = Vec2(window->object().localPosition());
            const Vec2 middle = at + Vec2(box.center), half = Vec2(box.size) * 0.5f * 1.15f;
            shown.push_back({n, at, *point, middle - half, middle + half});
        }
    }
    const engine::Rect& screen = balloons->ShownScreen();
    const auto offOwnPoint = [](const Shown& s) {
        return std::abs(s.at.x - s.point.x) > 1.0f || s.at.y > s.point.y + 1.0f;
    };
    std::vector<std::string> aside;
    for (int n = 0; n < cNaviWin::NAVIWIN_MAX; ++n) {
        bool off = false;
        for (const Shown& s : shown) {
            if (s.slot != n || !screen.Contains(s.point)) continue;
            // Grown as far as it goes, a balloon that stands against the screen's edge can come no nearer its point.
            const bool leftOf = s.point.x < s.low.x && s.low.x > screen.x + 0.5f;
            const bool rightOf = s.point.x > s.high.x && s.high.x < screen.xMax() - 0.5f;
            off = off || leftOf || rightOf;
            // Over its own point, as far as the screen lets it, it would stand in another's way that stands off its
            // own.
            const float toColumn = s.point.x - s.at.x;
            const Vec2 low{s.low.x + toColumn, s.low.y}, high{s.high.x + toColumn, s.high.y};
            if (std::abs(toColumn) <= 1.0f || low.x < screen.x - 0.5f || high.x > screen.xMax() + 0.5f) continue;
            off = off || std::ranges::any_of(shown, [&](const Shown& other) {
                      return other.slot != n && offOwnPoint(other) && other.low.x < high.x && other.high.x > low.x &&
                             other.low.y < high.y && other.high.y > low.y;
                  });
        }
        if (off) aside.push_back(BalloonOwner(cNaviWin::state().NaviWinInfo[n].info));
    }
    return fmt::format("{}", fmt::join(aside, ";"));
}

// The navigator's balloons on show whose middle lies inside the box round what the main map's part of that place name
// draws in the main camera's picture, as "owner", joined by ";": a balloon that hangs over its owner's own shape
// names it there, and one over something else's seems to be that thing's. Empty without the part or while a corner
// of that box lies behind the camera.
std::string BalloonsOver(Argument name) {
    const Link<engine::Camera> camera = engine::Camera::Main();
    const Ref<CMap> map = mloop::GetMainScene().GetMainMap();
    const Ref<CMapParts> part = map ? map->GetPlaceParts(name) : nullptr;
    const Link<TalkBalloonControl> balloons = TalkBalloonControl::Instance();
    const Link<BalloonManager> manager = BalloonManager::Get();
    if (!camera || !part || !balloons || !manager) return "";
    const auto drawn = PictureBoxOf(*camera, *part);  // its lowest and highest corner in the picture
    if (!drawn) return "";
    std::vector<std::string> over;
    ForEachTouchableBalloon(*balloons, *manager, [&](const cNaviWin::sNaviWinInfo& slot, TalkBalloonWindow& window) {
        const auto middle =
            engine::UICamera::ScreenPointOf(window.balloonCollider->bounds().center, window.object().layer);
        if (middle && glm::all(glm::greaterThanEqual(*middle, drawn->first)) &&
            glm::all(glm::lessThanEqual(*middle, drawn->second)))
            over.push_back(BalloonOwner(slot.info));
    });
    return fmt::format("{}", fmt::join(over, ";"));
}

// Where the main map's part of that place name stands, as "x,y,z" in whole game units; empty when there is none.
std::string Part(Argument name) {
    const Ref<CMap> map = mloop::GetMainScene().GetMainMap();
    const Ref<CMapParts> part = map ? map->GetPlaceParts(name) : nullptr;
    return part ? WholeUnits(part->GetPosition()) : "";
}

// The piece of the main map's part that "PLACE/PIECE" names, or none.
Ref<CMapPiece> NamedPiece(Argument name) {
    const size_t slash = name.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const Ref<CMap> map = mloop::GetMainScene().GetMainMap();
    const Ref<CMapParts> part = map ? map->GetPlaceParts(name.substr(0, slash)) : nullptr;
    return part ? part->SearchPiece(name.substr(slash + 1)) : nullptr;
}

// How far the piece of the main map's part that "PLACE/PIECE" names is turned about the upright, in whole degrees from
// -180 to 180, as a door's leaf swings; empty when the map has no such part or piece.
std::string PieceYaw(Argument name) {
    const Ref<CMapPiece> piece = NamedPiece(name);
    if (!piece) return "";
    return Text(engine::RoundToInt(mg_calc::mgAngleLimit(piece->GetRotation().y) * 180.0f / std::numbers::pi_v<float>));
}

// Whether that piece of the main map's part of that place name is drawn, as "PLACE/PIECE": switched on and within its
// hours, 1 or 0; empty when the map has no such part or piece.
std::string PieceShown(Argument name) {
    const Ref<CMapPiece> piece = NamedPiece(name);
    if (!piece) return "";
    return Text(piece->IsEnable() && (piece->GetDrawOffFlag() & xobject::TIME_DRAW_OFF) == 0);
}

// The motion that the scene's character N plays; empty when the scene has no character N.
std::string Motion(Argument id) {
    const Ref<CCharacter2> chara = mloop::GetMainScene().GetCharacter(Number(id));
    return chara ? chara->GetNowMotionName().value_or("") : "";
}

// The bundle of the body that the scene's character N wears, such as "chara/c002_skin1.stage3d"; empty when it has
// none.
std::string Body(Argument id) {
    const Ref<CCharacter2> chara = mloop::GetMainScene().GetCharacter(Number(id));
    return chara && chara->stageCharacter && chara->stageCharacter->modelObject ? chara->stageCharacter->skinFilePath
                                                                                : "";
}

// The shop screen's status, -1 while none is open.
std::string ShopStatus(Argument) {
    const Link<iShopUI> shop = iShopUI::Get();
    return Text(shop ? static_cast<int>(shop->GetStatus()) : -1);
}

// The unique ids of the guests that walk with the party in the main scene, joined by ",": empty when none does.
std::string Guests(Argument) {
    const kxCScene& scene = mloop::GetMainScene();
    std::vector<int> ids;
    for (int no = 0; no < scene.GetPartyNPCNum(); ++no) ids.push_back(scene.GetPartyNPCID(no));
    return fmt::format("{}", fmt::join(ids, ","));
}

// Where the first guest stands from the controlled character; nothing while no guest has been built in the scene.
std::optional<Vec3> GuestFromLeader() {
    kxCScene& scene = mloop::GetMainScene();
    if (scene.GetPartyNPCNum() < 1) return std::nullopt;
    const auto guest = scene.GetCharacter(scene.GetVillagerMan().GetSceneCharaID(scene.GetPartyNPCID(0)));
    const auto hero = scene.GetControlChara();
    if (!guest || !hero) return std::nullopt;
    return Vec3(guest->GetPosition() - hero->GetPosition());
}

// How far the first guest stands from the controlled character, in game units along the ground; -1 while no
// guest has been built in the scene.
std::string GuestDistance(Argument) {
    const auto gap = GuestFromLeader();
    return gap ? Text(std::sqrt(gap->x * gap->x + gap->z * gap->z)) : "-1";
}

// How far the first guest's feet stand above the controlled character's, in game units, negative below; empty while
// no guest has been built in the scene.
std::string GuestHeight(Argument) {
    const auto gap = GuestFromLeader();
    return gap ? Text(gap->y) : "";
}

// How far the scene's character N stands from the controlled character, in game units; -1 without either.
std::string DistanceTo(Argument id) {
    kxCScene& scene = mloop::GetMainScene();
    const Ref<CCharacter2> other = scene.GetCharacter(Number(id));
    const Ref<CCharacter2> hero = scene.GetControlChara();
    if (!other || !hero) return "-1";
    return Text(glm::distance(other->GetPosition(), hero->GetPosition()));
}

// How high the field camera stands over the point it looks at, in whole game units; empty without the camera.
std::string CameraHeight(Argument) {
    const Ref<CCameraControl> camera = mloop::GetMainScene().GetCamera(CameraID::MAIN);
    if (!camera) return "";
    return Text(engine::RoundToInt(camera->GetPos().y - camera->GetRef().y));
}

// How far the field camera stands from the point it looks at, in whole game units; empty without the camera.
std::string CameraDistance(Argument) {
    const Ref<CCameraControl> camera = mloop::GetMainScene().GetCamera(CameraID::MAIN);
    if (!camera) return "";
    return Text(engine::RoundToInt(glm::distance(camera->GetPos(), camera->GetRef())));
}

// Which way the field camera looks from, in whole degrees from -180 to 180 (the yaw of its view, 0 with the camera on
// the +z side of what it looks at); empty without one.
std::string CameraYaw(Argument) {
    const Ref<CCameraControl> camera = mloop::GetMainScene().GetCamera(CameraID::MAIN);
    if (!camera) return "";
    return Text(engine::RoundToInt(camera->GetAngleY() * 180.0f / std::numbers::pi_v<float>));
}

// How far the field camera's view is turned from straight behind the controlled character, in whole degrees from 0
// to 180, as the turn-back arrow puts it; empty without the camera or the character.
std::string CameraOffBehind(Argument) {
    kxCScene& scene = mloop::GetMainScene();
    const Ref<CCameraControl> camera = scene.GetCamera(CameraID::MAIN);
    const Ref<CCharacter2> hero = scene.GetControlChara();
    if (!camera || !hero) return "";
    const float off = mg_calc::mgAngleLimit(camera->GetAngleY() - (hero->GetRotation().y - mg_calc::PI));
    return Text(engine::RoundToInt(std::abs(off) * 180.0f / std::numbers::pi_v<float>));
}

// The unique id of the guest whose face the companion's talk button shows, -1 while the button is away or absent.
std::string CompanionButton(Argument) {
    const AccompaniedNPC* flow = AccompaniedNPC::Get();
    return Text(flow && flow->IsVisibleNPCTalkButton() ? flow->visibleNpcId : -1);
}

// docs/playing.md lists these.
// How bright the widget of that name or path is drawn, its brightest colour channel to two places: 1 as built, lower
// while a screen dims what stands behind its question; -1 when there is no such widget.
std::string Tint(Argument name) {
    const auto object = engine::scene::Find(name);
    const auto widget = object ? object->Get<engine::UIWidget>() : nullptr;
    if (!widget) return Text(-1);
    const Vec4 colour = widget->color.vector();
    const float brightest = std::max({colour.r, colour.g, colour.b});
    return Text(static_cast<float>(engine::RoundToInt(brightest * 100.0f)) / 100.0f);
}

// The object's own scale across, to two places, which a scale tween shows and hides widgets by; -1 when there is no
// such object.
std::string OwnScale(Argument name) {
    const auto object = engine::scene::Find(name);
    if (!object) return Text(-1);
    return Text(static_cast<float>(engine::RoundToInt(object->localScale().x * 100.0f)) / 100.0f);
}

// How far the object is turned in the screen's plane, in whole degrees from -180 to 180; empty when there is no such
// object. The map screens turn their arrows so.
std::string OwnTurn(Argument name) {
    const auto object = engine::scene::Find(name);
    if (!object) return {};
    const int degrees = engine::RoundToInt(object->localEuler().z);
    return Text((degrees % 360 + 540) % 360 - 180);
}

constexpr StateKey kKeys[] = {
    {"active:", [](Argument name) { return Text(engine::scene::Find(name) != nullptr); }},
    {"battle", Battle},
    {"battle_actions:", BattleActions},
    {"battle_camera", BattleCamera},
    {"battle_commands", BattleCommands},
    {"battle_framed", BattleFramed},
    {"battle_actor",
     [](Argument) {
         const kx::VIS_COMMAND_OBJ* command = kx::btl_script2::commands::Current();
         return Text(command ? command->act_scene_id : -1);
     }},
    {"battle_longest_turn", [](Argument) { return Text(btl_playseq::BtlPlaySeq().longest_turn_frames); }},
    {"balloons", Balloons},
    {"balloons_covered", BalloonsCovered},
    {"balloons_touching", BalloonsTouching},
    {"balloons_aside", BalloonsAside},
    {"bank", [](Argument) { return Text(kx_main::SaveData().UserData.BankMoney()); }},
    {"battle_member",
     [](Argument) {
         const auto menu = BattleCommandMenu_V2::Get();
         return Text(menu ? menu->targetPlayerOrder : -1);
     }},
    {"battle_menu", BattleMenu},
    {"battle_message", BattleMessage},
    {"battle_line_shortest", [](Argument) { return Text(narration().shortest.value_or(0)); }},
    {"battle_lines_untold", [](Argument) { return fmt::format("{}", fmt::join(narration().untold, " | ")); }},
    {"battle_lines_short", [](Argument) { return fmt::format("{}", fmt::join(narration().hurried, " | ")); }},
    {"battle_lines_blank", [](Argument) { return fmt::format("{}", fmt::join(narration().blank, " | ")); }},
    {"battle_numbers_hidden", [](Argument) { return fmt::format("{}", fmt::join(narration().hidden, " | ")); }},
    {"battle_numbers_unsaid", [](Argument) { return fmt::format("{}", fmt::join(narration().unsaid, " | ")); }},
    {"battle_turns_untold", [](Argument) { return fmt::format("{}", fmt::join(narration().silent, " | ")); }},
    {"battle_lines_unread", [](Argument) { return fmt::format("{}", fmt::join(pages().unseen, " | ")); }},
    {"battle_numbers_early", [](Argument) { return fmt::format("{}", fmt::join(narration().early, " | ")); }},
    {"battle_numbers_shown", BattleNumbersShown},
    {"battle_numbers_late", [](Argument) { return fmt::format("{}", fmt::join(narration().late, " | ")); }},
    {"battle_hp:", BattleHp},
    {"battle_covered:", [](Argument id) { return Text(CoveredBy(Number(id)).value_or(-1)); }},
    {"battle_experience", [](Argument) { return Text(kx_battle::BtlResult().GetResult().exp); }},
    {"battle_result", [](Argument) { return Text(kx_battle::btlMainInfo().battle_result); }},
    {"carried:", Carried},
    {"companion", CompanionButton},
    {"death_effects", [](Argument) { return Text(kx_btleffect::IsDrawDeadEffect()); }},
    {"dialog", Dialog},
    {"control", Control},
    {"encounter", [](Argument) { return Text(kx_battle::EncountMonsters().NextEncountDistance); }},
    {"event", [](Argument) { return Text(ScriptFunc::Runner().RunningEvent()); }},
    {"experience:", Experience},
    {"fade", Fade},
    {"loading_icon", [](Argument) { return Text(LoadingIcon::IsRender()); }},
    {"flash:", Flash},
    {"flag:", [](Argument no) { return Text(kx_main::SaveData().GetBitFlag(Number(no))); }},
    {"story:", [](Argument no) { return Text(kx_main::SaveData().Scenario.GetBitFlag(Number(no))); }},
    {"gold", [](Argument) { return Text(kx_main::SaveData().UserData.Money()); }},
    {"hour", [](Argument) { return Text(mloop::GetMainScene().GetTime()); }},
    {"growth:", Growth},
    {"guests", Guests},
    {"guest_distance", GuestDistance},
    {"guest_height", GuestHeight},
    {"distance:", DistanceTo},
    {"camera_height", CameraHeight},
    {"camera_yaw", CameraYaw},
    {"camera_distance", CameraDistance},
    {"camera_off_behind", CameraOffBehind},
    {"hp:", [](Argument id) { return Text(kx_main::SaveData().UserData.GetHp(Number(id))); }},
    {"hp_max:", [](Argument id) { return Text(kx_main::SaveData().UserData.GetHpMax(Number(id))); }},
    {"item:", [](Argument no) { return Text(kx_main::SaveData().UserData.IsHaveItem(Number(no))); }},
    {"locks", [](Argument) { return Text(engine::UICamera::GetLockCount() + engine::UICamera::IsSystemBlockInput()); }},
    {"level:", [](Argument id) { return Text(kx_main::SaveData().UserData.GetLevel(Number(id), 1)); }},
    {"loop", [](Argument) { return Text(mloop::GetNowLoopNo()); }},
    {"key", [](Argument) { return kx_menu::GetMenuCtrlIF()->GetActiveKeyName(); }},
    {"map", [](Argument) { return mloop::GetMainScene().GetMainMapName().value_or(""); }},
    {"menu", FieldMenu},
    {"menu_part:", MenuPart},
    {"menu_command", FieldMenuCommandKey},
    {"menu_opened", [](Argument) { return Text(TouchGameUtility::fieldMenuOpened); }},
    {"message_window", MessageWindowText},
    {"message_box_empty", MessageBoxEmpty},
    {"motion:", Motion},
    {"body:", Body},
    {"mode", [](Argument) { return Text(kx_main::MainLoopMode()); }},
    {"monkey_frames", [](Argument) { return Text(MonkeyFrames()); }},
    {"monsters", Monsters},
    // How far the after-battle window of a member's values before and after his level-up has slid in, from 0 to 100;
    // -1 while there is none.
    {"level_up_window",
     [](Argument) {
         const auto window = engine::scene::FindFirst<AfterBattleLevelUpWindow>();
         if (!window || !window->windowInstance) return Text(-1);
         return Text(engine::RoundToInt(window->GetMoveWindowFactor() * 100.0f));
     }},
    {"mp:", [](Argument id) { return Text(kx_main::SaveData().UserData.GetMp(Number(id))); }},
    {"music", Music},
    {"quit", [](Argument) { return Text(engine::device::IsQuitting()); }},
    {"slot:", Slot},
    {"pad",
     [](Argument) {
         const auto pad = engine::scene::FindFirst<VirtualPadDir8>();
         return Text(pad && pad->object().activeInScene() && pad->isShow);
     }},
    // The face of the pad's centre: "lit" while a tap there would do something, else the picture its knob shows.
    {"pad_centre",
     [](Argument) -> std::string {
         const auto button = PadCentreButton();
         if (!button) return "";
         const engine::Object& centre = button->object();
         if (centre.childCount() < 2) return "";
         if (centre.child(1)->active()) return "lit";
         const auto sprite = centre.child(0)->GetInTree<engine::UISprite>(engine::Search::InactiveToo);
         return sprite ? sprite->spriteName : "";
     }},
    // The picture that the knob's face shows: the lit face's while lit, else the one "pad_centre" names.
    {"pad_centre_face",
     [](Argument) -> std::string {
         const auto button = PadCentreButton();
         if (!button || button->object().childCount() < 2) return "";
         const engine::Object& centre = button->object();
         const engine::Object& face = centre.child(1)->active() ? *centre.child(1) : *centre.child(0);
         const auto sprite = face.GetInTree<engine::UISprite>(engine::Search::InactiveToo);
         return sprite ? sprite->spriteName : "";
     }},
    {"part:", Part},
    {"balloons_over:", BalloonsOver},
    {"balloon_step:",
     [](Argument owner) -> std::string {
         const auto step = BalloonSteps().find(owner);
         return Text(step == BalloonSteps().end() ? -1 : step->second);
     }},
    {"piece_shown:", PieceShown},
    {"piece_yaw:", PieceYaw},
    {"party", Party},
    {"place:", Place},
    {"yaw:", Yaw},
    {"played:", Played},
    {"party_order", PartyOrder},
    {"rain", [](Argument) { return Text(kx_main::RainEffect().weather_level > 0); }},
    {"scene", [](Argument) { return engine::scene::ActiveName(); }},
    {"shop", ShopStatus},
    {"scale:", OwnScale},
    {"screen_y:",
     [](Argument name) {
         const auto point = WhereOnScreen(name);
         return Text(point ? engine::RoundToInt(point->y) : -1);
     }},
    {"shown:", [](Argument name) { return Text(IsOnScreen(name)); }},
    {"skill_line:", SkillLine},
    {"sky_off_camera", SkyOffCamera},
    {"skill_points:", [](Argument id) { return Text(kx_main::SaveData().UserData.GetRemainSkillPoint(Number(id))); }},
    {"suspend_allowed", [](Argument) { return Text(SaveCommonProcess::IsThisPlaceCanSuspendSave()); }},
    {"tactics_history:", TacticsHistory},
    {"tint:", Tint},
    {"turn:", OwnTurn},
    {"tactics:", [](Argument id) { return Text(kx_main::SaveData().UserData.GetTactics(Number(id))); }},
    {"frame", [](Argument) { return Text(engine::clock::FrameCount()); }},
    {"time", [](Argument) { return Text(engine::clock::RealTime()); }},
    {"view", [](Argument) { return Text(kx_ctrl::KxGetViewMode()); }},
    {"worn:", Worn},
    {"x", [](Argument) { return Text(HeroPosition().x); }},
    {"y", [](Argument) { return Text(HeroPosition().y); }},
    {"z", [](Argument) { return Text(HeroPosition().z); }},
};

}  // namespace

void NoteNarration() {
    NarrationWatch& watch = narration();
    const LM mode = kx_main::MainLoopMode();
    const bool battle = mode == LM::LM_KX_PRE_BATTLE || mode == LM::LM_KX_BATTLE;
    // The numbers of the battles before stay in the log: only those that pop from now on are this battle's.
    if (battle && !watch.inBattle)
        watch = {.numbersSeen = btl_playseqfunc::PresentLog().numbers_shown,
                 .unsaid = std::move(watch.unsaid),
                 .hidden = std::move(watch.hidden),
                 .hurried = std::move(watch.hurried),
                 .blank = std::move(watch.blank),
                 .silent = std::move(watch.silent)};
    watch.inBattle = battle;
    NotePage(battle);

    const CBtlMessage& queue = kx_battle::BtlMess();
    const CBtlMessage::MESLIST* shown = battle && queue.IsUsing() ? queue.GetMesListNow() : nullptr;
    NoteBlankLine(watch, shown);
    // The after-battle screens take the window over while the last line is still the queue's.
    const auto control = MessageWindowUtility::Control();
    const bool onWindow =
        shown && control && control->Owner().get() == queue.Window(shown->mes_cls_no) && !MessageWindowText({}).empty();
    if (shown && (!shown->message || !onWindow)) shown = nullptr;
    if (shown || !queue.IsUsing()) NoteToldLine(watch, shown);
    NoteTurnTold(watch, battle, shown);
    if (battle) NoteNumbers(watch, shown);
    if (shown && !IsTimed(*shown)) shown = nullptr;
    if (shown && shown == watch.entry && *shown->message == watch.text) {
        ++watch.frames;
        watch.left = shown->wait_cnt;
        return;
    }
    if (watch.entry) {
        watch.shortest = std::min(watch.shortest.value_or(watch.frames), watch.frames);
        // A line's count runs down once its text is drawn; one that goes while frames of it are left was cut short.
        if (watch.left > 0) {
            watch.hurried.push_back(
                fmt::format("\"{}\" after {} frames, {} short", engine::ToUtf8(watch.text), watch.frames, watch.left));
        }
    }
    watch.entry = shown;
    watch.text = shown ? *shown->message : u"";
    watch.frames = shown ? 1 : 0;
    watch.left = shown ? shown->wait_cnt : 0;
}

// The name of the window that shows the balloon offering that owner ("npc:70", a place's name), as the `balloons` key
// names it; empty while none shows.
std::string BalloonWindowOf(std::string_view owner) {
    const Link<TalkBalloonControl> balloons = TalkBalloonControl::Instance();
    const Link<BalloonManager> manager = BalloonManager::Get();
    if (!balloons || !manager) return "";
    for (int n = 0; n < cNaviWin::NAVIWIN_MAX; ++n) {
        const cNaviWin::sNaviWinInfo& slot = cNaviWin::state().NaviWinInfo[n];
        // An owner may be named with the spot its balloon hangs over, as the key `balloons` names it.
        const std::string named = owner.find('@') == std::string_view::npos
                                      ? BalloonOwner(slot.info)
                                      : BalloonOwner(slot.info) + "@" + WholeUnits(slot.info.pos);
        if (slot.status != cNaviWin::eNaviStatus::BALLOON || !balloons->IsDisplay(n) || named != owner) continue;
        for (int kind = 0; kind < BalloonManager::TEMPLATE_NUM; ++kind) {
            const Link<TalkBalloonWindow> window = manager->Window(n, kind);
            if (window && window->object().activeInScene() && window->balloonCollider &&
                window->balloonCollider->enabled())
                return window->object().name;
        }
    }
    return "";
}

std::span<const StateKey> StateKeys() {
    static const std::vector<StateKey> all = [] {
        std::vector<StateKey> keys(std::begin(kKeys), std::end(kKeys));
        for (const auto area : {AlchemyKeys, ArenaKeys, RecordKeys, CasinoKeys, MapScreenKeys, OnlineKeys, DebugKeys,
                                LockKeys, DrawnKeys}) {
            const std::span<const StateKey> more = area();
            keys.insert(keys.end(), more.begin(), more.end());
        }
        return keys;
    }();
    return all;
}

}  // namespace kxplay
