// The template half of the battle's text building: wait counts, the message-making record of a visual command, and
// the expansion of a template's tags and sections.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "alchemy/kx_renkin.hpp"
#include "app/app.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "arena/monster_team_data.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "engine/core/text.hpp"
#include "port/debug.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mglib.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"

namespace kx::btl_mess {

namespace {

// --- Wait counts ---

enum WaitKind {
    kAuto,
    kInitNormal,
    kInitBeforeAction,
    kInitAction,
    kInitBeforeEffect,
    kInitEffect,
    kInitAfterEffect,
    kInitAfterAction,
    kAppear,
    kFirstAttack,
    kDead,
    kConfuse,
    kIkinariOsou,
    kMigawari,
    kKaishin,
    kAttackAlone,
    kAttackWide,
    kSpellmirror,
    kActionAlone,
    kWaitKinds,
};

// In game frames.
constexpr std::array<int, kWaitKinds> kWaitFrames = {20, 20, 20, 20, 20, 20, 20, 20, 30, 30,
                                                     30, 15, 15, 15, 30, 15, 20, 15, 15};

// Scaled once, at the first use that knows the frame time, to the rate the battle runs at. At a fixed rate the clock
// hands out no frame longer than the rate's, and a shorter one is a moment's catch-up that the frames after it do not
// keep: the counts are those of the rate itself. Running free, they follow the frame that first asks. Before the
// clock has run a frame the counts are the plain game frames and nothing is kept, so that a count is never scaled by a
// frame time of 0.
struct ScaledWaits {
    std::optional<std::array<int, kWaitKinds>> counts;
};

int Wait(WaitKind kind) {
    std::optional<std::array<int, kWaitKinds>>& scaled = engine::Immortal<ScaledWaits>().counts;
    if (!scaled) {
        const float frameTime = App::FixedFrameRate > 0 ? 1.0f / static_cast<float>(engine::clock::TargetFrameRate())
                                                        : GameDeltaFrame::GetDeltaTime();
        if (frameTime <= 0.0f) return kWaitFrames[kind];
        // As the frame timing scales a count, in single precision and truncated.
        const float perGameFrame = 1.0f / frameTime / GameDeltaFrame::CONSOLE_FPS_F;
        std::array<int, kWaitKinds> counts{};
        for (int i = 0; i < kWaitKinds; ++i)
            counts[i] = engine::ToInt(perGameFrame * static_cast<float>(kWaitFrames[i]));
        scaled = counts;
    }
    return (*scaled)[kind];
}

// --- The build in progress ---

struct BuildState {
    const std::vector<BTLMES_REPLACE>* table = nullptr;
};
BuildState& Build() { return engine::Immortal<BuildState>(); }

bool StartsWith(std::u16string_view text, size_t pos, std::u16string_view word) {
    return text.size() - std::min(pos, text.size()) >= word.size() && text.compare(pos, word.size(), word) == 0;
}

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool StartsWithNoCase(std::u16string_view text, size_t pos, std::u16string_view word) {
    if (pos > text.size() || text.size() - pos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[pos + i]) != Lower(word[i])) return false;
    }
    return true;
}

