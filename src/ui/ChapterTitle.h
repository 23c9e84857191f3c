#pragma once

#include <string>

/// The title of chapter `chapter` (from 1) of the level list, looked up by
/// its text key ("chapter.1" ...); a chapter without a title reads its number.
std::string ChapterTitle(int chapter);
