#pragma once

#include "port/byte_ptr.hpp"

/// The shops' goods.
namespace kx::kx_shop {

void LoadShopDataFile(const FileBytePtr& buffer);

}  // namespace kx::kx_shop