std::u16string ReplaceAllExact(std::u16string text, std::u16string_view from, std::u16string_view to) {
    for (size_t pos = 0; (pos = text.find(from, pos)) != std::u16string::npos; pos += to.size()) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

std::u16string ItemName(int item_no, int flags) {
    std::u16string name;
    itemdata::GetItemNameString(item_no, name, flags);
    return name;
}

std::u16string WordOr(std::u16string_view word, lang_func::WordForm form) {
    return lang_func::GetSystemWord(word, form).value_or(std::u16string(word));
}

int ActionIdForMessage(const VIS_COMMAND_OBJ& obj) {
    int id = obj.action_tagid;
    if (id >= 3000) id %= 3000;
    if (id > 1999) id = obj.action_tagid_org;
    return id;
}

int LivingOnSide(int side, bool with_vanished) {
    return kx_battle::btlChrMan().ChooseSide(side, {}, 32, true, false, false, -1, with_vanished);
}

// The two-branch pairs of the table below: closing tag, else tag.
constexpr std::array<std::u16string_view, 2> kActorSolo = {u"<ENDIF_ACTOR_SOLO>", u"<ELSE_ACTOR_NOT_SOLO>"};
constexpr std::array<std::u16string_view, 2> kTargetSolo = {u"<ENDIF_TARGET_SOLO>", u"<ELSE_TARGET_NOT_SOLO>"};
constexpr std::array<std::u16string_view, 2> kValueSing = {u"<ENDIF_SING>", u"<ELSE_NOT_SING>"};
constexpr std::array<std::u16string_view, 2> kPartySolo = {u"<ENDIF_SOLO>", u"<ELSE_NOT_SOLO>"};
constexpr std::array<std::u16string_view, 2> kIsMixed = {u"<ENDIF_MIX>", u"<ELSE_NOT_MIX>"};
constexpr std::array<std::u16string_view, 2> kActEqualTarget = {u"<ENDIF_ACT=TARGET>", u"<ELSE_ACT!=TARGET>"};
constexpr std::array<std::u16string_view, 2> kTargetTopSide = {u"<ENDIF_TARGETTOP_SIDE_P>",
                                                               u"<ELSE_NOT_TARGETTOP_SIDE_P>"};
constexpr std::array<std::u16string_view, 2> kTeamCaption = {u"<ENDIF_TEAM_TITLE_EXIST>",
                                                             u"<ELSE_NOT_TEAM_TITLE_EXIST>"};

const std::vector<BtlIfCode>& IfTable() {
    static const std::vector<BtlIfCode> table = [] {
        const auto row = [](BTLIF code, std::u16string_view word, int close, BtlIfFunc func) {
            return BtlIfCode(code, static_cast<int8_t>(word.size()), std::u16string(word), std::move(func), close);
        };
        return std::vector<BtlIfCode>{
            row(BTLIF::ACTOR_SOLO, u"ACTOR_SOLO", 1, _BtlIfFunc_ACTOR_SOLO),
            row(BTLIF::TARGET_SOLO, u"TARGET_SOLO", 1, _BtlIfFunc_TARGET_SOLO),
            row(BTLIF::VALUE_SINGLE, u"SING value", 1, _BtlIfFunc_VALUE_SING),
            row(BTLIF::PARTY_SOLO, u"SOLO", 1, _BtlIfFunc_PARTYSOLO),
            row(BTLIF::MIX_SOLO, u"MIX", 1, _BtlIfFunc_ISMIXED),
            row(BTLIF::ACTOR_SEXCHECK, u"ACTOR_M", 1, _BtlIfFunc_ACTOR_SEXCHECK),
            row(BTLIF::TARGET_SEXCHECK, u"TARGET_M", 1, _BtlIfFunc_TARGET_SEXCHECK),
            row(BTLIF::ACTOR_EQUAL_TARGET, u"ACT=TARGET", 1, _BtlIfFunc_ACT_EQUAL_TARGET),
            row(BTLIF::TARGETTOP_SIDECHECK, u"TARGETTOP_SIDE_P", 1, _BtlIfFunc_TARGETTOP_SIDE_CHECK),
            row(BTLIF::IS_TEAMCAPTION_EXIST, u"TEAM_TITLE_EXIST", 1, _BtlIfFunc_IS_TEAM_CAPTION_EXIST),
            row(BTLIF::PR_CHECK, u"PR_", 0, _BtlIfFunc_PR_CHECK),
            row(BTLIF::ITEM_SEXCHECK, u"I_NAME_1_M", 1, _BtlIfFunc_I_NAME_V_SEX_CHECK),
            row(BTLIF::R_VOWELCHECK, u"R_VOWEL", 1, _BtlIfFunc_R_VOWEL_CHECK),
            BtlIfCode(),
        };
    }();
    return table;
}

constexpr int kMostConditionPasses = 12;
constexpr std::u16string_view kGermanMacro = u"<#G#";

}  // namespace

