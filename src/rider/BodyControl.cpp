/*
 * Polls the keyboard every frame and turns it into forces on `body`; without a body nothing
 * happens.
 */
#include "rider/BodyControl.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"

void BodyControl::Describe(content::TypeBuilder<BodyControl>& t) {
  t.Field("body", &BodyControl::body)
      .Field("jumpHeight", &BodyControl::jumpHeight)
      .Field("legWait", &BodyControl::legWait)
      .Field("speed", &BodyControl::speed);
}

void BodyControl::Update() {
  if (!body) return;
  const engine::Input& keys = engine::Engine::Current().input();
  // Acts only on the frame the key goes down; the default height of 2 gives a force of 2000.
  if (keys.GetKeyDown(engine::Key::Space)) body->AddForce({0.0f, jumpHeight * 1000.0f});
  // The raw axis decides whether to push, `GetAxis` only the direction. A held key starts a new
  // routine each frame, and each one pushes once.
  if (keys.GetAxisRaw("Horizontal") != 0.0f)
    StartCoroutine(PushRoutine(keys.GetAxis("Horizontal") > 0.0f ? 1.0f : -1.0f));
}

engine::Routine BodyControl::PushRoutine(float dir) {
  body->AddForce({dir * speed * 10.0f * engine::Time::DeltaTime(), 0.0f});
  if (dir > 0.0f)
    co_await engine::NextFrame();
  else
    co_await engine::WaitForSeconds(legWait);
}
