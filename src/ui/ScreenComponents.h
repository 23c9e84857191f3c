#pragma once

/// The component classes screen data may name: one line per class in
/// ScreenComponents.cpp. Safe to call more than once.
void RegisterScreenComponents();