const VIS_COMMAND_OBJ::TargetRecords& TargetList(const BTL_MESMAKE_ARGINFO& arg, int& count) {
    static const VIS_COMMAND_OBJ::TargetRecords kNone;
    count = 0;
    if (!arg.visobj) return kNone;
    const VIS_COMMAND_OBJ& obj = *arg.visobj;
    const auto& list = arg.for_selfreaction ? obj.selfreaction_info : obj.target_info;
    count = std::clamp(arg.for_selfreaction ? obj.selfreaction_num : obj.target_idnum, 0,
                       static_cast<int32_t>(list.size()));
    return list;
}

const ACTION_DATA* NarratedActionData(int action_id, int base_id) {
    CMonsterAI& ai = kx_battle::monsterAI();
    const ACTION_DATA* data = ai.getActionDataPtr(action_id);
    if (data && data == ai.getActionDataPtr(0)) data = ai.getActionDataPtr(base_id);
    return data;
}

int BTLMES_WAITTIME_CNT_AUTO() { return Wait(kAuto); }
int BTLMES_WAITTIME_CNT_INIT_NORMAL() { return Wait(kInitNormal); }
int BTLMES_WAITTIME_CNT_INIT_BEFORE_ACTION() { return Wait(kInitBeforeAction); }
int BTLMES_WAITTIME_CNT_INIT_ACTION() { return Wait(kInitAction); }
int BTLMES_WAITTIME_CNT_INIT_BEFORE_EFFECT() { return Wait(kInitBeforeEffect); }
int BTLMES_WAITTIME_CNT_INIT_EFFECT() { return Wait(kInitEffect); }
int BTLMES_WAITTIME_CNT_INIT_AFTER_EFFECT() { return Wait(kInitAfterEffect); }
int BTLMES_WAITTIME_CNT_INIT_AFTER_ACTION() { return Wait(kInitAfterAction); }
int BTLMES_WAITTIME_CNT_APPEAR() { return Wait(kAppear); }
int BTLMES_WAITTIME_CNT_FIRST_ATTACK() { return Wait(kFirstAttack); }
int BTLMES_WAITTIME_CNT_DEAD() { return Wait(kDead); }
int BTLMES_WAITTIME_CNT_CONFUSE() { return Wait(kConfuse); }
int BTLMES_WAITTIME_CNT_IKINARI_OSOU() { return Wait(kIkinariOsou); }
int BTLMES_WAITTIME_CNT_MIGAWARI() { return Wait(kMigawari); }
int BTLMES_WAITTIME_CNT_KAISHIN() { return Wait(kKaishin); }
int BTLMES_WAITTIME_CNT_ATTACK_ALONE() { return Wait(kAttackAlone); }
int BTLMES_WAITTIME_CNT_ATTACK_WIDE() { return Wait(kAttackWide); }
int BTLMES_WAITTIME_CNT_SPELLMIRROR() { return Wait(kSpellmirror); }
int BTLMES_WAITTIME_CNT_ACTION_ALONE() { return Wait(kActionAlone); }

void ForgetScaledWaits() { engine::Immortal<ScaledWaits>().counts.reset(); }

int WaitCountOfType(int mestype) {
    if (mestype < 0 || mestype > 6) return 0;
    return Wait(static_cast<WaitKind>(kInitNormal + mestype));
}

int WIN_BATTLE_ANALYZE_WINY() { return mglib::mgGetDrawManager().GetScreenHeight() - 88; }
int WIN_BATTLE_ANALYZE_WINY_SET(int line) { return WIN_BATTLE_ANALYZE_WINY() + 24 * line; }

const std::vector<BTLMES_REPLACE>* code_tbl() { return Build().table; }

