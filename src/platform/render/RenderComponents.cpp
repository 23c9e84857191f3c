/*
 * Binds each drawable component class to the string that content data names it by, so changing a
 * string breaks data that uses the old one.
 */
#include "platform/render/RenderComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace render {

void RegisterRenderComponents(content::ComponentRegistry& r) {
  r.Add<LineRenderer>("LineRenderer");
  r.Add<ParticleSystem>("ParticleSystem");
  r.Add<SpriteRenderer>("SpriteRenderer");
  r.Add<WorldText>("WorldText");
}

}  // namespace render
