// What the static formation and the invasion share: the eight wall layouts (one pattern on a 7 x 7
// grid, top row (7) first, each row read from column 1 (left) to column 7; X is a brick) and the
// kind draw that makes each cell a standard, reward or joker brick.
#pragma once

namespace smash::bricklayouts {

/// Columns 1 to 7, centred on x = 0, 0.51 apart (both formations).
inline constexpr float kColumnX[7] = {-1.53f, -1.02f, -0.51f, 0.0f, 0.51f, 1.02f, 1.53f};

/// The seven distinct layouts; indices 0 and 1 of the draw share the first.
inline constexpr const char* kLayouts[7][7] = {
    {"...X...", "..XXX..", ".XXXXX.", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."},
    {".X.X.X.", "X.X.X.X", ".X.X.X.", "X.X.X.X", ".X.X.X.", "X.X.X.X", ".X.X.X."},
    {".......", "X.....X", "X.X.X.X", "X.X.X.X", "XXXXXXX", "XXXXXXX", "......."},
    {"X.X.X.X", "X.X.X.X", "X.X.X.X", "X.X.X.X", "X.X.X.X", "X.X.X.X", "X.X.X.X"},
    {".X.X.X.", ".X.X.X.", "X.X.X.X", "X.X.X.X", ".XXXXX.", "..XXX..", "...X..."},
    {"XXXXXXX", ".......", ".XXXXX.", ".......", "XXXXXXX", ".......", ".XXXXX."},
    {".X...X.", "XXX.XXX", ".X...X.", ".......", ".X...X.", "XXX.XXX", ".X...X."},
};

/// The row of kLayouts that a drawn index 0..7 builds: below 2 the diamond, 2 to 6 their own,
/// anything else the last layout.
constexpr int layoutOf(int index) { return index < 2 ? 0 : index <= 6 ? index - 1 : 6; }

/// Whether grid row `row` (1 = bottom .. 7 = top) has a brick in column `col` (1..7).
constexpr bool occupied(int layout, int row, int col) { return kLayouts[layout][7 - row][col - 1] == 'X'; }

enum class Kind { Standard, Reward, Joker };

/// The kind that a draw of 0..9 gives: difficulty 0 has 0-4 standard, 5-6 reward, 7-9 joker;
/// difficulty 1 has 0-5, 6-7, 8-9; difficulty 2 and any other value have 0-7, 8, 9.
constexpr Kind kindOf(int draw, float difficulty) {
  const int standardUpTo = difficulty == 0.0f ? 4 : difficulty == 1.0f ? 5 : 7;
  const int rewardUpTo = difficulty == 0.0f ? 6 : difficulty == 1.0f ? 7 : 8;
  return draw <= standardUpTo ? Kind::Standard : draw <= rewardUpTo ? Kind::Reward : Kind::Joker;
}

}  // namespace smash::bricklayouts
