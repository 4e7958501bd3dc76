/*
 * Holds the table of effects and connects effect scripts with the functions they may call.
 * SetEffectScript loads a script's bytes and binds the one function table that scrFunction builds
 * on first use and then shares.
 */
#include "effect/script/eff_escript.hpp"

#include "effect/script/functions/function_set.hpp"
#include "port/debug.hpp"
#include "port/debug_defs.hpp"

namespace kx::eff_escript {
namespace {

// A row's position is the index by which an effect is known, from 0 to 16 here, so a row put in
// the middle renumbers those after it. Rows may share a first file and differ in the script, as 7
// and 11 do.
constexpr EFF_SPT_BASE_DEF eff_spt_base_def[] = {
    {"土煙", ESB_TYPE_CHARA, "tutikemuri", "tutikemuri"},
    {"足波紋", ESB_TYPE_CHARA, "f_hamon", "foot_hamon"},
    {"足水パシャ", ESB_TYPE_CHARA, "mizusibuki", "mizusibuki"},
    {"足芝生", ESB_TYPE_SPRITE, "foot_all", "foot_grass"},
    {"砂煙大", ESB_TYPE_CHARA, "ogrelord_smoke", "ogrelord_smoke"},
    {"アイテムゲット", ESB_TYPE_CHARA, "item_get", "item_get"},
    {"たる煙", ESB_TYPE_CHARA, "taru_smoke", "taru_smoke"},
    {"会心石", ESB_TYPE_CHARA, "kaisin_eff_stone", "kaishin_eff_stone"},
    {"会心ダッシュ", ESB_TYPE_CHARA, "kaisin_eff_dash", "kaisin_eff_dash"},
    {"会心ヒット", ESB_TYPE_CHARA, "kaisin_eff_hit", "kaisin_eff_hit"},
    {"会心集中線", ESB_TYPE_CHARA, "kaisin_eff_shutyusen", "kaishin_eff_line"},
    {"ハイテンション石", ESB_TYPE_CHARA, "kaisin_eff_stone", "high_eff_stone"},
    {"ジョロ煙", ESB_TYPE_CHARA, "e1000_jyoro_smell", "jyoro_kemuri"},
    {"石像煙", ESB_TYPE_CHARA, "sekizou_kemuri", "sekizou_kemuri"},
    {"足エフェクト", ESB_TYPE_SPRITE, "foot_all", "foot_eff"},
    {"土煙（小)", ESB_TYPE_CHARA, "tutikemuri_sml", "tutikemuri_sml"},  // maps spell it with these two parentheses
    {"たいまつ炎", ESB_TYPE_CHARA, "torch", "torch", false},
};

}  // namespace

const EFF_SPT_BASE_DEF* GetEffSptBaseDefPtr(int index) {
    return engine::HasIndex(eff_spt_base_def, index) ? &eff_spt_base_def[index] : nullptr;
}

// Joins the sets in the order listed, as one run of rows.
std::vector<FUNCCONVTABLE> ext_func_info_Table::GetConvTable() const {
    std::vector<FUNCCONVTABLE> rows;
    for (const FunctionSet set :
         {MathFunctions(), StateFunctions(), CharacterFunctions(), SpriteFunctions(), SceneFunctions()}) {
        rows.insert(rows.end(), set.begin(), set.end());
    }
    return rows;
}

const Ref<const ScriptFunction>& scrFunction() {
    auto& functions = engine::Immortal<Ref<const ScriptFunction>, ext_func_info_Table>();
    if (!functions) functions = MakeRef<ScriptFunction>(ext_func_info_Table());
    return functions;
}

void SetEffectScript(RunScript& script, const BytePtr& file) {
    // The script is taken to reach from the cursor to the end of the buffer. If Load throws, no
    // functions are bound.
    script.Load(file.Span(file.remain()), ES_STACK_SIZE, ES_CALL_SIZE);
    script.SetExtFunc(scrFunction());
}

// Null also while the script has no sprite list at all.
ES_SPRITE* GetSpritePtr(EFF_SCRIPT& script, int n) {
    return script.sprite && engine::HasIndex(*script.sprite, n) ? &(*script.sprite)[n] : nullptr;
}

void EffDebugCallLog(std::string_view name) {
    if (DebugDefs::EFFECT_SCRIPT_DEBUG) Debug::Log("***** Effect Ext function ", name);
}

}  // namespace kx::eff_escript
