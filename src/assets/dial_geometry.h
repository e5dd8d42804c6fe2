#pragma once
// Where the instruments' pivots, scales and screws sit on their pictures.
// The needle drawing uses the same numbers: a scale mark painted here lies
// exactly under the needle for its reading.

namespace amp::dial {

// Needle meters: rest (zero) angle and full-scale sweep, degrees clockwise from east.
inline constexpr double kMeterZeroAngle = 230.8;
inline constexpr double kMeterSweep = 77.7;
// Meter body on the experiment area (149 x 180).
inline constexpr double kBodyPivotX = 73, kBodyPivotY = 95;
inline constexpr double kBodyNeedleLength = 76;
inline constexpr double kBodyWindowBottom = 68;  // the needle shows above this row
// Enlarged meter face (441 x 232): pivot below the face.
inline constexpr double kFacePivotX = 222, kFacePivotY = 273;
inline constexpr double kFaceNeedleLength = 223;

// Multimeter body (140 x 251).
inline constexpr double kMultimeterZeroAngle = 225;
inline constexpr double kMultimeterSweep = 90;
inline constexpr double kMultimeterPivotX = 69, kMultimeterPivotY = 85;
inline constexpr double kMultimeterNeedleLength = 65;
inline constexpr double kMultimeterWindowBottom = 73;
// The selector: position n points at 270 + 18 (n - 1) degrees (position 1 straight up).
inline constexpr double kSelectorFirstAngle = 270;
inline constexpr double kSelectorStep = 18;
// Zero screws turn this far per frame.
inline constexpr double kScrewStep = 18;

}  // namespace amp::dial
