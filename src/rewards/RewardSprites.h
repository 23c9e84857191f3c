#pragma once

/// Adds the shop's and the rewards' pictures to the sprites screens can name:
/// "skin_<CharacterType>" (the rider in that outfit), "vehicle_<WheelType>"
/// (the vehicle alone), "lucky_wheel" (eight sectors, sector i centred
/// counter-clockwise at 45 i + 22.5 degrees from the x axis),
/// "wheel_pointer" and "check".
void AddRewardSprites();