void convert_mesmake_info(const BTL_MESMAKE_ARGINFO& arg_inf, BTL_MESMAKE_INFO& inf, bool allow_mamononomure,
                          bool for_reaction_chara, bool for_dead_chara, bool not_average, bool for_damage_action) {
    if (!arg_inf.visobj) return;
    const VIS_COMMAND_OBJ& obj = *arg_inf.visobj;
    inf.Initialize();
    inf.m_MakeArgInfo.Copy(arg_inf);
    int target_num = 0;
    const auto& targets = TargetList(arg_inf, target_num);

    BTL_CHARA_INFO* actor = arg_inf.action_chara;
    automake_chara_name(obj.unit_id, actor, inf.actor_name, true);
    inf.action_chara_num = 1;

    const int action_id = ActionIdForMessage(obj);
    const ACTION_DATA* action = kx_battle::monsterAI().getActionDataPtr(action_id);
    if (action && (action->misc_flags & 0x20) != 0 && actor && LivingOnSide(actor->IsSide(), false) >= 2) {
        if (actor->IsSide() == 0) {
            const std::u16string party = get_party_word().value_or(u"");
            const int lang = lang_func::GetLanguageCode();
            if ((lang == LANG_USA || lang == LANG_FRA) && !party.empty()) {
                inf.actor_name.m_name = party;
            } else {
                inf.actor_name.m_name += party;
            }
            inf.actor_name.pWordInfo = nullptr;
        }
        inf.action_chara_num = 2;
    }
    inf.SetActionName(action_id);

    automake_object_name(inf.target_name, &inf.avg_header, arg_inf, allow_mamononomure, for_reaction_chara,
                         for_dead_chara, false, not_average, for_damage_action, false);
    automake_object_name(inf.target_top, nullptr, arg_inf, false, false, false, false, false, false, true);

    inf.item_name.Clear();
    if (actor && actor->sts_param.use_item_no > 0) {
        inf.item_name.m_unit_id = actor->sts_param.use_item_no;
        inf.item_name.m_name = ItemName(actor->sts_param.use_item_no, 0);
        inf.item_name.SetWordInfo();
    }

    // Value 0: the mean change over the distinct targets that show one, or the whole change of a single target.
    if (target_num == 0) {
        inf.SetValue(0, 0, 0);
    } else {
        int sum = 0, count = 0;
        std::set<int> distinct;
        for (int i = 0; i < target_num; ++i) {
            const BTL_ACTION_TARGETINFO& t = *targets[static_cast<size_t>(i)];
            const TARGET_MSG_INFO& msg = *t.msg_info;
            if (msg.hide_msg || msg.show_blank_msg) continue;
            if (arg_inf.summary_action_effect != 0 && msg.default_effect != arg_inf.summary_action_effect) continue;
            const int change = t.GetTotalChngPoint();
            if (change <= 0) continue;
            sum += change;
            ++count;
            if (distinct.size() < 128) distinct.insert(t.target_scene_id);
        }
        if (distinct.size() >= 2) {
            inf.SetValue(0, std::abs(sum / count), 0);
        } else if (distinct.size() == 1) {
            inf.SetValue(0, std::abs(sum), 0);
        }
    }

    int team_id = arg_inf.team_id[0];
    if (CBattleConditionManager::IsInBattleLoad()) team_id = CBattleConditionManager::GetBattleLoadTeamID();
    if (team_id >= 0) {
        CMonsterTeamData& teams = kx_main::SaveData().MonsterTeam;
        inf.team_caption = teams.GetTeamCaption(team_id).value_or(u"");
        inf.team_name = teams.GetTeamName(team_id);
        if (!inf.team_name.empty() && action && action->actionType == ACTION_TYPE::MOSTECH && action_id != 270 &&
            action_id != 271 && action_id != 282) {
            inf.actor_name.m_name = inf.team_name;
        }
    }

    automake_player_name(inf.player_top, false, false);
    automake_player_name(inf.alive_player_top, true, false);
    automake_player_name(inf.alive_players, true, true);

    for (int i = 0; i < target_num; ++i) {
        if (targets[static_cast<size_t>(i)]->cause_item_no >= 1) {
            inf.cause_item = ItemName(targets[static_cast<size_t>(i)]->cause_item_no, 4);
            break;
        }
    }
    for (int i = 0; i < target_num; ++i) {
        if (targets[static_cast<size_t>(i)]->reaction == BTL_DMG_REACT::STEAL_ITEM) {
            inf.steal_item = ItemName(targets[static_cast<size_t>(i)]->add_point, 0);
            break;
        }
    }
}

