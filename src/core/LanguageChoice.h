#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/content/Language.h"
#include "platform/engine/Event.h"

/// The language every drawn text is in: the one chosen in the settings screen
/// (saved), else the device's. A run's command line can set one for itself
/// without saving it. Logged, stored and sent texts never change with it.
struct LanguageChoice {
  static inline engine::Event<> Changed;

  /// Shows the texts in `forRun` when given, else in the saved choice, else
  /// in the first of `deviceLocales` the game speaks (English if none).
  static void Start(std::optional<content::Language> forRun,
                    std::vector<std::string> deviceLocales);
  /// The saved choice; nullopt while the texts follow the device.
  static std::optional<content::Language> Saved();
  /// Saves `choice` (nullopt: follow the device), shows every text in the
  /// language it leads to and raises `Changed`.
  static void Save(std::optional<content::Language> choice);
  /// The language shown for `choice` on a device with `deviceLocales`.
  static content::Language For(std::optional<content::Language> choice,
                               std::span<const std::string> deviceLocales);

 private:
  static inline std::vector<std::string> deviceLocales_;
};
