/*
 * Shifts both ends of a drawn line each frame by the offset between two transforms.
 */
#include "level/mechanisms/LineControl.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"

void LineControl::Describe(content::TypeBuilder<LineControl>& t) {
  t.Field("Parent", &LineControl::Parent, content::Required)
      .Field("Wheel", &LineControl::Wheel, content::Required)
      .Field("lineRenderer", &LineControl::lineRenderer, content::Required);
}

void LineControl::Start() {
  // The drawn end points are saved once, before Update first overwrites them.
  vStart = lineRenderer->GetPosition(0);
  vEnd = lineRenderer->GetPosition(4);
}

void LineControl::Update() {
  engine::Vec2 d = Parent->position() - Wheel->position();
  // The offset is added to the saved point, not the current one, so it does not build up from
  // frame to frame.
  lineRenderer->SetPosition(0, vStart + d);
  lineRenderer->SetPosition(4, vEnd + d);
}