void convert_mesmake_info_for_migawari(const BTL_MESMAKE_ARGINFO& arg_inf, BTL_MESMAKE_INFO& inf,
                                       BTL_CHARA_INFO* migawari_to, BTL_CHARA_INFO* migawari_from) {
    inf.Initialize();
    if (migawari_to) {
        automake_chara_name(migawari_to->unit_id, migawari_to, inf.actor_name, true);
        inf.SetActionName(migawari_to->ai_params.action_id);
    }
    inf.target_name.Init();
    if (migawari_from) automake_chara_name(migawari_from->unit_id, migawari_from, inf.target_name.m_name, true);
    inf.target_top.Clear();
    if (arg_inf.action_chara && arg_inf.action_chara->sts_param.use_item_no > 0 && migawari_to) {
        inf.item_name.m_unit_id = migawari_to->sts_param.use_item_no;
        inf.item_name.m_name = ItemName(migawari_to->sts_param.use_item_no, 0);
        inf.item_name.SetWordInfo();
    }
    inf.SetValue(0, 0, 0);
}

void make_btl_message(const MaybeText& src, std::u16string& des, const BTL_MESMAKE_INFO& inf_in,
                      const std::array<CBTLMES_NAMEINFO, 2>* target_names) {
    std::array<CBTLMESS_EXTRACT_NAMEINFO, 2> extra;
    if (target_names) {
        for (int i = 0; i < 2; ++i)
            make_convert_name((*target_names)[static_cast<size_t>(i)], extra[static_cast<size_t>(i)]);
    }
    if (!src) return;
    BTL_MESMAKE_INFO inf = inf_in;
    if (inf.item_name.m_num == 0) inf.item_name.m_num = 1;

    CBTLMESS_EXTRACT_NAMEINFO item, target, top, actor;
    make_convert_name(inf.item_name, item);
    make_convert_name(inf.target_name, target);
    make_convert_name(inf.target_top, top);
    make_convert_name(inf.actor_name, actor);
    const bool action_is_word = lang_func::SearchHashWordInfo(inf.action) != nullptr;
    const std::u16string action_def =
        action_is_word ? WordOr(inf.action, {lang_func::WordForm::kDefinite, 1, 0}) : inf.action;
    const std::u16string action_indef =
        action_is_word ? WordOr(inf.action, {lang_func::WordForm::kIndefinite, 1, 0}) : inf.action;
    const std::u16string steal = WordOr(inf.steal_item, {lang_func::WordForm::kIndefinite, 1, 3});

    inf.target_chara_num = inf.target_name.m_num;
    inf.m_MakeArgInfo.ptr_vowel.Set(0, actor.base_name);
    inf.m_MakeArgInfo.ptr_vowel.Set(1, target.base_name);
    inf.party_chara_num = kx_battle::btlChrMan().ChooseSide(0, {}, 32, true, false, false, -1, true);

    const auto row = [](std::u16string_view tag, MaybeText text) {
        return BTLMES_REPLACE{std::u16string(tag), static_cast<int8_t>(tag.size()), std::move(text)};
    };
    const std::vector<BTLMES_REPLACE> table = {
        row(u"<ACTOR>", actor.base_name),
        row(u"<DEF_ART_ACTOR>", actor.def_name),
        row(u"<INDEF_ART_ACTOR>", actor.indef_name),
        row(u"<ACTION>", inf.action),
        row(u"<DEF_ART_ACTION>", action_def),
        row(u"<INDEF_ART_ACTION>", action_indef),
        row(u"<TARGET>", target.base_name),
        row(u"<DEF_ART_TARGET>", target.def_name),
        row(u"<INDEF_ART_TARGET>", target.indef_name),
        row(u"<TARGET1>", extra[0].indef_name),
        row(u"<TARGET2>", extra[1].indef_name),
        row(u"<INDEF_ART_TARGET_1>", extra[0].indef_name),
        row(u"<INDEF_ART_TARGET_2>", extra[1].indef_name),
        row(u"<target_top>", inf.target_top.m_name),
        row(u"<INDEF_ART_TARGET_TOP>", top.indef_name),
        row(u"<AVG>", inf.avg_header),
        row(u"<VALUE>", inf.str_values[0]),
        row(u"<TEAM_TITLE>", inf.team_caption),
        row(u"<team>", inf.team_name),
        row(u"<TEAM_NAME>", inf.team_name),
        row(u"<TEAM_OWNER>", inf.team_owner),
        row(u"<player>", inf.player_top),
        row(u"<alive_player>", inf.alive_player_top),
        row(u"<alive_players>", inf.alive_players),
        row(u"<item>", item.base_name),
        row(u"<DEF_ART_SGL_I_NAME>", item.def_name),
        row(u"<INDEF_ART_SGL_I_NAME>", item.indef_name),
        row(u"<NICK_NAME>", inf.nick_name),
        row(u"<cause_item>", inf.cause_item),
        row(u"<steal_item>", steal),
        row(kGermanMacro, std::nullopt),
        row(u"<VALUE0>", inf.str_values[0]),
        row(u"<VALUE1>", inf.str_values[1]),
        row(u"<VALUE2>", inf.str_values[2]),
        row(u"<VALUE3>", inf.str_values[3]),
    };
    Build().table = &table;

    // A party member uses "the" item when it holds no other like it; a monster always uses "an" item.
    std::u16string text = *src;
    const BTL_CHARA_INFO* user = inf.m_MakeArgInfo.visobj ? inf.m_MakeArgInfo.visobj->p_chara_info : nullptr;
    if (user) {
        std::u16string_view article = u"<INDEF_ART_SGL_I_NAME>";
        if (user->IsSide() == 0) {
            const int held =
                kx_main::SaveData().UserData.CountNumItemNo(user->sts_param.use_item_who, user->sts_param.use_item_no);
            if (held < 2) article = u"<DEF_ART_SGL_I_NAME>";
        }
        text = ReplaceAllExact(ReplaceAllExact(std::move(text), u"<item>", article), u"<ITEM>", article);
    }

    const std::array<GERMAN_REFER_NAME, 4> german = {
        GERMAN_REFER_NAME(u"ACTOR", u"", inf.actor_name),
        GERMAN_REFER_NAME(u"TAR", u"", inf.target_name),
        GERMAN_REFER_NAME(u"ITEM", u"", inf.item_name),
        GERMAN_REFER_NAME(u"", u"", CBTLMES_NAMEINFO::empty),
    };
    std::u16string out;
    bool high_voice = false;
    for (size_t pos = 0; pos < text.size();) {
        const BTLMES_REPLACE* hit = nullptr;
        for (const BTLMES_REPLACE& r : table) {
            if (StartsWithNoCase(text, pos, r.str)) {
                hit = &r;
                break;
            }
        }
        if (!hit) {
            out += text[pos++];
            continue;
        }
        if (hit->str == kGermanMacro) {
            GERMAN_MACRO_ARGUMENT arg;
            arg.beginSrc = text.substr(pos + kGermanMacro.size());
            BtlGermanMacroConvert(arg, german);
            out += arg.dstName;
            pos += kGermanMacro.size() + static_cast<size_t>(arg.codeLength);
            continue;
        }
        if (hit->replace_ptr) out += *hit->replace_ptr;
        pos += hit->str.size();
        if (pos < text.size() && text[pos] == u':' && hit->str == u"<DEF_ART_ACTOR>" &&
            inf.actor_name.m_unit_id == 1002) {
            high_voice = true;
        }
    }
    if (high_voice) out = u"<se_high>" + out;

    for (int pass = 0; pass < kMostConditionPasses; ++pass) {
        std::u16string next;
        const int expanded = convert_sentence_specialcode(out, next, inf);
        out = std::move(next);
        if (expanded == 0) break;
    }
    if (lang_func::GetLanguageCode() == LANG_KOR) out = ReplaceExKoreaCode(std::move(out));
    des = std::move(out);
    Build().table = nullptr;
    Debug::Log("===============[SRC]===========\n", engine::ToUtf8(*src), "\n↓\n");
    Debug::Log("===============[DES]==============\n", engine::ToUtf8(des), "\n");
}

