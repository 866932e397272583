// Pictures of echo levels, and how one is cut from a pattern, turned and enlarged.
#pragma once

#include <array>
#include <cstdint>

namespace nimbrel {

enum class RadarLevel : uint8_t { Black = 0, Green = 64, Yellow = 128, Red = 192, Magenta = 255 };

// Indexed [row][column], from the top left.
template <int Size>
using LevelSquare = std::array<std::array<RadarLevel, Size>, Size>;

constexpr int kPictureSize = 384;
constexpr int kPatternSize = 512;

// The aircraft sits at the middle of the bottom edge.
using RadarImage = LevelSquare<kPictureSize>;

// North is up.
using PatternLevelMap = LevelSquare<kPatternSize>;

// The window, whose top left corner is (x, y), must lie inside the pattern.
void CopyPatternWindow(RadarImage& target, const PatternLevelMap& pattern, int x, int y);

// Turns a picture clockwise about its centre. What nothing is turned onto is black.
void RotatePicture(RadarImage& target, const RadarImage& source, double radians);

// Enlarges the quarter of a picture that lies ahead of the aircraft. A new pixel takes the level
// that most of its neighbours have, which rounds the outlines of the echoes.
void ZoomTwofold(RadarImage& target, const RadarImage& source);

}  // namespace nimbrel
