/*
 * Turns the keywords of a text into settings of particle controllers and their manager. effm_tag
 * lists the keywords with their handlers. EFFECT_START opens a fresh controller in the shared
 * state, the keywords after it fill its fields, and EFFECT_END closes it and may enter it into
 * g_tmp_effm. Sets builds the handlers that simply read arguments into fields, while keywords that
 * need more have a function of their own. Those for the manager need no open controller.
 */
#include "effect/particle/effect_tags.hpp"

#include "port/mglib.hpp"

namespace kx::Effect {
namespace {

using Ctrl = CEffectCtrl;
using strinput::spiGetStackInt;
using strinput::spiGetStackString;

struct State {
    // Empty while no controller is open, which is how OfController knows to skip a keyword.
    std::optional<Ctrl> g_tmp_effc;
    std::string g_tmp_eff_name;
};

State& state() { return engine::Immortal<State>(); }

/// A vector of which a keyword gives only x and y.
struct Flat {
    Vec3 Ctrl::*field;
};

// The stack is taken by reference and moved on by one, so that reads in a row get successive
// arguments.
void Read(SPI_STACK& stack, int& out) { out = spiGetStackInt(stack++); }
void Read(SPI_STACK& stack, float& out) { out = strinput::spiGetStackFloat(stack++); }

template <glm::length_t N, class T>
void Read(SPI_STACK& stack, glm::vec<N, T>& out, int axes = N) {
    for (int axis = 0; axis < axes; ++axis) Read(stack, out[axis]);
}

template <class T>
void ReadField(SPI_STACK& stack, Ctrl& controller, T Ctrl::*field) {
    Read(stack, controller.*field);
}

// Flat is a type of its own so that overloading picks this reader. SCALE_RAND thus takes four
// arguments: the mode, x, y and the convergence.
void ReadField(SPI_STACK& stack, Ctrl& controller, Flat flat) { Read(stack, controller.*flat.field, 2); }

auto OfController(auto handler) {
    // The stack is a copy for this call, so a handler may advance it without moving the caller's.
    return [handler](SPI_STACK stack) {
        if (state().g_tmp_effc) handler(stack, *state().g_tmp_effc);
    };
}

auto OfManager(void (*handler)(SPI_STACK&, CEffectManager&)) {
    return [handler](SPI_STACK stack) {
        // The table is built once, so the manager is looked up at the call and may differ from one
        // text to the next.
        if (g_tmp_effm) handler(stack, *g_tmp_effm);
    };
}

/// A keyword whose arguments are these fields of the controller.
auto Sets(auto... fields) {
    // The comma fold runs from left to right, so the order of the fields in the table is the order
    // of the arguments in the text.
    return OfController([=](SPI_STACK& stack, Ctrl& controller) { (ReadField(stack, controller, fields), ...); });
}

void BufferSize(SPI_STACK& stack, CEffectManager& manager) {
    manager.SetEffectNums(spiGetStackInt(stack), spiGetStackInt(stack + 1));
}
void WaitFrame(SPI_STACK& stack, CEffectManager& manager) {
    manager.SetWaitFrame(spiGetStackInt(stack), spiGetStackInt(stack + 1));
}
void ImgName(SPI_STACK& stack, CEffectManager& manager) { manager.SetImgName(spiGetStackString(stack)); }

// A controller still open from an earlier EFFECT_START is replaced without being entered.
void EffectStart(SPI_STACK stack) { state() = {Ctrl(), spiGetStackString(stack)}; }

void EffectEnd(SPI_STACK) {
    // Taken out of the state first, so that it is closed even if it is not entered. Controller
    // keywords are then ignored until the next EFFECT_START.
    const auto controller = std::exchange(state().g_tmp_effc, std::nullopt);
    if (controller && g_eff_entry_flag && g_tmp_effm) g_tmp_effm->EnterEffectCtrl(*controller, state().g_tmp_eff_name);
}

void Repeat(SPI_STACK& stack, Ctrl& controller) {
    controller.repeat = strinput::spiGetStackBool(stack);
    // Both get the interval, because CEffectCtrl waits by kp_rep_frame and draws a new one from
    // rep_frame only at a firing.
    controller.kp_rep_frame = controller.rep_frame = spiGetStackInt(stack + 1);
    controller.rep_num = spiGetStackInt(stack + 2);
}

void TexGetRect(SPI_STACK& stack, Ctrl& controller) {
    // Capped at the eight rectangles the array holds. Each takes four arguments, so a count of 2
    // is followed by 8 numbers; a negative count reads none.
    controller.rect_num = std::min(spiGetStackInt(stack++), engine::Count(controller.get_rect));
    for (int i = 0; i < controller.rect_num; ++i) Read(stack, controller.get_rect[i]);
}

void TexName(SPI_STACK& stack, Ctrl& controller) {
    const std::string name = spiGetStackString(stack);
    if (!name.empty()) controller.texture = mglib::mgGetTextureManager().GetTexture(name, -1);
}

void Gravity(SPI_STACK& stack, Ctrl& controller) {
    Read(stack, controller.gravity_pos);
    Read(stack, controller.gravity_pow);
    Read(stack, controller.gravity_mass);
    // Giving the keyword is what turns gravity on; no keyword in the table turns it off.
    controller.gravity_flag = true;
}

}  // namespace

std::span<const SPI_TAG_PARAM> effm_tag() {
    // Static, so that the returned span stays valid after the call.
    static const SPI_TAG_PARAM tags[] = {
        {"BUFFER_SIZE", OfManager(BufferSize)},
        {"EFFECT_START", EffectStart},
        {"EFFECT_END", EffectEnd},
        {"WAIT_FRAME", OfManager(WaitFrame)},
        {"IMG_NAME", OfManager(ImgName)},
        {"SIZE", Sets(&Ctrl::width, &Ctrl::height)},
        {"DIR", Sets(&Ctrl::up_dir)},
        {"NUM", Sets(&Ctrl::num)},
        {"NUM_RAND", Sets(&Ctrl::num_rand, &Ctrl::num_dispersion, &Ctrl::num_convergence)},
        {"COUNT", Sets(&Ctrl::count)},
        {"CNT_RAND", Sets(&Ctrl::count_rand, &Ctrl::count_dispersion, &Ctrl::count_convergence)},
        {"REPEAT", OfController(Repeat)},
        {"__REP_RAND", Sets(&Ctrl::rep_rand, &Ctrl::rep_dispersion, &Ctrl::rep_convergence)},
        {"POS", Sets(&Ctrl::pos)},
        {"POS_RAND", Sets(&Ctrl::pos_rand, &Ctrl::pos_dispersion, &Ctrl::pos_convergence)},
        {"VELO", Sets(&Ctrl::velo)},
        {"VELO_RAND", Sets(&Ctrl::velo_rand, &Ctrl::velo_dispersion, &Ctrl::velo_convergence)},
        {"VELO_MUL", Sets(&Ctrl::velo_mul)},
        {"ACC", Sets(&Ctrl::acc)},
        {"ACC_RAND", Sets(&Ctrl::acc_rand, &Ctrl::acc_dispersion, &Ctrl::acc_convergence)},
        {"ACC_MUL", Sets(&Ctrl::acc_mul)},
        {"MOVE_TYPE", Sets(&Ctrl::move_type_x, &Ctrl::move_type_y, &Ctrl::move_type_z)},
        {"MOVE_P1", Sets(&Ctrl::move_param1)},
        {"MOVE_P1_RAND", Sets(&Ctrl::move_param1_rand, &Ctrl::move_param1_dispersion, &Ctrl::move_param1_convergence)},
        {"MOVE_P2", Sets(&Ctrl::move_param2)},
        {"MOVE_P2_RAND", Sets(&Ctrl::move_param2_rand, &Ctrl::move_param2_dispersion, &Ctrl::move_param2_convergence)},
        {"SCALE_TYPE", Sets(&Ctrl::scale_type_x, &Ctrl::scale_type_y)},
        {"SCALE", Sets(Flat{&Ctrl::scale})},
        {"SCALE_RAND", Sets(&Ctrl::scale_rand, Flat{&Ctrl::scale_dispersion}, &Ctrl::scale_convergence)},
        {"SVELO", Sets(Flat{&Ctrl::svelo})},
        {"SVELO_RAND", Sets(&Ctrl::svelo_rand, Flat{&Ctrl::svelo_dispersion}, &Ctrl::svelo_convergence)},
        {"SCALE_P1", Sets(Flat{&Ctrl::s_param1})},
        {"SCALE_P1_RAND", Sets(&Ctrl::s_param1_rand, Flat{&Ctrl::s_param1_dispersion}, &Ctrl::s_param1_convergence)},
        {"SCALE_P2", Sets(Flat{&Ctrl::s_param2})},
        {"SCALE_P2_RAND", Sets(&Ctrl::s_param2_rand, Flat{&Ctrl::s_param2_dispersion}, &Ctrl::s_param2_convergence)},
        {"ALPHA_BLEND", Sets(&Ctrl::alpha_blend)},
        {"ALPHA_TYPE", Sets(&Ctrl::alpha_type)},
        {"ALPHA", Sets(&Ctrl::alpha)},
        {"ALPHA_RAND", Sets(&Ctrl::alpha_rand, &Ctrl::alpha_dispersion, &Ctrl::alpha_convergence)},
        {"ALPHA_P1", Sets(&Ctrl::a_param1)},
        {"ALPHA_P1_RAND", Sets(&Ctrl::a_param1_rand, &Ctrl::a_param1_dispersion, &Ctrl::a_param1_convergence)},
        {"ALPHA_P2", Sets(&Ctrl::a_param2)},
        {"ALPHA_P2_RAND", Sets(&Ctrl::a_param2_rand, &Ctrl::a_param2_dispersion, &Ctrl::a_param2_convergence)},
        {"TEX_GET_RECT", OfController(TexGetRect)},
        {"TEX_GET_TYPE", Sets(&Ctrl::get_type)},
        {"TEX_NAME", OfController(TexName)},
        {"GRAVITY", OfController(Gravity)},
    };
    return tags;
}

}  // namespace kx::Effect
