#include "engine/RegisterTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace Stage {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Camera, SortingGroup, SpriteRenderer, MeshRenderer, LineRenderer, ParticleSystem>();
    types.Add<PostProcessStack, PostProcessVolume>();
    types.Add<AudioSource, AudioListener>();
}

}  // namespace Stage
