#pragma once

#include <string_view>

#include "effect/script/eff_script.hpp"
#include "port/byte_ptr.hpp"
#include "script/script_function.hpp"

namespace kx {
class CEffectScriptMan;
class CScene;
}  // namespace kx

/// The effects that exist, and what the functions of effect scripts work on.
namespace kx::eff_escript {

inline constexpr int ES_STACK_SIZE = 64;
inline constexpr int ES_CALL_SIZE = 2;
inline constexpr int EXT_FUNC_NUM = 256;
/// What an effect's first file is: a character pack or an image.
inline constexpr int ESB_TYPE_CHARA = 0, ESB_TYPE_SPRITE = 1;

struct EFF_SPT_BASE_DEF {
    std::string_view name;
    int type;
    std::string_view file_name, spt_fname;
    /// It is drawn after the characters.
    bool changeRenderQueue = true;
};

/// Null for an index without an effect. The indices run from 0 without a gap.
const EFF_SPT_BASE_DEF* GetEffSptBaseDefPtr(int index);

inline Link<CScene> now_scene;
/// The manager that stepped last, and the script that it is running.
inline Link<CEffectScriptMan> EffScriptMan;
inline Ref<EFF_SCRIPT> now_script;

class ext_func_info_Table : public ScriptFunctionTable {
public:
    int GetConvTableMax() const override { return EXT_FUNC_NUM; }
    std::vector<FUNCCONVTABLE> GetConvTable() const override;
};

const Ref<const ScriptFunction>& scrFunction();
/// Loads the script at the cursor and binds the functions. Throws ScriptAssertException for a broken one.
void SetEffectScript(RunScript& script, const BytePtr& file);
/// Null for a sprite that the script does not have.
ES_SPRITE* GetSpritePtr(EFF_SCRIPT& script, int n);
void EffDebugCallLog(std::string_view name);

}  // namespace kx::eff_escript
