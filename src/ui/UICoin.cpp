#include "ui/UICoin.h"

engine::Event<> UICoin::UpdateCoin;