int convert_sentence_specialcode(std::u16string src, std::u16string& dst, const BTL_MESMAKE_INFO& inf) {
    int count = 0;
    constexpr std::u16string_view kOpen = u"<IF_";
    while (!src.empty()) {
        if (StartsWith(src, 0, kOpen)) {
            if (const BtlIfCode* code = CheckBtlIfCode(std::u16string_view(src).substr(kOpen.size()))) {
                const size_t drop = std::min(src.size(), kOpen.size() + code->key_word.size() +
                                                             static_cast<size_t>(std::max(code->close_add, 0)));
                src.erase(0, drop);
                code->pFunc(src, dst, inf);
                ++count;
                Debug::Log("[CONV : ", engine::ToUtf8(code->key_word), "]");
                continue;
            }
        }
        dst += src.front();
        src.erase(0, 1);
    }
    return count;
}

const BtlIfCode* CheckBtlIfCode(std::u16string_view src) {
    for (const BtlIfCode& code : IfTable()) {
        if (!code.key_word.empty() && StartsWith(src, 0, code.key_word)) return &code;
    }
    return nullptr;
}

void ifelse_func(std::u16string& pSrc, std::u16string& pDst, bool copy_flag,
                 const std::array<std::u16string_view, 2>& p_table) {
    bool copying = copy_flag;
    size_t pos = 0;
    while (pos < pSrc.size()) {
        if (pSrc[pos] == u'<' && StartsWith(pSrc, pos, p_table[0])) {
            pos += p_table[0].size();
            break;
        }
        if (pSrc[pos] == u'<' && StartsWith(pSrc, pos, p_table[1])) {
            pos += p_table[1].size();
            copying = !copying;
            continue;
        }
        if (copying) pDst += pSrc[pos];
        ++pos;
    }
    pSrc.erase(0, pos);
}

