/*
 * Drains SDL's event queue and routes each event to the engine. Controllers get the first look;
 * what they leave is sorted into keys, window changes and pointers. Keys go to a waiting remap,
 * then to the bindings, then to the plain arrow keys. Mouse and fingers meet in Pointer, and
 * window changes end in focus and pause notifications. The paused and mouse-down flags carry over
 * from one event to the next.
 */
#include "app/WindowEvents.h"

#include "platform/render/Renderer.h"

namespace app {
namespace {
using Phase = engine::PointerEvent::Phase;
// Fingers get ids above the mouse's 0 so a held direction and a tap on jump
// are separate pointers.
constexpr int kFingerBase = 1;
}  // namespace

bool WindowEvents::Pump() {
  SDL_Event e;
  // Handle stands before `open` in the loop's condition so that events queued behind a quit are
  // still handled, and one false result sticks.
  bool open = true;
  while (SDL_PollEvent(&e)) open = Handle(e) && open;
  return open;
}

bool WindowEvents::Handle(const SDL_Event& e) {
  if (controllers_.Handle(e)) return true;
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
      // A held key makes SDL send repeated key-downs; only the first counts as a press.
      if (!e.key.repeat) OnKey(e.key, true);
      break;
    case SDL_KEYUP:
      OnKey(e.key, false);
      break;
    case SDL_WINDOWEVENT:
      OnWindow(e.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under this id. The finger cases below handle
      // them, so letting these through would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      Pointer(0, Phase::Down, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = false;
      Pointer(0, Phase::Up, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion without the left button held is hovering, which a finger cannot do, so it is
      // dropped.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      Pointer(0, Phase::Move, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      Phase p = e.type == SDL_FINGERDOWN ? Phase::Down
                : e.type == SDL_FINGERUP ? Phase::Up
                                         : Phase::Move;
      // SDL gives finger positions as fractions of the window: x 0.5 on a canvas 1000 wide becomes
      // 500.
      Pointer(kFingerBase + static_cast<int>(e.tfinger.fingerId), p,
              e.tfinger.x * static_cast<float>(render::CanvasShape::width()),
              e.tfinger.y * static_cast<float>(render::CanvasShape::height()));
      break;
    }
    default:
      break;
  }
  return true;
}

void WindowEvents::OnKey(const SDL_KeyboardEvent& e, bool down) {
  engine::Input& in = engine_.input();
  // Only presses are offered to the capture; the release of a captured key still goes on to the
  // bindings.
  if (down && capture_.Take(e.keysym.sym)) return;
  if (std::optional<PlayerAction> action = bindings_.ActionOf(e.keysym.sym))
    return held_.Set(*action, e.keysym.sym, down);
  // Unbound up and down arrows tilt the vertical axis.
  if (e.keysym.sym == SDLK_UP) in.SetKey(engine::Key::Up, down);
  if (e.keysym.sym == SDLK_DOWN) in.SetKey(engine::Key::Down, down);
}

void WindowEvents::OnWindow(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine_.SendApplicationFocus(true);
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine_.SendApplicationFocus(false);
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      SetPaused(false);
      break;
    default:
      break;
  }
}

// A phone pauses the app whenever it leaves the foreground; on the desktop
// that is a minimised or unfocused window, reported once per stay away.
void WindowEvents::SetPaused(bool paused) {
  // Minimising can raise both a focus loss and a minimise event; the second one stops here.
  if (paused == paused_) return;
  paused_ = paused;
  engine_.SendApplicationPause(paused);
}

void WindowEvents::Pointer(int id, Phase phase, float x, float y) {
  // Any mouse or finger event that gets this far marks the controller as not in use.
  engine_.input().SetControllerInUse(false);
  engine_.input().PushPointer({id, phase, {x, y}});
}

}  // namespace app
