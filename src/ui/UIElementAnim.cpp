/*
 * Keeps a tween from outliving the element transform it moves.
 */
#include "ui/UIElementAnim.h"

#include "platform/tween/Tweens.h"

void UIElementAnim::OnDestroy() {
  tween::Kill(&transform(), false);
}
