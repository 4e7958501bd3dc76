#pragma once

#include "save/kx_save_data.hpp"

namespace kx::test {

/// Fills a root as a long game would: every kind of field, every optional part, and numbers at the ends of their types.
void FillSaveData(CKxSaveData& root);

}  // namespace kx::test
