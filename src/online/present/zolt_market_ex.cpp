/*
 * Holds one replaceable factory through which plug-in objects are made; while it is empty,
 * creation gives null.
 */
#include "online/present/zolt_market_ex.hpp"

#include "engine/core/ref.hpp"

namespace kx {
namespace {

ZOLTMarketExFactory& factory() { return engine::Immortal<ZOLTMarketExFactory>(); }

}  // namespace

void SetZOLTMarketExFactory(ZOLTMarketExFactory make) { factory() = std::move(make); }

std::unique_ptr<ZOLTMarketEx> CreateZOLTMarketEx(std::string_view host) {
    return factory() ? factory()(host) : nullptr;
}

}  // namespace kx
