/*
 * Keeps the counted list of render textures that stand in for model textures. A user asks Get
 * first, raises the count itself on a hit and calls Add only on a miss, since Add does not look
 * for an existing entry. Each count needs one Release.
 */
#include "chara/face/dst_obj_manager.hpp"

#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "port/debug_defs.hpp"

namespace kx {
namespace {

// Clearing the object in place makes IsValid false for holders that still refer to it.
void Free(DstObjManager::DstObj& dst) {
    DebugDefs::CharaLog("[face anime]release dst obj : ", dst.name);
    if (dst.renderTex) dst.renderTex->Release();
    dst = {};
}

}  // namespace

Ref<DstObjManager::DstObj> DstObjManager::Get(uint32_t crc, const engine::Renderer* renderer) const {
    // Two renderers with equally named textures get separate entries.
    const auto found = std::ranges::find_if(
        list, [&](const Ref<DstObj>& dst) { return dst->crc == crc && dst->renderer == renderer; });
    return found != list.end() ? *found : nullptr;
}

Ref<DstObjManager::DstObj> DstObjManager::Add(uint32_t crc, engine::Renderer& renderer, Ref<engine::Material> material,
                                              Ref<engine::Texture> base) {
    // Characters that were dropped with their scene never release theirs.
    std::erase_if(list, [](const Ref<DstObj>& dst) { return !dst->renderer; });

    const auto target = MakeRef<engine::RenderTexture>(base->width(), base->height());
    target->wrapU = base->wrapU;
    target->wrapV = base->wrapV;
    if (base->filter == engine::TextureFilter::Nearest) target->filter = base->filter;
    material->set_mainTexture(target);
    DebugDefs::CharaLog("[face anime]add dst obj : ", base->name);
    return list.emplace_back(MakeRef<DstObj>(DstObj{crc, base->name, &renderer, 1, target, std::move(material), base}));
}

void DstObjManager::Release(const Ref<DstObj>& dst) {
    if (!dst || --dst->refCount >= 1) return;
    // Has to come before Free, which clears both references.
    if (dst->dstMat && dst->originTex) dst->dstMat->set_mainTexture(dst->originTex);
    Free(*dst);
    // The copy matters when dst refers to an element of the list, which erasing could overwrite
    // while it is still compared.
    std::erase(list, Ref<DstObj>(dst));
}

void DstObjManager::ReleaseAll() {
    for (const Ref<DstObj>& dst : std::exchange(list, {})) Free(*dst);
}

}  // namespace kx
