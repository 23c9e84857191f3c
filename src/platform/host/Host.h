#pragma once

#include <functional>
#include <string>

/// What differs between a desktop process and a browser page running the game.
namespace host {

/// Calls `frame` once per display frame until it returns false, then `end`
/// once. The desktop loops here and returns after `end`; in the browser the
/// page's animation frames drive the loop and this never returns.
void RunFrames(std::function<bool()> frame, std::function<void()> end);

/// Calls `changed(false)` when the player leaves the game's page (another tab,
/// the home screen) and `changed(true)` on coming back, at once, from the
/// page's own event: a hidden page draws no more frames to pass it on. The
/// desktop's window events carry this instead, so there it is never called.
void WatchVisibility(std::function<void(bool visible)> changed);

/// True where a headless run draws its frames as it plays them: the browser
/// page, which has nothing else to show.
bool HeadlessRunsDraw();

/// True where the command line is the page's address, whose parameters may be
/// others' (a campaign tag, a cache-buster) as well as the game's.
bool ArgumentsFromAnAddress();

/// Seconds since the page began to load: its own loading bar stood that long
/// before the game started, and the splash goes on from there. 0 on the desktop.
double SecondsSincePageOpened();

/// Tells the page which scene is on screen (it marks the page with it, where
/// tests and the page's own script look). Nothing on the desktop.
void ShowScene(const std::string& scene);

/// Keeps the phone's screen on while `awake` (a level being played); the page
/// asks again when it comes back into view. Nothing on the desktop.
void KeepScreenAwake(bool awake);

/// True where a run can be passed on as a link (the page).
bool CanShareRuns();

/// Hands a run's replay (its JSON text) to the page, which packs it into a
/// link and offers it to the system's share sheet, else copies it. Nothing on
/// the desktop.
void ShareRun(const std::string& replay);

/// Prints a run's result line on standard output, where scripts read it; the
/// page also shows it in its element `outcome`.
void ShowResult(const std::string& line);

}  // namespace host
