/*
 * Declares the command line the game accepts as one constant table, and builds the usage, help and
 * version texts. `GameOptions` hands out the table and `UsageText` makes its list from the same
 * entries, so an option added to the table appears in both. The code that acts on an option looks
 * it up by name elsewhere, as `InstallScreen` does with `screen-width`. The texts are returned,
 * not printed, which leaves the choice of output to the caller.
 */
#include "app/GameOptions.h"

#include <fmt/format.h>

namespace app {
namespace {
using V = OptionValue;

// A day of game time: longer runs, pauses or offline starts test nothing more.
constexpr double kDay = 86'400;
// A year away: the daily reward and the spin see as many days as a player
// can be away; far longer would run the virtual date off its range.
constexpr double kYear = 365 * kDay;
// Shared upper limit, in seconds, for an ad's loading time, a rewarded ad's length, the wait
// before a headless run closes an ad, and the consent step.
constexpr double kAdSeconds = 600;
// The largest value a `uint32_t` holds. `GameApp::Run` casts `--seed` from double to that type,
// and a larger number would make the cast undefined. `--ads-seed` has the same limit.
constexpr double kSeedMax = 4'294'967'295.0;

// Each entry gives the name without its dashes, the kind of value, the placeholder shown for it
// and the help text; numeric options add their least and greatest value, so `offline-after` spans
// 0 to 86,400. The fields are positional: `tiled-project` and `screenshot` carry 0, 0 only to
// reach the flag behind the limits, and `level` spells out that flag to reach its own wording of
// the expected value. A name must match the string passed to `Has`, `Get` or `GetNumber`, so
// rename it in both places.
constexpr OptionEntry kOptions[] = {
    {"help", V::None, {}, "print this list and exit (-h too)"},
    {"version", V::None, {}, "print the game's version and exit"},
    {"headless", V::None, {}, "play without a window on the virtual clock; print the outcome"},
    {"level", V::WholeNumber, "N", "start normal map N (0 is the tutorial), or bonus map N", 0,
     2'147'483'647, false, "a map position (a whole number from 0)"},
    {"bonus", V::None, {}, "--level names a bonus map"},
    {"replay", V::ReadFile, "FILE", "play a recorded replay (the file names its level)"},
    {"record", V::WriteFile, "FILE", "write the run's inputs and its hash to FILE"},
    {"stamp", V::None, {}, "write the run's world hash into the --replay file"},
    {"ghost", V::None, {}, "a --replay rides against the player's best run of its map"},
    {"framing", V::WriteFile, "FILE",
     "write what the screen shows of the rider and the road, every 0.25 s, to FILE"},
    {"progress", V::None, {}, "add how far the level was driven to the outcome"},
    {"play-sound", V::None, {}, "a headless run plays its sound on the audio device, in real time"},
    {"seconds", V::Number, "S", "a headless run or a screenshot lasts S seconds", 0, kDay},
    {"map", V::ReadFile, "FILE", "load any map or template file under the physics view"},
    {"ui-demo", V::None, {}, "the UI toolkit's demo screen"},
    {"ads-demo", V::None, {}, "the ad test screen"},
    {"script", V::ReadFile, "FILE", "run a JSON list of UI actions"},
    {"validate-assets", V::None, {}, "check every map, template, screen and config file"},
    {"tiled-project", V::Folder, "DIR", "write the Tiled project files (into the maps folder)", 0,
     0, true},
    {"screenshot", V::WriteFile, "FILE", "render the state at the end to a PNG", 0, 0, true},
    {"screen-width", V::WholeNumber, "W",
     "the screen is W pixels wide (with --screen-height): the canvas takes its shape", 200, 8000},
    {"screen-height", V::WholeNumber, "H", "the screen is H pixels tall", 200, 8000},
    {"data-dir", V::Text, "DIR", "keep saves, logs and event files in DIR"},
    {"assets", V::Folder, "DIR", "read maps, templates, screens and config from DIR"},
    {"remote-config", V::UrlOrFile, "URL|FILE", "fetch remote configuration from there"},
    {"tracking-endpoint", V::Text, "URL", "send the install tracking reports there"},
    {"ca-file", V::ReadFile, "FILE", "trust the certificate authorities of FILE"},
    {"deep-link", V::Text, "URL", "start as an install that came through this deep link"},
    {"list-notifications", V::None, {}, "print the scheduled reminders, one JSON line each"},
    {"first-frame", V::None, {}, "print what the start cost at the first frame shown, then quit"},
    {"open-from-notification", V::Text, "DATA", "start as if opened from the reminder of DATA"},
    {"ads-config", V::ReadFile, "FILE", "the ad configuration (else the assets' config/ads.json)"},
    {"ads-fill", V::Number, "R", "the local ad SDKs' fill rate", 0, 1},
    {"ads-latency", V::Number, "S", "seconds an ad takes to load", 0, kAdSeconds},
    {"ads-load-error", V::Number, "R", "the rate of failed ad loads", 0, 1},
    {"ads-display-fail", V::Number, "R", "the rate of ads that fail to show", 0, 1},
    {"ads-reward-after", V::Number, "S", "seconds a rewarded ad plays", 0, kAdSeconds},
    {"ads-close-after", V::Number, "S", "seconds before a headless run closes an ad", 0,
     kAdSeconds},
    {"ads-seed", V::WholeNumber, "N", "the local ad SDKs draw the same outcomes every run", 0,
     kSeedMax},
    {"consent-required", V::YesNo, "yes|no", "the consent step asks"},
    {"consent-granted", V::YesNo, "yes|no", "the consent step's answer"},
    {"consent-fails", V::None, {}, "the consent update fails"},
    {"consent-latency", V::Number, "S", "seconds the consent step takes", 0, kAdSeconds},
    {"language", V::Language, "zh|en", "show every text in this language for the run"},
    {"offline", V::None, {}, "the device reports no network"},
    {"offline-after", V::Number, "S", "the device reports no network after S seconds", 0, kDay},
    {"seed", V::WholeNumber, "N", "the lucky spin draws the same prizes every run", 0, kSeedMax},
    {"pause-at", V::Number, "S", "a headless run goes to the background after S seconds", 0, kDay},
    {"resume-after", V::Number, "S", "...and comes back S seconds later", 0, kYear},
};

}  // namespace

// The span views the constant table without copying it. The table lives as long as the program, so
// callers may keep the span, and its length follows the number of entries.
std::span<const OptionEntry> GameOptions() {
  return kOptions;
}

// The short form, which points to `--help` instead of listing the options. It has no line end of
// its own.
std::string UsageLine() {
  return "usage: game [--OPTION [VALUE]]... (game --help lists the options)";
}

// Opens with the same usage pattern, then continues on a new line with the list `OptionHelp` makes
// from the table.
std::string UsageText() {
  return "usage: game [--OPTION [VALUE]]...\n" + OptionHelp(kOptions);
}

std::string VersionText() {
  return fmt::format("Ragdoll Rider {}", GAME_VERSION);
}

}  // namespace app
