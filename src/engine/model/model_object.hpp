#pragma once

#include "engine/asset/stored_object.hpp"
#include "engine/model/model.hpp"

namespace engine {

/// The model as a template: a root of that name over its nodes, with their renderers and colliders, and with an
/// Animation if it has clips. `findAsset` serves the components that the model itself lists. Throws Error.
Ref<StoredObject> MakeStoredObject(const Model& model, const std::string& rootName, const AssetFinder& findAsset);

/// Makes the asset type "model" known.
void RegisterModels();

}  // namespace engine