int32_t _BtlIfFunc_ACTOR_SOLO(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    ifelse_func(src, dst, inf.action_chara_num < 2, kActorSolo);
    return 0;
}
int32_t _BtlIfFunc_TARGET_SOLO(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    ifelse_func(src, dst, inf.target_chara_num < 2, kTargetSolo);
    return 0;
}
int32_t _BtlIfFunc_VALUE_SING(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    ifelse_func(src, dst, inf.num_values[0] < 2, kValueSing);
    return 0;
}
int32_t _BtlIfFunc_PARTYSOLO(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    ifelse_func(src, dst, inf.party_chara_num < 1, kPartySolo);
    return 0;
}
int32_t _BtlIfFunc_ISMIXED(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    ifelse_func(src, dst, inf.mixed_unit, kIsMixed);
    return 0;
}
int32_t _BtlIfFunc_ACT_EQUAL_TARGET(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    ifelse_func(src, dst, inf.actor_name.m_unit_id == inf.target_name.m_unit_id, kActEqualTarget);
    return 0;
}
int32_t _BtlIfFunc_TARGETTOP_SIDE_CHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    ifelse_func(src, dst, inf.target_top.m_side != GROUP_ABSID::MONSTER, kTargetTopSide);
    return 0;
}
int32_t _BtlIfFunc_IS_TEAM_CAPTION_EXIST(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    ifelse_func(src, dst, !inf.team_caption.empty(), kTeamCaption);
    return 0;
}

