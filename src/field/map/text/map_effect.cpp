/*
 * Reads a sky's text into a MAP_SKY_INFO. Two factories make most of the handlers: one for tags
 * that write to the slot of the sky they name, the other for animation tags, which take slots in
 * order of appearance.
 */
#include "field/map/text/map_effect.hpp"

#include "port/mg_calc.hpp"
#include "port/script_interpreter.hpp"
#include "port/tag_args.hpp"

namespace kx::map_effect {

void LoadSkyPack(MAP_SKY_INFO& info, const FileBytePtr& text, int size) {
    using Args = const TagArgs&;
    if (!text || size == 0) return;

    // Without an array of angles, as for SKY_IMG and SUN_MDS, only the name is read.
    const auto model = [](auto& names, MAP_SKY_INFO::PerSky<float>* angles = nullptr) {
        return [&names, angles](Args args) {
            if (!CheckSkyID(args.Int(0))) return;
            args.ReadName(1, names[args.Int(0)]);
            if (angles) (*angles)[args.Int(0)] = args.Float(2) * mg_calc::kDegToRad;
        };
    };
    const auto animation = [](auto& skies, auto& frames, auto& angles) {
        // Each handler owns its counter, so SKY_ANIME and SKYB_ANIME fill their arrays
        // independently, and each call to LoadSkyPack starts again at 0.
        return [&skies, &frames, &angles, next = 0](Args args) mutable {
            // A line with a bad sky takes no slot; after sixteen good ones the rest are ignored.
            if (!engine::HasIndex(skies, next) || !CheckSkyID(args.Int(0))) return;
            skies[next] = args.Int(0);
            args.ReadName(1, frames[next]);
            angles[next++] = args.Float(2) * mg_calc::kDegToRad;
        };
    };
    CScriptInterpreter::Analysis(text, size,
                                 {
                                     {"SKY_IMG", model(info.img)},
                                     {"SKY_MDS", model(info.sky, &info.sky_rot)},
                                     {"SKY_ANIME", animation(info.anm_sky, info.anm_frame, info.anm_rot)},
                                     {"SUN_MDS", model(info.sun)},
                                     {"SKYB_MDS", model(info.skyb, &info.skyb_rot)},
                                     {"SKYB_ANIME", animation(info.anmb_sky, info.anmb_frame, info.anmb_rot)},
                                     {"SKY_BG", [&](Args args) { args.ReadName(0, info.sky_bg); }},
                                     {"SKY_MIRROR_OFF", [&](Args) { info.mirror_off = true; }},
                                     {"SKY_BG_HEIGHT", [&](Args args) { info.sky_bg_height = args.Float(0); }},
                                 });
}

}  // namespace kx::map_effect
