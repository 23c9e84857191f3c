#include "ui/UICoin.h"

#include <charconv>
#include <cmath>
#include <string>

#include "audio/SoundManager.h"
#include "core/DataManager.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/Strings.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace {
int64_t SavedCoins() {
  return DataManager::Instance ? DataManager::Instance->SaveData.Coin : 0;
}
}  // namespace

void UICoin::OnEnable() {
  if (txtCoin) txtCoin->text = content::Strings::Number(SavedCoins());
  UpdateCoin.Subscribe(this, [this] { OnUpdateCoin(); });
}

void UICoin::OnDisable() {
  UpdateCoin.Unsubscribe(this);
}

void UICoin::OnUpdateCoin() {
  int32_t start = currentCoins;
  if (txtCoin) {
    // A label that is not a number (yet) counts from the last value written.
    start = static_cast<int32_t>(content::Strings::ReadNumber(txtCoin->text).value_or(start));
  }
  // The label counts 32-bit numbers: the low 32 bits of the saved total.
  auto end = static_cast<int32_t>(static_cast<uint32_t>(SavedCoins()));
  StartCoroutine(Count(start, end));
}

engine::Routine UICoin::Count(int32_t start, int32_t end) {
  float elapsed = 0;
  if (start != end && SoundManager::Instance) SoundManager::Instance->PlaySound(clipAddCoin, false);
  while (elapsed < duration) {
    elapsed += engine::Time::DeltaTime();
    float t = engine::Clamp(elapsed / duration, 0, 1);
    double value = static_cast<double>(start) + (static_cast<double>(end) - start) * t;
    // The default rounding mode sends a half to the even neighbour.
    Write(static_cast<int32_t>(std::nearbyint(value)));
    co_await engine::NextFrame();
  }
  Write(end);
}

void UICoin::Write(int32_t value) {
  currentCoins = value;
  if (txtCoin) txtCoin->text = content::Strings::Number(value);
}

void UICoin::Describe(content::TypeBuilder<UICoin>& t) {
  t.Field("txtCoin", &UICoin::txtCoin, content::Required)
      .Field("clipAddCoin", &UICoin::clipAddCoin)
      .Field("duration", &UICoin::duration);
}