int GetRecipeHintMessage(std::u16string& buff, int recipe_no) {
    std::array<std::u16string, 4> words;
    const int count = kx_renkin::GetRecipeHintTango(recipe_no, words);
    if (count != 3 && count != 4) return 1;
    const MaybeText format = btl_msg_act::GetBtlExtMessageText(count == 3 ? 51001 : 51002);
    if (!format) return 1;
    std::u16string out = buff;
    if (!ReplaceSprintf(*format, out, count + 1, std::span(words).first(static_cast<size_t>(count)))) {
        Debug::Log("Cannot make renkin recipe ( ", count, " items ) msg ", engine::ToUtf8(*format), "\n");
        return 1;
    }
    buff = std::move(out);
    return 1;
}

int GetMessageSceneType(const BTL_ACTION_TARGETINFO& target) {
    using S = ACTION_MESSAGE_SCENE_TYPE;
    const TARGET_MSG_INFO& msg = *target.msg_info;
    const bool monster = target.p_chara_info && target.p_chara_info->IsSide() == 1;
    int type;
    if (msg.is_success) {
        if (msg.default_effect == ACTION_EFFECT_E::SOKUSHI) {
            type = monster ? (msg.is_jibaku ? S::M_JIBAKU : S::M_DEATH) : (msg.is_jibaku ? S::P_JIBAKU : S::P_DEATH);
        } else {
            type = monster ? (msg.is_state_overwrite ? S::M_OK_P : S::M_OK)
                           : (msg.is_state_overwrite ? S::P_OK_P : S::P_OK);
        }
    } else if (msg.is_state_already) {
        type = monster ? S::M_CONTINUE : S::P_CONTINUE;
    } else if (msg.could_action) {
        type = monster ? S::M_NG : S::P_NG;
    } else {
        type = monster ? S::M_NG_NOMOVE : S::P_NG_NOMOVE;
    }
    const bool failed_without_action = !msg.is_success && !msg.is_state_already && !msg.could_action;
    if (msg.is_effect_zero && !failed_without_action) type = monster ? S::M_NOEFFECT : S::P_NOEFFECT;

    const int scene = target.p_chara_info ? target.p_chara_info->scene_id : -1;
    if (scene < 0 || scene > 3) return type;
    static constexpr std::array<std::array<int, 5>, 4> kByMember = {{
        {S::P_NG, S::P_NG_HERO, S::P_NG_BRUMO, S::P_NG_TANSY, S::P_NG_ORVEL},
        {S::P_NG_NOMOVE, S::P_NG_NOMOVE_HERO, S::P_NG_NOMOVE_BRUMO, S::P_NG_NOMOVE_TANSY, S::P_NG_NOMOVE_ORVEL},
        {S::P_NOEFFECT, S::P_NOEFFECT_HERO, S::P_NOEFFECT_BRUMO, S::P_NOEFFECT_TANSY, S::P_NOEFFECT_ORVEL},
        {S::P_CONTINUE, S::P_CONTINUE_HERO, S::P_CONTINUE_BRUMO, S::P_CONTINUE_TANSY, S::P_CONTINUE_ORVEL},
    }};
    for (const auto& row : kByMember) {
        if (row[0] == type) return row[static_cast<size_t>(scene) + 1];
    }
    return type;
}

int check_normalaction_message_no(int action_id, int message_no) {
    if (action_id < 1 || action_id == 2122 || message_no < 0) return -1;
    const ACTION_DATA* action = kx_battle::monsterAI().getActionDataPtr(action_id > 700 ? 0 : action_id);
    if (!action || message_no >= static_cast<int>(action->mess_no.size())) return -1;
    return action->mess_no[static_cast<size_t>(message_no)];
}

int GetMessageDisplayGyouNum(const CMessage& mes) {
    int lines = 0;
    for (int i = 0; i < 10; ++i) lines += mes.GetGyouW(i) > 0 ? 1 : 0;
    return lines;
}

int MessageDrawWidthOver(const CMessage& mes, int adjust_width) {
    int widest = 0;
    for (int i = 0; i < 100; ++i) widest = std::max(widest, mes.GetGyouW(i));
    return widest > adjust_width ? 1 : 0;
}

}  // namespace kx::btl_mess
