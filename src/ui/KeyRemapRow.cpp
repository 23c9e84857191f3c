/*
 * Drives four cells, each a button and a text, that show and change the keys of one action.
 * `waiting_` holds the action now waiting for a key, or is empty, so at most one cell waits at a
 * time. Taps, the arrival of a key and a language change all end in UpdateUI, which redraws the
 * four cells from that state.
 */
#include "ui/KeyRemapRow.h"

#include <array>
#include <utility>

#include "core/LanguageChoice.h"
#include "platform/content/Strings.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/KeyRemap.h"

void KeyRemapRow::UpdateUI() {
  const KeyRemap* remap = KeyRemap::Current;
  for (auto [text, action] :
       std::array<std::pair<ui::Text*, const char*>, 4>{{{txtLeft.get(), "Left"},
                                                         {txtRight.get(), "Right"},
                                                         {txtJump.get(), "Jump"},
                                                         {txtPause.get(), "Pause"}}}) {
    if (!text) continue;
    if (!remap)
      text->text = "—";
    else
      text->text = waiting_ == action ? content::Strings::Get(kWaiting) : remap->KeysOf(action);
  }
}

void KeyRemapRow::Tap(const std::string& action) {
  KeyRemap* remap = KeyRemap::Current;
  if (!remap) return;
  // Tapping the waiting cell cancels. Tapping another one, say "Jump" while "Left" waits, moves
  // the wait there, and the new Listen replaces the old.
  if (waiting_ == action) {
    remap->StopListening();
    waiting_.clear();
  } else {
    // Set before Listen, so that the callback clears this wait whenever it runs.
    waiting_ = action;
    remap->Listen(action, [this] {
      waiting_.clear();
      UpdateUI();
    });
  }
  UpdateUI();
}

void KeyRemapRow::OnEnable() {
  UpdateUI();
}

void KeyRemapRow::OnDisable() {
  if (waiting_.empty()) return;
  // Closing the row has to end the listening too, or the next key pressed elsewhere would still be
  // taken as a binding.
  waiting_.clear();
  if (KeyRemap::Current) KeyRemap::Current->StopListening();
}

void KeyRemapRow::Start() {
  for (auto [button, action] :
       std::array<std::pair<ButtonBase*, const char*>, 4>{{{btnLeft.get(), "Left"},
                                                           {btnRight.get(), "Right"},
                                                           {btnJump.get(), "Jump"},
                                                           {btnPause.get(), "Pause"}}})
    // A copy, not a captured structured binding: the web compiler cannot capture those.
    if (button) button->AddEvent(ui::Action(this, action, [this, name = action] { Tap(name); }));
  // The waiting prompt is looked up as plain text, so a new language shows only after a redraw.
  LanguageChoice::Changed.Subscribe(this, [this] { UpdateUI(); });
}

void KeyRemapRow::OnDestroy() {
  LanguageChoice::Changed.Unsubscribe(this);
}

void KeyRemapRow::Describe(content::TypeBuilder<KeyRemapRow>& t) {
  t.Field("btnLeft", &KeyRemapRow::btnLeft, content::Required)
      .Field("txtLeft", &KeyRemapRow::txtLeft, content::Required)
      .Field("btnRight", &KeyRemapRow::btnRight, content::Required)
      .Field("txtRight", &KeyRemapRow::txtRight, content::Required)
      .Field("btnJump", &KeyRemapRow::btnJump, content::Required)
      .Field("txtJump", &KeyRemapRow::txtJump, content::Required)
      .Field("btnPause", &KeyRemapRow::btnPause, content::Required)
      .Field("txtPause", &KeyRemapRow::txtPause, content::Required);
}
