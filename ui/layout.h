#pragma once

#include <QRect>

// Places and sizes in twips, as the windows are designed; 15 twips make a
// pixel at 96 dots per inch.
struct Twips {
    int left, top, width, height;
};

constexpr int Px(int twips) { return (2 * twips + 15) / 30; }
constexpr QRect ToPixels(Twips t) { return QRect(Px(t.left), Px(t.top), Px(t.width), Px(t.height)); }

namespace Layout {
// Form1, client area on the screen.
inline constexpr Twips Form1{6120, 2010, 7860, 8655};
inline constexpr Twips Frame1{120, 120, 4815, 4935};
inline constexpr Twips Frame2{5040, 120, 2655, 4935};
inline constexpr Twips Frame3{120, 5160, 7575, 2895};
// In Frame1. Cells 28 and 51 reach under the next cell of their row.
inline constexpr int CellSide = 495;
constexpr Twips Command1(int k) { return {720 + 480 * (k % 8), 840 + 480 * (k / 8), (k == 28 || k == 51) ? 615 : CellSide, CellSide}; }
constexpr Twips Text1(int i) { return i < 8 ? Twips{720 + 480 * i, 360, 495, 495} : i < 16 ? Twips{240, 840 + 480 * (i - 8), 495, 495} : Twips{240, 360, 495, 495}; }
struct LineTwips { int x1, y1, x2, y2; };
inline constexpr LineTwips Line1{720, 840, 4560, 840};
inline constexpr LineTwips Line2{720, 4680, 720, 840};
inline constexpr LineTwips Line3{4560, 840, 4560, 4680};
inline constexpr LineTwips Line4{720, 4680, 4560, 4680};
// In Frame2.
inline constexpr Twips Label8{240, 360, 2055, 255};
inline constexpr Twips Label4{240, 720, 2175, 255};
inline constexpr Twips Label6{240, 1440, 2175, 255};
inline constexpr Twips Image1{120, 2040, 2415, 2445};
inline constexpr Twips Command5{720, 4320, 1455, 495};
constexpr Twips Text3(int i) { return {240 + 240 * i, 960, 300, 300}; }
constexpr Twips Text4(int i) { return {240 + 240 * i, 1680, 300, 300}; }
// In Frame3.
inline constexpr Twips Command2{240, 360, 1455, 495};
inline constexpr Twips Command4{2120, 360, 1455, 495};
inline constexpr Twips Command6{4000, 360, 1455, 495};
inline constexpr Twips Command3{5880, 360, 1455, 495};
inline constexpr Twips Text2{240, 960, 7095, 1695};
// In Form1's client area.
inline constexpr Twips Label1{120, 8280, 2895, 255};
inline constexpr Twips Label2{2880, 8280, 2055, 375};
inline constexpr Twips Label3{5160, 8280, 2415, 375};

// Form2, client area on the screen, and its picture.
inline constexpr Twips Form2{4305, 1815, 12750, 8820};
inline constexpr Twips Form2Image1{120, 120, 12480, 8640};
} // namespace Layout
