#pragma once

/// Adds the screens' own pictures to the sprite table: "lock", "flag",
/// "music", "sound", "vibrate" (each also
/// with "_off"), "slash", "gear", "cart", "gift", "wheel",
/// "arrow_left", "arrow_right", "arrow_up", "wifi", "grid", "rider",
/// "skip", "film", "eye", "cross", "star_gold", "star_silver". Safe to call more than once.
void AddScreenIcons();
